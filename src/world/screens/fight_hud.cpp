#include "core/combat/fight_timer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "world/screens/play_screens.h"
#include "world/ui_kit.h"

namespace velmora::world::screens {

using namespace kit;

namespace {
constexpr float kTimerY = -132;  ///< below the pause button and the lives
constexpr engine::Vector2 kTimerSize{232, 68};
}  // namespace

engine::SceneObject& BuildFightHud(engine::RectTransform& layer) {
    // The HUD stays active and the timer hides itself until a fight starts, so that its start-up runs
    // with the scene's.
    engine::RectTransform& hud = Group(layer, "FightHud");
    engine::Image& pill = Pill(hud, "Timer", At(Anchor::kTop, {0, kTimerY}, kTimerSize), Palette::kDanger);
    engine::Transform& at = pill.transform();
    IconImage(at, "Icon", "warning", At(Anchor::kLeft, {30, 0}, {40, 40}), Palette::kWhite);
    auto& timer = pill.object().Add<FightTimer>();
    timer.timeText = Label(at, "Time", "00:00", {{0, 0}, {1, 1}, {0, 0.5f}, {80, 0}, {-110, 0}},
                           {Type::kHeading - 8, Palette::kWhite, engine::TextAnchor::MiddleLeft});
    return hud.object();
}

}  // namespace velmora::world::screens
