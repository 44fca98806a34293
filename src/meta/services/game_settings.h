#pragma once
// The game's settings: one flat JSON object in assets/settings.json, read once at boot. Addresses, keys and
// identifiers of outside services live here rather than in code, so a build can be pointed elsewhere.

#include <string>
#include <string_view>

namespace velmora {

struct GameSettings {
    static constexpr std::string_view kFileName = "settings.json";
    /// Followed by a store identifier: that application's page in the store.
    static constexpr std::string_view kStoreLink = "market://details?id=";

    /// Where the stage data is fetched, on port 8080; empty (as shipped): the game contacts nobody.
    std::string settingsServerHost;
    /// The remote settings document's address; empty: no remote settings.
    std::string remoteSettingsAddress;
    std::string leaderboardID;     ///< where a new best is reported
    std::string storeAddress;      ///< the web page that store links open on the desktop
    std::string gameStoreLink;     ///< the game's page, named in the share text
    std::string reviewStoreID;     ///< the store identifier of the game's review page
    std::string rewardedVideoKey;  ///< the video network's application key: 8 hexadecimal digits
    std::string uiLanguage;        ///< the interface package's language setting; empty: the device's

    template <class V>
    void Fields(V& v) {
        v("settingsServerHost", settingsServerHost);
        v("remoteSettingsAddress", remoteSettingsAddress);
        v("leaderboardID", leaderboardID);
        v("storeAddress", storeAddress);
        v("gameStoreLink", gameStoreLink);
        v("reviewStoreID", reviewStoreID);
        v("rewardedVideoKey", rewardedVideoKey);
        v("uiLanguage", uiLanguage);
    }

    /// The store page where the player reviews the game: the store link of `reviewStoreID`.
    std::string ReviewPage() const { return std::string(kStoreLink) + reviewStoreID; }

    /// Reads `<assetFolder>/settings.json`. A missing or damaged file is logged and gives the defaults above;
    /// a key of the wrong type keeps its default.
    static GameSettings Read(const std::string& assetFolder);

    /// The settings in force: set by the boot code (Load or Current(value)); the defaults before that. They
    /// are configuration from outside, like the data folder, so they outlive a shutdown.
    static const GameSettings& Current();
    static void Current(GameSettings value);
    static void Load(const std::string& assetFolder) { Current(Read(assetFolder)); }
};

}  // namespace velmora
