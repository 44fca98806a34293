#pragma once
// The application on the desktop. Links open in the browser through SDL, never through a shell: only http
// and https addresses, and the store link "market://details?id=...", which becomes the store page of the
// settings. The language comes from the user's preferred locale, the model from the machine's firmware.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/application.h"

namespace velmora::desktop {

struct ApplicationSettings {
    std::string identifier;  ///< such as "com.tornquill.velmora"
    std::string version;
    std::string storeAddress;  ///< the https page that store links open; empty: store links are refused
};

/// What the browser is given for `url`, or nothing when it may not be opened.
std::optional<std::string> BrowserAddress(std::string_view url, std::string_view storeAddress);
/// The language of a locale's language and country codes, such as ("zh", "TW").
engine::SystemLanguage LanguageOf(std::string_view language, std::string_view country);

class DesktopApplication : public engine::Application {
public:
    /// What reaches outside the program, replaceable in tests.
    struct Platform {
        std::function<bool(const std::string& address)> openInBrowser;  ///< default: SDL_OpenURL
        std::function<std::chrono::system_clock::time_point()> clock;   ///< default: the system clock
    };

    explicit DesktopApplication(ApplicationSettings settings, Platform platform = {});

    void Quit() override;
    void OpenUrl(std::string url) override;
    std::string identifier() const override { return _settings.identifier; }
    std::string version() const override { return _settings.version; }
    engine::SystemLanguage language() const override;
    std::string deviceModel() const override { return _deviceModel; }
    std::chrono::system_clock::time_point now() const override { return _platform.clock(); }

private:
    ApplicationSettings _settings;
    Platform _platform;
    std::string _deviceModel;
};

}  // namespace velmora::desktop
