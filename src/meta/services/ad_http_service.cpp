/*
 * Brings the remote stage document into the running game, from the server or from the copy kept in
 * the preferences. Init starts a fetch whose coroutine hands the reply to SaveData, while
 * LoadFromCache passes the stored text to PopulateStagesData; both paths parse first and end in
 * Merge. Merge works on the managers that exist at that moment, so they must be up before either
 * path reaches it. The rating helpers read a separate preference, "ads_data", and share just the
 * connectivity check with the fetch.
 */
#include "meta/services/ad_http_service.h"

#include "core/run/mission_controller.h"
#include "engine/base/json_record.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/services/application.h"
#include "engine/services/reachability.h"
#include "meta/characters/character_manager.h"
#include "meta/services/game_settings.h"
#include "meta/services/remote_stage.h"

namespace velmora {

namespace {

constexpr std::string_view kAdsDataKey = "ads_data";
constexpr std::string_view kIsRatedKey = "israted";
constexpr std::string_view kDontShowAdsKey = "DontShowAds";

// The promotion address comes from outside: only a web page or a store page may be opened from it.
bool IsOpenableLink(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://") ||
           url.starts_with(GameSettings::kStoreLink);
}

// A manager that does not exist is skipped and its part of the document is not kept for later; the
// other part is still merged.
void Merge(const RemoteStage& document) {
    if (MissionController* missions = MissionController::Instance()) document.MergeStages(missions->stages);
    if (CharacterManager* characters = CharacterManager::Instance())
        document.MergeFlights(characters->characters);
}

}  // namespace

// No slash is added, so a path must bring its own: "/a" gives an address ending in ":8080/a".
std::string AdHTTPService::ServerUrl(std::string_view host, std::string_view path) {
    if (host.empty()) return {};
    return "http://" + std::string(host) + ":" + std::to_string(kServerPort) + std::string(path);
}

void AdHTTPService::Init() {
    FetchDataFromServer();
}

void AdHTTPService::FetchDataFromServer() {
    if (url.empty() || !IsConnectedToInternet()) return;
    StartRoutine(SendRequest(engine::Services::http().Get(RemoteData::URLAntiCacheRandomizer(url))));
}

bool AdHTTPService::IsConnectedToInternet() {
    return engine::Services::reachability().reachable();
}

// The request is taken by value so that the coroutine owns it: FetchDataFromServer does not wait
// for the reply, and a reference to its argument would dangle.
engine::Routine AdHTTPService::SendRequest(engine::HttpRequest request) {
    co_await request.Wait();
    if (request.response().ok()) SaveData(request.response().body);
}

void AdHTTPService::SaveData(std::string_view data) {
    if (data.empty()) return;
    std::optional<RemoteStage> document = RemoteStage::Parse(data);
    if (!document) return;
    engine::Preferences& preferences = engine::Preferences::Shared();
    // The raw text is stored rather than the parsed record, so a cached copy passes the same
    // checks again in PopulateStagesData.
    preferences.SetString(kStagesDataKey, data);
    preferences.Save();
    Merge(*document);
}

void AdHTTPService::LoadFromCache() {
    PopulateStagesData(engine::Preferences::Shared().GetString(kStagesDataKey));
}

void AdHTTPService::PopulateStagesData(std::string_view data) {
    if (data.empty()) return;
    if (std::optional<RemoteStage> document = RemoteStage::Parse(data)) Merge(*document);
}

// The pointer goes into the manager's own list, so it must not outlive that element; null means no
// manager or no such id.
Stage* AdHTTPService::GetLocalStage(int id) {
    MissionController* missions = MissionController::Instance();
    if (!missions) return nullptr;
    for (Stage& stage : missions->stages)
        if (stage.id == id) return &stage;
    return nullptr;
}

Character* AdHTTPService::GetLocalCharacter(std::string_view productID) {
    CharacterManager* manager = CharacterManager::Instance();
    if (!manager) return nullptr;
    for (Character& character : manager->characters)
        if (character.productID == productID) return &character;
    return nullptr;
}

std::optional<AdHTTPService::AdsData> AdHTTPService::GetAdsData() const {
    const std::string text = engine::Preferences::Shared().GetString(kAdsDataKey);
    AdsData data;
    if (text.empty() || !engine::json::FromText(text, data, kAdsDataKey)) return std::nullopt;
    return data;
}

// Once showrateusbutton has set "israted" to 1, this and canShowAutoPopup answer false whatever
// the switches say.
bool AdHTTPService::canShowReviewButton() const {
    if (!IsConnectedToInternet()) return false;
    std::optional<AdsData> data = GetAdsData();
    return data && data->write_review_status && engine::Preferences::Shared().GetInt(kIsRatedKey) == 0;
}

bool AdHTTPService::canShowAutoPopup() const {
    if (!IsConnectedToInternet()) return false;
    std::optional<AdsData> data = GetAdsData();
    return data && data->write_review_auto_popup && engine::Preferences::Shared().GetInt(kIsRatedKey) == 0;
}

void AdHTTPService::showrateusbutton() {
    engine::Preferences& preferences = engine::Preferences::Shared();
    preferences.SetInt(kIsRatedKey, 1);
    preferences.SetInt(kDontShowAdsKey, 1);
    preferences.Save();
    std::optional<AdsData> data = GetAdsData();
    // A promotion link takes the place of the review page; an empty or refused one falls through
    // to the review page below.
    if (data && !data->cross_promo_url.empty()) {
        if (IsOpenableLink(data->cross_promo_url)) {
            engine::Services::application().OpenUrl(data->cross_promo_url);
            return;
        }
        engine::Log::Warning("Not opened: the promotion address is not a web or store link");
    }
    engine::Services::application().OpenUrl(GameSettings::Current().ReviewPage());
}

}  // namespace velmora
