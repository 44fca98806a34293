#pragma once
// The remote stage data: fetched once a launch, cached, merged over the stages and characters.

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/services/http.h"

namespace velmora {

struct Character;
struct Stage;

/// Fetches the stage document when online, stores the reply under "StagesData" before parsing it, and
/// merges it: known stages and characters are retuned, stages with new identifiers are appended; a reply
/// that does not parse changes nothing. The stored reply is merged again at the next start-up.
class AdHTTPService : public engine::Component {
public:
    static constexpr std::string_view kStagesDataKey = "StagesData";
    static constexpr int kServerPort = 8080;
    static constexpr std::string_view kOldProductPrefix = "com.tornquill.brasken";
    static constexpr std::string_view kProductPrefix = "com.tornquill.velmora";

    /// The rating switches of the "ads_data" preference, which nothing writes.
    struct AdsData {
        bool write_review_status = false;
        bool write_review_auto_popup = false;
        std::string cross_promo_url;  ///< outside input: opened only as an http, https or store link

        template <class V>
        void Fields(V& v) {
            v("write_review_status", write_review_status);
            v("write_review_auto_popup", write_review_auto_popup);
            v("cross_promo_url", cross_promo_url);
        }
    };

    std::string url;  ///< the request address without query; set by GameManager before Init; empty: no fetch

    /// "http://<host>:8080" + `path` (GameManager::kStagesPath or kTestStagesPath); empty when `host` is.
    static std::string ServerUrl(std::string_view host, std::string_view path);

    void Init();  ///< FetchDataFromServer
    /// Once, when online and `url` is set: the answer arrives in a later frame and never holds one up.
    void FetchDataFromServer();
    static bool IsConnectedToInternet();  ///< carrier data or a local network
    /// Waits for the reply; without an error, SaveData with its text.
    engine::Routine SendRequest(engine::HttpRequest request);
    /// A valid document is stored under "StagesData" (and the store saved), then merged; anything else, such
    /// as a network's login page, changes nothing and keeps the last good reply.
    void SaveData(std::string_view data);
    void LoadFromCache();
    void PopulateStagesData(std::string_view data);
    Stage* GetLocalStage(int id);
    Character* GetLocalCharacter(std::string_view productID);

    // Rating helpers; nothing calls them.
    std::optional<AdsData> GetAdsData() const;
    bool canShowReviewButton() const;
    bool canShowAutoPopup() const;
    void showrateusbutton();
};

}  // namespace velmora
