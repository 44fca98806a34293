/*
 * Binds the HUD's pause button and switches the whole HUD object on and off; if the button is not
 * found, the binding is skipped.
 */
#include "meta/screens/game_play_ui.h"

#include "core/game_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "meta/screens/child_component.h"
#include "meta/screens/rhomb_button.h"

namespace velmora {

namespace {
// Looks the manager up at each tap, so the listener holds no pointer to it.
void PauseGame() {
    GameManager::Instance()->Pause();
}
}  // namespace

void GamePlayUI::Init() {
    if (auto* button = ChildComponent<RhombButton>(transform(), kPauseButton)) pauseBtn = button;
    if (pauseBtn) pauseBtn->AddListener(&PauseGame);
    Hide();
}

void GamePlayUI::Show() {
    object().SetActive(true);
}

void GamePlayUI::Hide() {
    object().SetActive(false);
}

}  // namespace velmora
