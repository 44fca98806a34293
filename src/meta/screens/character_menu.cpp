/*
 * Keeps the menu in step with the character carousel and carries out its button clicks. Init ties
 * OnSelectorSwitch to the selector's event; a switch stores the character's index in `selected`,
 * and the video and coin handlers look the character up again by that index. Init must run before
 * sharing, because it creates the snapshot texture that OnShareClick passes on and shows. The coin
 * unlock redraws the menu through Unlock and only then starts the routine that takes the price.
 */
#include "meta/screens/character_menu.h"

#include <string>

#include "core/field/camera_controller.h"
#include "core/game_manager.h"
#include "core/save/save_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/characters/character_manager.h"
#include "meta/characters/voxel_selector.h"
#include "meta/coins/coin_animator.h"
#include "meta/coins/coin_burst.h"
#include "meta/coins/coins_ui.h"
#include "meta/localisation/local.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/screenshot_taker.h"
#include "meta/screens/settings_ui.h"
#include "meta/screens/share_panel.h"
#include "meta/screens/start_menu.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/ad_manager.h"
#include "meta/services/leader_board.h"

namespace velmora {

namespace {
ScreenshotTaker& SnapshotTaker() {
    return *GameManager::CamController()->screenShotTaker;
}

// A button without a text label below it is left unchanged.
void ChildText(engine::Component& button, const std::string& text) {
    if (auto* label = button.object().GetComponentInChildren<engine::Text>(true)) label->text(text);
}

// The snapshot camera framed close on the craft, for the share picture.
void FrameCharacter() {
    // Only the height changes; x and z stay as they were. The camera is left switched on here, and
    // the last callback of OnShareClick switches it off.
    engine::Camera& camera = *SnapshotTaker().cam;
    engine::Vector3 at = camera.transform().localPosition();
    camera.transform().localPosition({at.x, CharacterMenu::kSnapshotHeight, at.z});
    camera.orthographicSize = CharacterMenu::kSnapshotOrthographicSize;
    camera.object().SetActive(true);
}
}  // namespace

void CharacterMenu::Init() {
    if (VoxelSelector* selector = GameManager::CharacterSelector()) {
        selector->onSwitch.AddListener(this, &CharacterMenu::OnSelectorSwitch);
    }
    flightSnapshot = SnapshotTaker().CreateSnapShot();
    // Play is wired only if the parent object carries a StartMenu; a menu without a parent gets no
    // Play listener from here.
    if (auto* menu =
            transform().parent() ? transform().parent()->object().GetComponent<StartMenu>() : nullptr) {
        playBTN->AddListener(menu, &StartMenu::PlayBTN_OnClick);
    }
    watchVideoBTN->AddListener(this, &CharacterMenu::OnClickWatchVideo);
    gameCenterBtn->AddListener(this, &CharacterMenu::OnClickGameCenter);
}

std::vector<Character>& CharacterMenu::Characters() {
    return GameManager::Characters()->characters;
}

// An id that matches no productID leaves the menu and `selected` as they were. For a match, the
// hidden test comes before the unlocked one, so a hidden character is not written to the save even
// if it is unlocked.
void CharacterMenu::OnSelectorSwitch(const std::string& id) {
    Character* found = nullptr;
    for (Character& character : Characters()) {
        if (character.productID == id) {
            found = &character;
            break;
        }
    }
    if (found == nullptr) return;
    Character& character = *found;
    selected = character.index;
    // One extra tag gives (1 + 1) * 0.25 = 0.5 and three give 1; a speed multiplier of 1.5 puts
    // the other bar at 0.75.
    tagSlider->value(static_cast<float>(character.extraTagCount + 1) * kTagBarStep);
    speedSlider->value(character.speedMultiplier * kSpeedBarFactor);
    // Emptied on each switch, since only the video branch below fills it; the count of the
    // character shown before would otherwise stay.
    adsRemainingLabel->text("");

    if (character.hidden) {
        playBTN->object().SetActive(false);
        return;
    }
    if (character.unlocked) {
        playBTN->object().SetActive(true);
        watchVideoBTN->object().SetActive(false);
        buyCoinsBTN->object().SetActive(false);
        bonusDayBTN->object().SetActive(false);
        settingsBtn->object().SetActive(true);
        shareBtn->object().SetActive(true);
        gameCenterBtn->object().SetActive(true);
        SaveManager::LoadedSave().selectedCharacterID = id;
        GameManager::ApplySelectedCharacter();
        return;
    }

    playBTN->object().SetActive(false);
    settingsBtn->object().SetActive(false);
    shareBtn->object().SetActive(false);
    gameCenterBtn->object().SetActive(false);

    watchVideoBTN->object().SetActive(character.canUnlockWithAds);
    if (character.canUnlockWithAds) {
        // A price of 5 videos with 2 watched leaves 3. At zero or below the label stays empty.
        int remaining =
            character.adWatchPrice - GameManager::Characters()->TotalAdsWatchedByCharacter(character);
        if (remaining > 0) adsRemainingLabel->text(engine::Format(Local::Localize(kVideosLeft), remaining));
    }

    bonusDayBTN->object().SetActive(character.bonus);
    bonusDayBTN->interactable(false);
    if (character.bonus)
        ChildText(*bonusDayBTN, Local::Localize(engine::Format(kBonusDay, character.bonusDay)));

    // Video, gift day and coins are independent ways to unlock, so a locked character can show
    // several of these buttons at once.
    buyCoinsBTN->object().SetActive(character.canBuyForCoin);
    if (character.canBuyForCoin) ChildText(*buyCoinsBTN, std::to_string(character.coinPrice));
}

void CharacterMenu::OnClickWatchVideo() {
    for (const Character& character : Characters()) {
        if (character.index != selected) continue;
        engine::Log::Info("watch a video name: {}", character.name);
        AdManager::Instance()->PlayVideoWithBackup(character.productID, true);
        return;
    }
}

void CharacterMenu::OnClickUnlockByCoins() {
    // The price of an earlier unlock is still being taken coin by coin: until it is paid, the saved
    // balance counts coins that are already spent.
    if (CoinBurst::TakingAway()) return;
    for (const Character& character : Characters()) {
        if (character.index != selected) continue;
        if (SaveManager::LoadedSave().coins < character.coinPrice) return;
        int price = character.coinPrice;
        std::string id = character.productID;
        velmora::CoinAnimator* animator = UIManager::CoinAnimator();
        animator->object().SetActive(true);
        GameManager::Characters()->Unlock(id);  // redraws this menu, so `character` is not used after it
        // The counter starts from the saved balance, which still includes the price; the routine
        // then takes it away.
        UIManager::Coins()->SetAmount(SaveManager::LoadedSave().coins);
        animator->StartRoutine(animator->TakeAwayCoinAnimation(price));
        return;
    }
}

void CharacterMenu::OnSettingsClick() {
    UIManager::SettingsUI()->Show();
}

void CharacterMenu::OnClickGameCenter() {
    LeaderBoard::ShowLeaderboard();
}

void CharacterMenu::OnShareClick() {
    // The lambdas hold a bare `this`, so the menu must outlive the capture. The same texture goes
    // to the capture and to the share panel.
    SnapshotTaker().TakeScreen(
        flightSnapshot, [this](engine::Texture2D& snapshot) { SaveCharSnapshot(snapshot); }, &FrameCharacter,
        [this] {
            SnapshotTaker().cam->object().SetActive(false);
            UIManager::SharePanelUI()->ShowPhotoFrame(flightSnapshot);
        });
}

void CharacterMenu::SaveCharSnapshot(engine::Texture2D&) {}

}  // namespace velmora
