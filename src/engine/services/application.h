#pragma once
// The application and the device it runs on: quitting, opening links, what the application is called and
// which version it is, the device's language and model, and the date and time.

#include <chrono>
#include <string>

#include "engine/services/service.h"

namespace engine {

/// The device languages that the game tells apart; every other one is Other.
enum class SystemLanguage {
    Unknown,
    English,
    Spanish,
    French,
    Russian,
    Ukrainian,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Korean,
    Japanese,
    Portuguese,
    German,
    Dutch,
    Italian,
    Other,
};

class Application : public Service {
public:
    /// Ends the game after the current frame.
    virtual void Quit() = 0;
    /// Opens a web page: http and https addresses only, and the store link "market://details?id=...",
    /// which opens the application's store page. Anything else is refused with a log line.
    virtual void OpenUrl(std::string url) = 0;
    /// Such as "com.tornquill.velmora".
    virtual std::string identifier() const = 0;
    virtual std::string version() const = 0;
    virtual SystemLanguage language() const = 0;
    virtual std::string deviceModel() const = 0;
    /// The wall clock.
    virtual std::chrono::system_clock::time_point now() const = 0;
};

namespace Services {
Application& application();
}

}  // namespace engine
