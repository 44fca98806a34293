/*
 * Answers the game's questions about the machine and the user, and passes links on to the browser.
 * A link goes from OpenUrl through BrowserAddress, which either returns the address to open or
 * refuses it, and only then to the platform's opener. The language is asked of SDL at each call
 * and mapped by LanguageOf, while the device model is read once at construction.
 */
#include "desktop/services/desktop_application.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/base/log.h"
#include "engine/scene/loop.h"

namespace velmora::desktop {

namespace {

// Has to stay in lower case, because StartsWith lowers only the text and not the prefix.
constexpr std::string_view kStoreLink = "market://details?id=";

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

/// An absolute http or https address with a host, and nothing a browser's launcher could misread.
bool IsWebAddress(std::string_view url) {
    std::size_t rest = StartsWith(url, "https://") ? 8 : StartsWith(url, "http://") ? 7 : 0;
    if (rest == 0 || rest == url.size() || url[rest] == '/') return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

// A file that cannot be read gives an empty string, and so does a blank first line;
// ReadDeviceModel treats both as unknown.
std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

/// "product (vendor)" from the firmware's tables, or the kind of machine when they are not readable.
std::string ReadDeviceModel() {
    std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    // The vendor alone is not used: without a product name the answer comes from uname, such as
    // "Linux x86_64".
    if (!product.empty()) return vendor.empty() ? product : product + " (" + vendor + ")";
    utsname machine{};
    if (uname(&machine) == 0) return std::string(machine.sysname) + " " + machine.machine;
    return "Desktop";
}

}  // namespace

std::optional<std::string> BrowserAddress(std::string_view url, std::string_view storeAddress) {
    // Every store link leads to the one configured page, whatever id it carries. That page passes
    // the same test as other links, so an empty setting refuses them.
    if (StartsWith(url, kStoreLink)) {
        if (!IsWebAddress(storeAddress)) return std::nullopt;
        return std::string(storeAddress);
    }
    if (!IsWebAddress(url)) return std::nullopt;
    return std::string(url);
}

// Case does not matter. An empty code gives Unknown, while a code that is present but not listed,
// such as "sv", gives Other.
engine::SystemLanguage LanguageOf(std::string_view language, std::string_view country) {
    using engine::SystemLanguage;
    std::string code = Lower(language);
    std::string region = Lower(country);
    if (code.empty()) return SystemLanguage::Unknown;
    if (code == "zh") {
        if (region.empty()) return SystemLanguage::Chinese;
        bool traditional = region == "tw" || region == "hk" || region == "mo";
        // ("zh", "HK") is traditional; any region outside the three, such as "CN", counts as
        // simplified.
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    static const std::pair<std::string_view, SystemLanguage> kLanguages[] = {
        {"en", SystemLanguage::English},  {"es", SystemLanguage::Spanish},    {"fr", SystemLanguage::French},
        {"ru", SystemLanguage::Russian},  {"uk", SystemLanguage::Ukrainian},  {"ko", SystemLanguage::Korean},
        {"ja", SystemLanguage::Japanese}, {"pt", SystemLanguage::Portuguese}, {"de", SystemLanguage::German},
        {"nl", SystemLanguage::Dutch},    {"it", SystemLanguage::Italian},
    };
    for (const auto& [name, value] : kLanguages) {
        if (code == name) return value;
    }
    return SystemLanguage::Other;
}

DesktopApplication::DesktopApplication(ApplicationSettings settings, Platform platform)
    : _settings(std::move(settings)), _platform(std::move(platform)), _deviceModel(ReadDeviceModel()) {
    // Only what the caller left empty is filled in, so a test may replace one function and keep
    // the other. Both are called later without a check.
    if (!_platform.openInBrowser)
        _platform.openInBrowser = [](const std::string& address) {
            return SDL_OpenURL(address.c_str()) == 0;
        };
    if (!_platform.clock) _platform.clock = [] { return std::chrono::system_clock::now(); };
}

void DesktopApplication::Quit() {
    engine::Loop::RequestQuit();
}

void DesktopApplication::OpenUrl(std::string url) {
    std::optional<std::string> address = BrowserAddress(url, _settings.storeAddress);
    if (!address) {
        // The link is logged in escaped form, since it may have been refused for its control
        // characters.
        engine::Log::Warning("a link that is not a web page is not opened: {:?}", url);
        return;
    }
    if (!_platform.openInBrowser(*address)) engine::Log::Warning("the browser could not open {}", *address);
}

engine::SystemLanguage DesktopApplication::language() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return engine::SystemLanguage::Unknown;
    // The first locale is the most preferred one. Its strings belong to the list, so they are
    // mapped before the list is freed.
    engine::SystemLanguage language = LanguageOf(locales[0].language ? locales[0].language : "",
                                                 locales[0].country ? locales[0].country : "");
    SDL_free(locales);
    return language;
}

}  // namespace velmora::desktop
