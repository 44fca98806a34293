#pragma once
// The play screens, one builder a screen. Each makes its screen under `layer` and hands back its component
// for the screen registry; the layout is in the builder's file and reads like the screen, top to bottom.

#include <initializer_list>
#include <string_view>

#include "core/engine_types.h"

namespace engine {
class Animation;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace velmora {
class ContinueUI;
class GamePlayUI;
class InfinityHand;
class LevelNotification;
class LevelProgressUI;
class LifeBar;
class PauseUI;
class SettingsUI;
class StartGameArrows;
class TutorialUI;
}  // namespace velmora

namespace velmora::world {
struct World;
}

namespace velmora::world::screens {

/// Makes `panel` fade to see-through while the craft or an aircraft flies under it (FlightClearance).
void SeeThroughOverFlight(engine::RectTransform& panel);

/// The in-play HUD: the pause button, the rescue count, the lives and the power-up buttons. Shown only during
/// a run.
struct Hud {
    GamePlayUI& root;
    LifeBar& lives;
};
Hud BuildHud(engine::RectTransform& layer);
/// The level bar: stage, level, aircraft to rescue and the progress, at the bottom or the top.
LevelProgressUI& BuildLevelBar(engine::RectTransform& layer);
/// The banner of a completed level, and of the boss level's "SURVIVE".
LevelNotification& BuildLevelBanner(engine::RectTransform& layer);
/// The hand drawing a figure eight: drag to steer.
InfinityHand& BuildHandHint(engine::RectTransform& layer);
/// Two arrows beside the hand, for the scene to play.
StartGameArrows& BuildStartArrows(engine::RectTransform& layer);
/// The tutorial's goal, caption and arrows, and the end card tapped to finish.
TutorialUI& BuildTutorialOverlay(engine::RectTransform& layer);
/// The air fight's HUD: its timer, which follows the world's fights.
engine::SceneObject& BuildFightHud(World& world, engine::RectTransform& layer);
PauseUI& BuildPauseScreen(engine::RectTransform& layer);
ContinueUI& BuildContinueOffer(engine::RectTransform& layer);
SettingsUI& BuildSettingsPanel(engine::RectTransform& layer);

/// The three arrow clips (appear, pop, leave) on `animation`, each scaling the arrows at these paths below
/// it, which start hidden at scale 0.
using ArrowPaths = std::initializer_list<std::string_view>;
void AddArrowClips(engine::Animation& animation, const ArrowPaths& arrows);

}  // namespace velmora::world::screens
