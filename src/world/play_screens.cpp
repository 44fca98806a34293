/*
 * Builds the canvas with its UIManager, fills the layers for the run and for the panels, and
 * stores handles to the results in the manager. The menu layer is only created here and published
 * through the world: BuildCoinCounter places its counter in that layer and writes into world.ui,
 * so BuildPlayScreens has to run before it.
 */
#include "world/screens/play_screens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/game_play_ui.h"
#include "meta/screens/infinity_hand.h"
#include "meta/screens/level_notification.h"
#include "meta/screens/level_progress_ui.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/pause_ui.h"
#include "meta/screens/settings_ui.h"
#include "meta/screens/start_game_arrows.h"
#include "meta/screens/tutorial_ui.h"
#include "meta/screens/ui_manager.h"
#include "world/ui_kit.h"
#include "world/world.h"

namespace velmora::world {

using namespace kit;

void BuildPlayScreens(World& world) {
    engine::RectTransform& canvas = MakeCanvas(world);
    auto& ui = canvas.object().Add<UIManager>();
    world.ui = ui;

    // Three layers, drawn in this order: what is over the field during a run, the menus, and the panels
    // that open over either.
    engine::RectTransform& play = Group(canvas, "PlayLayer");
    // Created between the other two, so that whatever is added to it later still draws over the
    // play layer and under the panels.
    world.menuLayer = Group(canvas, "MenuLayer");
    engine::RectTransform& panels = Group(canvas, "PanelLayer");

    ui._levelUI = screens::BuildLevelBar(play);
    screens::Hud hud = screens::BuildHud(play);
    ui._gamePlayUI = hud.root;
    ui.lifeBar = hud.lives;
    ui.fightUI = screens::BuildFightHud(world, play);
    ui._levelNotification = screens::BuildLevelBanner(play);
    ui._startGameArrows = screens::BuildStartArrows(play);
    ui._infinityHand = screens::BuildHandHint(play);
    ui._tutorialUI = screens::BuildTutorialOverlay(play);

    ui._pauseUI = screens::BuildPauseScreen(panels);
    ui._continueUI = screens::BuildContinueOffer(panels);
    ui._settingsUI = screens::BuildSettingsPanel(panels);
    // Starts with no text, so nothing shows until one is set. It is made after the panels' screens
    // and so follows them in the layer.
    ui.centerMessage = Label(panels, "CentreMessage", "", Row(0.5f, 0, 200, kMargin),
                             {Type::kHeading, Palette::kWhite, engine::TextAnchor::MiddleCenter, true});
}

}  // namespace velmora::world
