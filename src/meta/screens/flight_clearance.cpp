/*
 * Compares the panel's screen rectangle each frame with the projected centres of the player, the
 * active hostages and the active missiles, and moves the panel's alpha toward see-through or
 * opaque. Covering keeps no state, so the group's alpha is all that carries over from one frame to
 * the next. The group's pointer flags are left alone.
 */
#include "meta/screens/flight_clearance.h"

#include <algorithm>

#include "core/combat/missile.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "engine/base/mathf.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace velmora {

namespace {

/// Whether `object`, flying and in sight, is on the screen within `reach` of `area`.
bool Under(const engine::Camera::ScreenProjection& toScreen, const engine::SceneObject& object,
           const engine::Rect& area, float reach) {
    // The craft shrinks to nothing where it leaves the field; nothing is there to see.
    if (!object.activeInHierarchy() || object.transform().localScale().x <= 0) return false;
    const engine::Vector3 point = toScreen(object.transform().position());
    if (point.z <= 0) return false;  // behind the camera
    return point.x >= area.xMin() - reach && point.x <= area.xMax() + reach &&
           point.y >= area.yMin() - reach && point.y <= area.yMax() + reach;
}

}  // namespace

engine::Rect FlightClearance::ScreenRect() const {
    const auto* rect = transform().As<engine::RectTransform>();
    // Without a RectTransform the rectangle is empty; otherwise corners 0 and 2 are opposite ones
    // and give its origin and size.
    if (rect == nullptr) return {};
    engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
}

bool FlightClearance::Covering() const {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return false;
    const engine::Rect area = ScreenRect();
    // Scales with the screen height: on a 2048-high screen the reach is 40 * 2048 / 1024 = 80
    // pixels.
    const float reach = kReach * static_cast<float>(engine::Screen::height()) / 1024.0f;
    const engine::Camera::ScreenProjection toScreen = camera->ToScreen();
    if (const Player* player = GameManager::Player();
        player && Under(toScreen, player->object(), area, reach))
        return true;
    const auto anyUnder = [&](const auto& flying) {
        return std::ranges::any_of(flying, [&](const auto& ref) {
            // An entry whose reference is empty counts as not under the panel.
            const auto* thing = ref.get();
            return thing && Under(toScreen, thing->object(), area, reach);
        });
    };
    const AircraftManager* aircraft = AircraftManager::Instance();
    const MissionController* run = MissionController::Instance();
    return (aircraft && anyUnder(aircraft->activeHostages)) || (run && anyUnder(run->activeMissiles));
}

void FlightClearance::Update() {
    if (!group) return;
    const float target = Covering() ? kSeeThrough : 1;
    // The full change of 0.7 is spread over 0.15 s, so a 0.03 s frame moves alpha by 0.14.
    // Unscaled time keeps the fade going while game time stands still.
    const float step = (1 - kSeeThrough) * engine::Time::unscaledDeltaTime() / kFadeTime;
    if (group->alpha() != target) group->alpha(engine::Mathf::MoveTowards(group->alpha(), target, step));
}

}  // namespace velmora
