/*
 * Shows the screen between runs and leads from it into a run. Show draws it from the loaded save,
 * which the controls button flips and writes back. Play takes the screen down and arms the tap
 * layer, so the run itself starts only in that layer's callback.
 */
#include "meta/screens/start_menu.h"

#include <string>

#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/services/analytics.h"
#include "engine/ui/text.h"
#include "meta/characters/voxel_selector.h"
#include "meta/screens/character_menu.h"
#include "meta/screens/infinity_hand.h"
#include "meta/screens/level_progress_ui.h"
#include "meta/screens/tap_to_action_region.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/qz_analytics.h"
#include "meta/services/social_manager.h"

namespace velmora {

namespace {
void LabelControls(engine::Text& label) {
    // The label is read from the save, not passed in, so a caller that changes the setting must do
    // so before calling this.
    bool oneTouch = SaveManager::LoadedSave().useOneTouchControls;
    label.text(std::string(oneTouch ? StartMenu::kOneTouchLabel : StartMenu::kDragLabel));
}
}  // namespace

void StartMenu::Init() {
    characterMenu->Init();
}

void StartMenu::ShowInstant() {
    FadeIn(true);
    Show();
}

void StartMenu::Show() {
    FadeIn(false);
    GameManager::Player()->ExpandAppear();
    GameManager::CharacterSelector()->Show(SaveManager::LoadedSave().selectedCharacterID);
    GameManager::Player()->Prepare(false);
    LabelControls(*controlsButtonLabel);
    UIManager::LevelUI()->SetBarPosition(true, false);
}

void StartMenu::ControlsButton_OnClick() {
    GameSave& save = SaveManager::LoadedSave();
    save.useOneTouchControls = !save.useOneTouchControls;
    SaveManager::SaveCurrentLoadedSave();
    // This comes after the flip above; called earlier, it would show the old controls.
    LabelControls(*controlsButtonLabel);
}

void StartMenu::PlayBTN_OnClick() {
    FadeOut(false);
    GameManager::CharacterSelector()->Hide();
    engine::Log::Info("Game Start ");
    QZAnalytics::SendProgression(engine::ProgressionStatus::Start,
                                 MissionController::Instance()->StageIndex());
    SocialManager::LogAppEvent("game_start");
    UIManager::InfinityHand()->Appear(0);
    UIManager::LevelUI()->SetBarPosition(false, false);
    SaveManager::SaveCurrentLoadedSave();
    // The empty text leaves both labels of the layer blank, and a delay of 0 lets it accept a tap
    // right away.
    UIManager::TapToAction()->Activate("", &GameManager::StartGame, 0);
}

}  // namespace velmora
