#pragma once
// The desktop form of every service, for the desktop's boot:
//
//     options.modules.push_back([&] {
//         return std::make_unique<engine::ServicesModule>(desktop::MakeDesktopServices(settings));
//     });

#include <functional>
#include <string>
#include <string_view>

#include "engine/services/services_module.h"

namespace velmora::desktop {

struct DesktopServiceSettings {
    std::string identifier;  ///< the application's, such as "com.tornquill.velmora"
    std::string version;
    std::string storeAddress;           ///< the web page that store links open
    std::string remoteSettingsAddress;  ///< where the remote settings are fetched; empty: none are
    /// Translates the cards' own words (Card::translate); empty: they stay in English.
    std::function<std::string(std::string_view english)> translate;
};

/// Made at boot: the leaderboard's file goes into the loop's data folder.
engine::ServiceSet MakeDesktopServices(const DesktopServiceSettings& settings);

}  // namespace velmora::desktop
