/*
 * Each function passes its text straight to the engine log; they differ only in the level they
 * attach to it.
 */
#include "game_utility/debugger.h"

#include "engine/base/log.h"

namespace velmora::Debugger {

void LogInfo(std::string_view message) {
    engine::Log::Write(engine::LogLevel::Info, message);
}
void LogWarning(std::string_view message) {
    engine::Log::Write(engine::LogLevel::Warning, message);
}
void LogError(std::string_view message) {
    engine::Log::Write(engine::LogLevel::Error, message);
}

}  // namespace velmora::Debugger
