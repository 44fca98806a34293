/*
 * Builds the set of desktop services and hands it to the caller. Little happens here beyond
 * construction: the HTTP service opens its library at the first request, and the remote settings
 * wait for their first Poll, by which time the HTTP service they use has to be in place.
 */
#include "desktop/services/desktop_services.h"

#include "desktop/services/card.h"
#include "desktop/services/card_dialogs.h"
#include "desktop/services/clipboard_share.h"
#include "desktop/services/curl_http.h"
#include "desktop/services/desktop_application.h"
#include "desktop/services/http_remote_settings.h"
#include "desktop/services/interface_reachability.h"
#include "desktop/services/local_leaderboard.h"
#include "desktop/services/log_analytics.h"
#include "desktop/services/log_social.h"
#include "desktop/services/placeholder_video.h"
#include "desktop/services/rumble_haptics.h"
#include "engine/scene/loop.h"

namespace velmora::desktop {

engine::ServiceSet MakeDesktopServices(const DesktopServiceSettings& settings) {
    // Shared by all cards and not part of the set, so a second call replaces the translation for
    // the cards of the first as well.
    Card::translate = settings.translate;
    engine::ServiceSet set;
    set.http = std::make_unique<CurlHttp>();
    set.reachability = std::make_unique<InterfaceReachability>();
    set.application = std::make_unique<DesktopApplication>(
        ApplicationSettings{settings.identifier, settings.version, settings.storeAddress});
    set.dialogs = std::make_unique<CardDialogs>();
    set.rewardedVideo = std::make_unique<PlaceholderVideo>();
    // The constructor reads this file at once, so the data folder has to be settled before.
    set.leaderboard = std::make_unique<LocalLeaderboard>(engine::Loop::DataFile("leaderboard.json"));
    set.analytics = std::make_unique<LogAnalytics>();
    set.social = std::make_unique<LogSocial>();
    set.remoteSettings = std::make_unique<HttpRemoteSettings>(settings.remoteSettingsAddress);
    set.share = std::make_unique<ClipboardShare>();
    set.haptics = std::make_unique<RumbleHaptics>();
    return set;
}

}  // namespace velmora::desktop
