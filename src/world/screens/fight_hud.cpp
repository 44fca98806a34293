#include "core/combat/fight_controller.h"
#include "core/combat/fight_timer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "world/screens/play_screens.h"
#include "world/ui_kit.h"
#include "world/world.h"

namespace velmora::world::screens {

using namespace kit;

namespace {
constexpr engine::Vector2 kTimerSize{200, kSecondRowHeight};
}  // namespace

engine::SceneObject& BuildFightHud(World& world, engine::RectTransform& layer) {
    // The HUD stays active and the timer hides itself until a fight starts, so that its start-up runs
    // with the scene's.
    engine::RectTransform& hud = Group(layer, "FightHud");
    engine::Image& pill =
        Pill(hud, "Timer", At(Anchor::kTopLeft, {kMargin, kSecondRowTop}, kTimerSize), Palette::kDanger);
    engine::Transform& at = pill.transform();
    IconImage(at, "Icon", "warning", At(Anchor::kLeft, {26, 0}, {36, 36}), Palette::kWhite);
    auto& timer = pill.object().Add<FightTimer>();
    timer.timeText = Label(at, "Time", "00:00", {{0, 0}, {1, 1}, {0, 0.5f}, {72, 0}, {-96, -12}},
                           {Type::kHeading, Palette::kWhite, engine::TextAnchor::MiddleLeft});
    // The timer follows the fights.
    if (world.fight) {
        world.fight->onFightStarted.Wire(&timer, &FightTimer::OnFightStarted);
        world.fight->onFightEnded.Wire(&timer, &FightTimer::OnFightEnded);
    }
    return hud.object();
}

}  // namespace velmora::world::screens
