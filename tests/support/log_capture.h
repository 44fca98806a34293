#pragma once
// Collects what the engine logs while it lives, and keeps stderr quiet.

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace velmora::testing {

class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    static constexpr std::size_t kRoom = 1024;  ///< lines kept before the list grows

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return _lines; }
    int Count(engine::LogLevel level) const;
    /// Whether any line of `level` contains `fragment`.
    bool Contains(engine::LogLevel level, const std::string& fragment) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    int _handle;
};

}  // namespace velmora::testing
