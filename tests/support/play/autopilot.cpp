#include "support/play/autopilot.h"

#include <algorithm>
#include <limits>

#include "core/combat/missile.h"
#include "core/field/environment_manager.h"
#include "core/field/landing_spot.h"
#include "core/flight/aircraft.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "meta/characters/character.h"

namespace velmora::testing {

namespace {

using engine::Vector2;
using engine::Vector3;

/// A missile nearer than this is dodged.
constexpr float kDodgeReach = 70;
/// Pads that take aircraft from one side only are approached from this far behind them.
constexpr float kApproachRun = 70;
/// The finger stays in this band of the screen (shares of its size), clear of the HUD's buttons.
constexpr float kBandLeft = 0.18f, kBandRight = 0.82f, kBandBottom = 0.15f, kBandTop = 0.62f;

Vector3 Flat(Vector3 v) {
    return Vector3(v.x, 0, v.z);
}

/// Whether the craft may tag `h` now, by the character's rules.
bool MayTag(const Player& player, const Hostage& h) {
    const int carried = static_cast<int>(player.pickedUpHostages.size());
    if (carried == 0) return true;
    const Character* c = player.appliedCharacter;
    if (c == nullptr || c->extraTagCount < carried) return false;
    if (!c->extraTagOnlyHelicopters && !c->extraTagOnlyBigPlanes && !c->extraTagOnlySmallPlanes) return true;
    const AircraftType type = h.aircraft->type;
    for (const engine::Ref<Hostage>& t : player.pickedUpHostages)
        if (t && t->aircraft->type != type) return false;
    return (c->extraTagOnlyHelicopters && type == AircraftType::Helicopter) ||
           (c->extraTagOnlyBigPlanes && type == AircraftType::Plane) ||
           (c->extraTagOnlySmallPlanes && type == AircraftType::Jet);
}

}  // namespace

void Autopilot::Fly() {
    MissionController* mission = MissionController::Instance();
    Player* player = GameManager::Player();
    if (mission == nullptr || player == nullptr || !mission->IsOperationActive() || !player->canMove) {
        Lift();
        return;
    }
    const Vector3 forward = Flat(player->transform().forward()).normalized();
    _goal = ChooseGoal(*player);
    Vector3 wanted = Flat(_goal - player->transform().position()).normalized();
    if (std::optional<Vector3> away = Dodge(*player)) wanted = *away;
    Drag(forward, wanted);
}

void Autopilot::Lift() {
    if (!_finger) return;
    engine::Input::FeedMouseButton(0, false);
    _finger.reset();
}

Vector3 Autopilot::ChooseGoal(const Player& player) const {
    const Vector3 at = player.transform().position();
    const Hostage* next = NearestTaggable(player);
    const LandingSpot* pad = PadFor(player);
    if (pad != nullptr) {
        const Vector3 spot = pad->MarkedLandSpot();
        // Land first unless another aircraft is much nearer than the pad.
        bool landFirst = next == nullptr ||
                         (spot - at).magnitude() < 1.5f * (next->transform().position() - at).magnitude();
        if (landFirst) {
            if (!pad->restrictLandAngle) return spot;
            const Vector3 along = Flat(pad->transform().forward()).normalized();
            const Vector3 start = spot - along * kApproachRun;
            const bool lined = Vector3::Dot(Flat(player.transform().forward()).normalized(), along) > 0.8f &&
                               Vector3::Dot(Flat(spot - at), along) > 0;
            return lined ? spot : start;
        }
    }
    if (next != nullptr) return next->transform().position();
    return Vector3(0, 0, 0);  // nothing to do: circle over the middle of the field
}

const Hostage* Autopilot::NearestTaggable(const Player& player) const {
    AircraftManager* manager = AircraftManager::Instance();
    if (manager == nullptr) return nullptr;
    const Vector3 at = player.transform().position();
    const Hostage* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<Hostage>& ref : manager->activeHostages) {
        if (!ref) continue;
        const Hostage& h = *ref;
        if (h.pickedUp || h.aircraft->state != AircraftState::Flying || !MayTag(player, h)) continue;
        const float distance = Flat(h.transform().position() - at).magnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &h;
        }
    }
    return best;
}

const LandingSpot* Autopilot::PadFor(const Player& player) const {
    if (player.pickedUpHostages.empty() || !player.pickedUpHostages.front()) return nullptr;
    const AircraftType type = player.pickedUpHostages.front()->aircraft->type;
    EnvironmentManager* environment = EnvironmentManager::Instance();
    if (environment == nullptr) return nullptr;
    for (const engine::Ref<LandingSpot>& spot : environment->landingSpots)
        if (spot && spot->object().activeInHierarchy() && spot->type == type) return spot.get();
    return nullptr;
}

std::optional<Vector3> Autopilot::Dodge(const Player& player) const {
    MissionController* mission = MissionController::Instance();
    const Vector3 at = Flat(player.transform().position());
    for (const engine::Ref<Missile>& missile : mission->activeMissiles) {
        if (!missile || !missile->object().activeInHierarchy()) continue;
        const Vector3 from = Flat(missile->transform().position());
        if ((at - from).magnitude() > kDodgeReach) continue;
        // Break across the missile's path, to the side the craft already lies on: it turns wider than we do.
        const Vector3 course = Flat(missile->transform().forward()).normalized();
        Vector3 side(course.z, 0, -course.x);
        if (Vector3::Dot(at - from, side) < 0) side = side * -1.0f;
        return (side * 2.0f + course).normalized();
    }
    return std::nullopt;
}

void Autopilot::Drag(Vector3 forward, Vector3 wanted) {
    const Vector2 low(_screen.x * kBandLeft, _screen.y * kBandBottom);
    const Vector2 high(_screen.x * kBandRight, _screen.y * kBandTop);
    if (!_finger) {
        // Put the finger down in the middle of the band: this frame only starts the drag.
        _finger = Vector2((low.x + high.x) / 2, (low.y + high.y) / 2);
        engine::Input::FeedMouseMove(*_finger);
        engine::Input::FeedMouseButton(0, true);
        return;
    }
    // The craft turns towards forward + drag × gain / width; a drag of (wanted − forward) × width / gain
    // asks for exactly `wanted`.
    const Vector3 turn = (wanted - forward) * (_screen.x / Player::kDragGain);
    Vector2 next = *_finger + Vector2(turn.x, turn.z);
    if (next.x < low.x || next.x > high.x || next.y < low.y || next.y > high.y) {
        Lift();  // picked up again at the next frame, back in the middle
        return;
    }
    _finger = next;
    engine::Input::FeedMouseMove(next);
}

}  // namespace velmora::testing
