#pragma once
// The engine log: information, warning and error lines, written to stderr and to any listening sink.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {

/// Receives every line after it is written; tests use it to read what was logged.
using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view message);
/// Adds a sink and returns its handle for RemoveSink.
int AddSink(Sink sink);
void RemoveSink(int handle);
/// Silences stderr (the sinks still hear everything), as the tests do.
void SetQuiet(bool quiet);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Logs the exception being handled as an error line about `where` ("Update of Ship on 'ship'"); call it
/// inside a catch. The frame loop uses it so that one failing callback does not end the game.
void LogException(std::string_view where);

/// Stops the program with a clear message: for broken invariants, never for bad input.
[[noreturn]] void Fatal(std::string_view message);

}  // namespace engine
