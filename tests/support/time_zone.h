#pragma once
// Sets the process's time zone for as long as it lives, for tests of what local time does.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace velmora::testing {

class TimeZone {
public:
    /// `zone` as the TZ variable takes it, such as "Europe/Berlin".
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;

private:
    std::optional<std::string> _old;
};

}  // namespace velmora::testing
