#include "engine/base/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct SinkEntry {
    int handle;
    Log::Sink sink;
};

std::vector<SinkEntry>& Sinks() {
    static std::vector<SinkEntry> sinks;
    return sinks;
}

int g_nextHandle = 1;
bool g_quiet = false;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (!g_quiet)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    // A sink may add or remove sinks: each sink there when the line came is called, unless it goes before
    // its turn. Sinks stand in the order of their handles, so the next one is the first after the last
    // called; the walk copies no list, since lines are written while the frame must not allocate.
    const int last = g_nextHandle;
    for (int called = -1;;) {
        const std::vector<SinkEntry>& sinks = Sinks();
        auto next =
            std::find_if(sinks.begin(), sinks.end(), [&](const SinkEntry& e) { return e.handle > called; });
        if (next == sinks.end() || next->handle >= last) return;
        called = next->handle;
        const Log::Sink sink = next->sink;
        sink(level, message);
    }
}

int Log::AddSink(Sink sink) {
    Sinks().push_back({g_nextHandle, std::move(sink)});
    return g_nextHandle++;
}

void Log::RemoveSink(int handle) {
    std::erase_if(Sinks(), [&](const SinkEntry& e) { return e.handle == handle; });
}

void Log::SetQuiet(bool quiet) {
    g_quiet = quiet;
}

void LogException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("{} failed: {}", where, e.what());
    } catch (...) {
        Log::Error("{} failed with an exception that is not a standard one", where);
    }
}

void Fatal(std::string_view message) {
    std::fprintf(stderr, "fatal: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
