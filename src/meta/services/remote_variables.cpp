/*
 * Keeps one scene-surviving set of prompt rules and fills it in two steps. Waking restores the
 * cached records over the scene's values and snapshots the result as defaults; the remote update
 * then reads each key, with its default standing in for a missing one. Records travel as JSON text
 * in both directions, so the same parsing serves the cache and the remote reply.
 */
#include "meta/services/remote_variables.h"

#include "engine/base/json_record.h"
#include "engine/base/preferences.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/services/remote_settings.h"

namespace velmora {

namespace {

// Forgotten at shutdown, so that the next boot starts fresh.
engine::Ref<RemoteVariables> instance;

// The initialiser runs during static initialisation and is used for its side effect, registering
// the shutdown handler; the bool only gives it something to initialise.
const bool kResetAtShutdown = [] {
    engine::Loop::AtShutdown([] { instance.Reset(); });
    return true;
}();

/// A record from its text: absent keys read as a newly created record's; false when the text does not
/// parse as an object, leaving `record` as it was.
template <class R>
bool ParseRecord(std::string_view text, R& record, std::string_view key) {
    // Parsing into a new record keeps a failed parse from leaving half-read values behind, and
    // keeps fields of the old record from showing through where the text lacks a key.
    R fresh{};
    if (!engine::json::FromText(text, fresh, key)) return false;
    record = fresh;
    return true;
}

template <class R>
void Restore(std::string_view cacheKey, R& record) {
    const std::string text = engine::Preferences::Shared().GetString(cacheKey);
    // With nothing cached, the record keeps the values it had from the scene.
    if (!text.empty()) ParseRecord(text, record, cacheKey);
}

}  // namespace

RemoteVariables* RemoteVariables::Instance() {
    return instance.get();
}

void RemoteVariables::Awake() {
    (void)kResetAtShutdown;
    // A duplicate returns before Init, so it neither restores records nor subscribes to updates.
    if (instance && instance.get() != this) {
        engine::Destroy(object());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(object());
    Init();
}

void RemoteVariables::Init() {
    Restore(kGameOver, gameOver);
    Restore(kAfterTutorial, afterTutorailRM);
    Restore(kHardBoot, hardBoot);
    Restore(kStageCompleteCache, stageComplete);
    Restore(kSoftBoot, softBoot);

    using engine::json::ToText;
    // The snapshot has to follow the restores, otherwise the fallbacks would be the scene's values
    // instead of the last cached ones. Clearing comes first because emplace leaves an existing key
    // untouched.
    defaults.clear();
    defaults.emplace(kSoftBoot, ToText(softBoot));
    defaults.emplace(kHardBoot, ToText(hardBoot));
    defaults.emplace(kStageComplete, ToText(stageComplete));
    defaults.emplace(kGameOver, ToText(gameOver));
    defaults.emplace(kBanner, ToText(bannerAds));
    defaults.emplace(kAfterTutorial, ToText(afterTutorailRM));
    defaults.emplace(kAdsActive, adsActive);
    defaults.emplace(kAppVersion, appVersion);
    defaults.emplace(kNotifEnableSessionCount, notifEnableSessionCount);

    engine::Services::remoteSettings().onUpdated.AddListener(this, &RemoteVariables::HandleRemoteUpdate);
}

void RemoteVariables::HandleRemoteUpdate() {
    if (loaded) return;
    loaded = true;
    const engine::RemoteSettings& remote = engine::Services::remoteSettings();
    // Gives the default only if it is stored as exactly type T; a missing key or another
    // alternative of the variant yields `none`.
    auto fallback = [this]<class T>(std::string_view key, T none) {
        auto it = defaults.find(key);
        const T* value = it == defaults.end() ? nullptr : std::get_if<T>(&it->second);
        return value ? *value : none;
    };
    // For a key with no remote value this is the default's own JSON text, which parses back into
    // the same record.
    auto text = [&](std::string_view key) { return remote.GetString(key, fallback(key, std::string())); };
    engine::Preferences& preferences = engine::Preferences::Shared();
    // A text is cached only once it has parsed, so a bad one never replaces the last good one.
    auto take = [&]<class R>(std::string_view key, R& record, std::string_view cacheKey) {
        const std::string value = text(key);
        if (ParseRecord(value, record, key) && !cacheKey.empty()) preferences.SetString(cacheKey, value);
    };

    // The two plain values and the session count below are not written to the preferences, so each
    // launch begins with the scene's.
    adsActive = remote.GetBool(kAdsActive, fallback(kAdsActive, false));
    appVersion = remote.GetString(kAppVersion, fallback(kAppVersion, std::string()));
    take(kGameOver, gameOver, kGameOver);
    take(kSoftBoot, softBoot, kSoftBoot);
    take(kHardBoot, hardBoot, kHardBoot);
    take(kStageComplete, stageComplete, kStageCompleteCache);
    // The empty cache key makes `take` skip the preference store.
    take(kBanner, bannerAds, {});
    take(kAfterTutorial, afterTutorailRM, kAfterTutorial);
    preferences.Save();
    notifEnableSessionCount =
        remote.GetInt(kNotifEnableSessionCount, fallback(kNotifEnableSessionCount, notifEnableSessionCount));
    // Called last, so a listener sees every value already updated and saved.
    if (onConfigLoad) onConfigLoad();
}

}  // namespace velmora
