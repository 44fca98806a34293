#pragma once
// The buttons and bars of the character in the carousel's centre.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

class RhombButton;
struct Character;

/// Redrawn whenever the carousel centres a character and after every unlock. An unlocked character is
/// selected and put on the craft at once; a locked one shows its ways to unlock; a hidden one only hides
/// Play. Settings, share and leaderboard are offered only with an unlocked character.
class CharacterMenu : public engine::Component {
public:
    static constexpr float kTagBarStep = 0.25f;  ///< per tag the character may carry
    static constexpr float kSpeedBarFactor = 0.5f;
    static constexpr std::string_view kVideosLeft = "{0} MORE VIDEOS TO UNLOCK";
    static constexpr std::string_view kBonusDay = "DAY {0}";
    static constexpr float kSnapshotHeight = -20;
    static constexpr float kSnapshotOrthographicSize = 70;

    engine::Ref<RhombButton> playBTN;
    engine::Ref<RhombButton> watchVideoBTN;
    engine::Ref<engine::Button> bonusDayBTN;  ///< never interactable: shows the gift's day
    engine::Ref<engine::Button> buyCoinsBTN;  ///< shows the price
    engine::Ref<engine::Text> adsRemainingLabel;
    engine::Ref<engine::Button> settingsBtn;
    engine::Ref<engine::Button> shareBtn;
    engine::Ref<RhombButton> gameCenterBtn;
    engine::Ref<engine::Slider> tagSlider;
    engine::Ref<engine::Slider> speedSlider;
    int selected = 0;  ///< the `index` of the character shown
    std::shared_ptr<engine::Texture2D> flightSnapshot;
    std::string countText;  ///< nothing reads or writes these four
    std::string nameText;
    std::string priceText;
    bool pendingChanges = false;

    void Init();
    std::vector<Character>& Characters();
    void OnSelectorSwitch(const std::string& id);
    void OnClickWatchVideo();
    void OnClickUnlockByCoins();  ///< with enough coins: unlocks, then takes the price coin by coin
    void OnSettingsClick();
    void OnClickGameCenter();
    void OnShareClick();  ///< a snapshot of the character, then the share panel
    void SaveCharSnapshot(engine::Texture2D& snapshot);  ///< does nothing
};

}  // namespace velmora
