#include "support/play/autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/combat/missile.h"
#include "core/field/camera_controller.h"
#include "core/field/environment_manager.h"
#include "core/field/landing_spot.h"
#include "core/flight/aircraft.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/flight/indicator.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "meta/characters/character.h"
#include "meta/screens/powerup_ui.h"
#include "meta/screens/ui_manager.h"

namespace velmora::testing {

namespace {

using engine::Vector2;
using engine::Vector3;

/// Two free aircraft whose centres come this close touch (their triggers are up to 9.4 units across).
constexpr float kTouch = 21;
/// Collisions further ahead than this are not foreseen.
constexpr float kForesight = 7;
/// A missile nearer than this, and pointing at the craft, is dodged.
constexpr float kDodgeReach = 85;
/// Pads that take aircraft from one side only are approached from this far behind them.
constexpr float kApproachRun = 55;
/// A second aircraft is tagged on the way to a pad only when it is this quick to reach, at most...
constexpr float kDetourMost = 2.2f;
/// ...and quicker than this share of the way to the pad.
constexpr float kDetourShare = 0.6f;
/// The craft's turn rate, in radians a second, for guessing how long a turn takes.
constexpr float kTurnRate = 4.9f;
/// The thumb slides this many pixels a second for each degree the craft still has to turn, up to a most.
constexpr float kThumbGain = 9, kThumbMost = 420;
/// Within this many degrees the craft is lined up and the thumb rests.
constexpr float kLinedUp = 1.5f;
/// The thumb stays in this band of the screen (shares of its size), clear of the HUD's buttons.
constexpr float kBandLeft = 0.16f, kBandRight = 0.8f, kBandBottom = 0.12f, kBandTop = 0.6f;
/// The freeze is used when this many free aircraft share the sky...
constexpr int kCrowdForFreeze = 4;
/// ...or when a collision nobody can prevent is this close.
constexpr float kFreezeForCollisionIn = 2.5f;

Vector3 Flat(Vector3 v) {
    return Vector3(v.x, 0, v.z);
}

Vector3 Direction(Vector3 v) {
    Vector3 flat = Flat(v);
    float length = flat.magnitude();
    return length > 1e-4f ? flat * (1 / length) : Vector3(0, 0, 1);
}

float AngleBetween(Vector3 a, Vector3 b) {
    return std::acos(std::clamp(Vector3::Dot(Direction(a), Direction(b)), -1.0f, 1.0f));
}

/// Where a person sees an object: on the field, or at its edge arrow while it is just outside the view.
std::optional<Vector3> SeenAt(const engine::Transform& object, const Indicator* arrow) {
    const Vector3 at = object.position();
    if (CameraController::IsVisible(at)) return Flat(at);
    if (arrow != nullptr && arrow->active && arrow->icon && arrow->icon->object().activeInHierarchy())
        return Flat(arrow->icon->position());
    return std::nullopt;
}

/// The freeze button while it is earned and has slid into place, or nothing.
engine::RectTransform* FreezeButton() {
    PowerupUI* ui = UIManager::Powerup();
    if (ui == nullptr || !ui->freezeGroup || !ui->freezeGroup->interactable || !ui->freezeTransform)
        return nullptr;
    if (!ui->freezeGroup->object().activeInHierarchy() ||
        std::abs(ui->freezeTransform->anchoredPosition().x) > 2)
        return nullptr;
    // A draining charge is a freeze already running.
    if (ui->freezeFillImage && ui->freezeFillImage->fillAmount() < ui->freezeFillMax - 0.01f) return nullptr;
    return dynamic_cast<engine::RectTransform*>(ui->freezeGroup->transform().Find("Button"));
}

}  // namespace

void Autopilot::Fly() {
    // A relaunch starts the game's clock again: nothing timed on the old one holds, or the thumb would wait
    // for a moment that comes only minutes later.
    if (engine::Time::time() < _flownAt) {
        _nextLook = _lastLook = -1;
        _downAgainAt = 0;
        _lastSeenAt.clear();
    }
    _flownAt = engine::Time::time();
    MissionController* mission = MissionController::Instance();
    Player* player = GameManager::Player();
    if (mission == nullptr || player == nullptr || !mission->IsOperationActive() || !player->canMove) {
        Lift();
        _nextLook = _lastLook = -1;
        _lastSeenAt.clear();
        return;
    }
    const double now = engine::Time::time();
    if (_nextLook < 0 || now >= _nextLook) {
        Look(*player);
        _nextLook = now + NextLookIn();
    }
    Steer(*player);
}

void Autopilot::Lift() {
    if (!_finger && _tapFrames == 0) return;
    engine::Input::FeedMouseButton(0, false);
    _finger.reset();
    _tapFrames = 0;
}

float Autopilot::NextLookIn() {
    _random = _random * 1664525u + 1013904223u;
    const float unit = static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
    return kReaction + (unit * 2 - 1) * kReactionSpread;
}

// --- Looking and deciding ---

void Autopilot::Look(const Player& player) {
    const double now = engine::Time::time();
    const Vector3 at = Flat(player.transform().position());
    if (_lastLook >= 0 && now > _lastLook) {
        const float speed = (at - _at).magnitude() / static_cast<float>(now - _lastLook);
        if (speed > 20 && speed < 200) _speed = speed;  // a jump is the wrap at an edge
    }
    _at = at;
    _forward = Direction(player.transform().forward());

    const Character* character = player.appliedCharacter;
    _capacity = 1 + (character != nullptr ? character->extraTagCount : 0);
    _carried.clear();
    for (const engine::Ref<Hostage>& h : player.pickedUpHostages)
        if (h && h->aircraft) _carried.push_back(h->aircraft->type);

    SeeAircraft();
    SeePads();
    _lastLook = now;
    Decide();
}

void Autopilot::Decide() {
    const std::vector<Threat> threats = Threats();
    _freezeWanted = WantsFreeze(threats);
    if (std::optional<Vector3> away = Dodge()) {
        _wanted = *away;
        _goal = _at + *away * 50.0f;
        return;
    }
    const Seen* target = BestToTag(threats);
    Vector3 meet;
    const float toTarget = target != nullptr ? Reach(*target, &meet) : std::numeric_limits<float>::max();
    if (const Pad* pad = PadToLand()) {
        const Vector3 approach = Approach(*pad);
        const float toPad =
            (approach - _at).magnitude() / _speed + AngleBetween(_forward, approach - _at) / kTurnRate;
        bool urgent = false;
        for (const Threat& t : threats)
            if (target == &_free[t.a] || target == &_free[t.b]) urgent = urgent || toTarget < t.in;
        if (target != nullptr && (urgent || toTarget < std::min(kDetourMost, kDetourShare * toPad))) {
            _goal = meet;
        } else {
            _goal = approach;
        }
    } else if (target != nullptr) {
        _goal = meet;
    } else {
        _goal = Vector3(0, 0, 0);  // nothing to do: circle over the middle of the field
    }
    _wanted = Direction(_goal - _at);
}

void Autopilot::SeeAircraft() {
    _free.clear();
    AircraftManager* manager = AircraftManager::Instance();
    if (manager == nullptr) return;
    const float since = _lastLook >= 0 ? static_cast<float>(engine::Time::time() - _lastLook) : 0;
    std::unordered_map<const Hostage*, Vector3> seenNow;
    for (const engine::Ref<Hostage>& ref : manager->activeHostages) {
        if (!ref) continue;
        const Hostage& h = *ref;
        if (h.pickedUp || !h.aircraft || h.aircraft->state != AircraftState::Flying ||
            !h.object().activeInHierarchy())
            continue;
        std::optional<Vector3> at = SeenAt(h.transform(), h.indicator.get());
        if (!at) continue;
        seenNow[&h] = *at;
        // How fast it flies, from how far it went along its nose since the look before; a jump is a wrap
        // or a fresh spawn, and then a typical speed is assumed.
        const Vector3 nose = Direction(h.transform().forward());
        float speed = 18;
        auto before = _lastSeenAt.find(&h);
        if (before != _lastSeenAt.end() && since > 0) {
            const float moved = Vector3::Dot(*at - before->second, nose) / since;
            if (moved >= -1 && moved < 40) speed = std::max(0.0f, moved);
        }
        _free.push_back({h.aircraft->type, *at, nose * speed});
    }
    _lastSeenAt = std::move(seenNow);
}

void Autopilot::SeePads() {
    _pads.clear();
    EnvironmentManager* environment = EnvironmentManager::Instance();
    if (environment == nullptr) return;
    for (const engine::Ref<LandingSpot>& spot : environment->landingSpots) {
        if (!spot || !spot->object().activeInHierarchy()) continue;
        _pads.push_back({spot.get(), Flat(spot->MarkedLandSpot()), Direction(spot->transform().forward()),
                         spot->restrictLandAngle});
    }
}

std::vector<Autopilot::Threat> Autopilot::Threats() const {
    std::vector<Threat> threats;
    for (std::size_t i = 0; i < _free.size(); ++i) {
        for (std::size_t j = i + 1; j < _free.size(); ++j) {
            const Vector3 p = _free[i].at - _free[j].at;
            const Vector3 v = _free[i].velocity - _free[j].velocity;
            const float c = Vector3::Dot(p, p) - kTouch * kTouch;
            float in;
            if (c <= 0) {
                in = 0;
            } else {
                const float a = Vector3::Dot(v, v), b = Vector3::Dot(p, v);
                const float disc = b * b - a * c;
                if (a < 1e-4f || b >= 0 || disc < 0) continue;
                in = (-b - std::sqrt(disc)) / a;
            }
            if (in <= kForesight) threats.push_back({i, j, in});
        }
    }
    std::sort(threats.begin(), threats.end(), [](const Threat& x, const Threat& y) { return x.in < y.in; });
    return threats;
}

float Autopilot::Reach(const Seen& h, Vector3* meet) const {
    // Where the craft, at its speed, meets the aircraft flying straight on: |d + v t| = speed × t.
    const Vector3 d = h.at - _at;
    const float a = Vector3::Dot(h.velocity, h.velocity) - _speed * _speed;
    const float b = 2 * Vector3::Dot(d, h.velocity);
    const float c = Vector3::Dot(d, d);
    float t = d.magnitude() / _speed;
    if (a < -1e-3f) {
        const float disc = b * b - 4 * a * c;
        if (disc >= 0) t = (-b - std::sqrt(disc)) / (2 * a);
    }
    const Vector3 point = h.at + h.velocity * t;
    if (meet != nullptr) *meet = point;
    return t + AngleBetween(_forward, point - _at) / kTurnRate;
}

bool Autopilot::MayTag(const Seen& h) const {
    const int carried = static_cast<int>(_carried.size());
    if (carried == 0) return true;
    if (carried >= _capacity) return false;
    const Character* c = GameManager::Player()->appliedCharacter;
    if (c == nullptr) return false;
    if (!c->extraTagOnlyHelicopters && !c->extraTagOnlyBigPlanes && !c->extraTagOnlySmallPlanes) return true;
    for (AircraftType t : _carried)
        if (t != h.type) return false;
    return (c->extraTagOnlyHelicopters && h.type == AircraftType::Helicopter) ||
           (c->extraTagOnlyBigPlanes && h.type == AircraftType::Plane) ||
           (c->extraTagOnlySmallPlanes && h.type == AircraftType::Jet);
}

const Autopilot::Pad* Autopilot::PadToLand() const {
    const Pad* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Pad& pad : _pads) {
        if (std::find(_carried.begin(), _carried.end(), pad.spot->type) == _carried.end()) continue;
        const float distance = (Approach(pad) - _at).magnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &pad;
        }
    }
    return best;
}

Vector3 Autopilot::Approach(const Pad& pad) const {
    if (!pad.oneWay) return pad.at;
    // From behind the pad, along its way in: fly at a point on the line behind it, then through it.
    const Vector3 from = _at - pad.at;
    const float behind = -Vector3::Dot(from, pad.along);
    const float aside = (from + pad.along * behind).magnitude();
    const bool lined = behind > 6 && aside < behind * 0.6f + 6 && Vector3::Dot(_forward, pad.along) > 0.3f;
    return lined ? pad.at + pad.along * 8.0f : pad.at - pad.along * kApproachRun;
}

const Autopilot::Seen* Autopilot::BestToTag(const std::vector<Threat>& threats) const {
    // The pair about to collide first, while one of it can still be reached in time...
    for (const Threat& t : threats) {
        const Seen* quicker = nullptr;
        float best = std::numeric_limits<float>::max();
        for (std::size_t i : {t.a, t.b}) {
            if (!MayTag(_free[i])) continue;
            const float reach = Reach(_free[i]);
            if (reach < best) {
                best = reach;
                quicker = &_free[i];
            }
        }
        if (quicker != nullptr && best < t.in + 0.3f) return quicker;
    }
    // ...else the quickest to reach, an aircraft of what is carried counting as a little quicker.
    const Seen* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Seen& h : _free) {
        if (!MayTag(h)) continue;
        float score = Reach(h);
        if (std::find(_carried.begin(), _carried.end(), h.type) != _carried.end()) score -= 0.8f;
        if (score < bestScore) {
            bestScore = score;
            best = &h;
        }
    }
    return best;
}

bool Autopilot::WantsFreeze(const std::vector<Threat>& threats) const {
    if (FreezeButton() == nullptr) return false;
    if (static_cast<int>(_free.size()) >= kCrowdForFreeze) return true;
    // A collision close ahead that neither of its pair can be tagged in time to stop.
    for (const Threat& t : threats) {
        if (t.in > kFreezeForCollisionIn) break;
        const bool stoppable = (MayTag(_free[t.a]) && Reach(_free[t.a]) < t.in) ||
                               (MayTag(_free[t.b]) && Reach(_free[t.b]) < t.in);
        if (!stoppable) return true;
    }
    return false;
}

std::optional<Vector3> Autopilot::Dodge() const {
    MissionController* mission = MissionController::Instance();
    std::optional<Vector3> away;
    float nearest = kDodgeReach;
    for (const engine::Ref<Missile>& missile : mission->activeMissiles) {
        if (!missile || missile->exploded || !missile->object().activeInHierarchy()) continue;
        std::optional<Vector3> from = SeenAt(missile->transform(), missile->indicator.get());
        if (!from) continue;
        const Vector3 to = _at - *from;
        const float distance = to.magnitude();
        const Vector3 course = Direction(missile->transform().forward());
        if (distance > nearest || Vector3::Dot(course, to) <= 0) continue;
        nearest = distance;
        // Break across the missile's path, to the side the craft already lies on: it turns wider than we do.
        Vector3 side(course.z, 0, -course.x);
        if (Vector3::Dot(to, side) < 0) side = side * -1.0f;
        away = Direction(side * 2.0f + course);
    }
    return away;
}

// --- The thumb ---

void Autopilot::Steer(const Player& player) {
    const double now = engine::Time::time();
    if (_tapFrames > 0) {
        // A tap on the freeze button: down one frame, up the next.
        if (--_tapFrames == 0) {
            engine::Input::FeedMouseButton(0, false);
            _downAgainAt = now + kRegrip;
        }
        return;
    }
    if (_freezeWanted && PressFreeze()) return;
    if (!_finger) {
        if (now >= _downAgainAt) PutFingerDown();
        return;
    }
    const Vector3 forward = Direction(player.transform().forward());
    if (Vector3::Dot(_goal - _at, _wanted) > 0 && _goal != _at) {
        // Between looks the eye stays on the chosen point, so the heading follows the craft's own motion.
        const Vector3 toGoal = _goal - Flat(player.transform().position());
        if (toGoal.magnitude() > 4) _wanted = Direction(toGoal);
    }
    const float error = AngleBetween(forward, _wanted) * 57.29578f;
    if (error < kLinedUp) return;  // lined up: the thumb rests
    // Sliding the thumb the way the craft should go turns it that way. For a turn of more than a right
    // angle the slide goes across the nose, to the side of the turn, or it would only push the craft on.
    Vector3 slide = _wanted;
    if (Vector3::Dot(forward, _wanted) < 0.2f) {
        Vector3 side(forward.z, 0, -forward.x);
        if (Vector3::Dot(side, _wanted) < 0) side = side * -1.0f;
        slide = Direction(side + _wanted * 0.3f);
    }
    const float frame = std::max(engine::Time::deltaTime(), 1.0f / 60);
    const float pixels = std::min(kThumbMost, error * kThumbGain) * frame;
    const Vector2 next = *_finger + Vector2(slide.x, slide.z) * pixels;
    if (next.x < _screen.x * kBandLeft || next.x > _screen.x * kBandRight ||
        next.y < _screen.y * kBandBottom || next.y > _screen.y * kBandTop) {
        Lift();
        _downAgainAt = now + kRegrip;
        return;
    }
    _finger = next;
    engine::Input::FeedMouseMove(next);
}

void Autopilot::PutFingerDown() {
    // Down on the side of the band away from where the thumb will slide, to leave it room.
    const Vector2 low(_screen.x * kBandLeft, _screen.y * kBandBottom);
    const Vector2 high(_screen.x * kBandRight, _screen.y * kBandTop);
    const Vector2 middle = (low + high) * 0.5f;
    const Vector2 half = (high - low) * 0.5f;
    const Vector2 back(-_wanted.x * half.x * 0.7f, -_wanted.z * half.y * 0.7f);
    _finger = middle + back;
    engine::Input::FeedMouseMove(*_finger);
    engine::Input::FeedMouseButton(0, true);
}

bool Autopilot::PressFreeze() {
    engine::RectTransform* button = FreezeButton();
    if (button == nullptr) return false;
    Lift();
    Vector3 corners[4];
    button->GetWorldCorners(corners);
    engine::Input::FeedMouseMove(
        Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2));
    engine::Input::FeedMouseButton(0, true);
    _tapFrames = 1;
    _freezeWanted = false;
    ++_freezesUsed;
    return true;
}

}  // namespace velmora::testing
