#pragma once
// Writes a message to the engine log as it stands: no prefix, filter or build switch.

#include <string_view>

namespace velmora::Debugger {

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace velmora::Debugger
