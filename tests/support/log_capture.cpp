#include "support/log_capture.h"

#include <algorithm>

namespace velmora::testing {

LogCapture::LogCapture()
    : _handle(engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
          _lines.push_back({level, std::string(text)});
      })) {
    // Room for the lines of a long run of play (a crash logs one), so that keeping them seldom allocates.
    _lines.reserve(kRoom);
    engine::Log::SetQuiet(true);
}

LogCapture::~LogCapture() {
    engine::Log::RemoveSink(_handle);
    engine::Log::SetQuiet(false);
}

int LogCapture::Count(engine::LogLevel level) const {
    return static_cast<int>(
        std::count_if(_lines.begin(), _lines.end(), [&](const Line& l) { return l.level == level; }));
}

bool LogCapture::Contains(engine::LogLevel level, const std::string& fragment) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const Line& l) {
        return l.level == level && l.text.find(fragment) != std::string::npos;
    });
}

}  // namespace velmora::testing
