/*
 * Computes a transform's new value, mostly from the one it holds at the moment of the call, and
 * writes it straight back; nothing is kept between calls. The stepping functions make one step per
 * call, so they need calling again each frame until their closeness test holds, after which they
 * write nothing. Straight steps take their length from StepLength, damped ones their remaining
 * distance from detail::DampedStep. Turns about z go through SetEulerZIn, and both flips end in
 * FlipAngles.
 */
#include "utility/extensions/transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/quaternion.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "utility/extensions/angle.h"
#include "utility/extensions/vector.h"

namespace Gadrin {

namespace {

// A distance is never negative, so lying below the smallest positive float means being exactly 0.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
constexpr float kStepScale = 100;

// Since z is left out, (1, 2, 5) and (1, 2, 0) count as close, and the position movers make no
// step when only z differs.
bool Close2(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector2::Distance(engine::Vector2(a), engine::Vector2(b)) < kEpsilon;
}

// A speed of 0.02 covers 2 units per second: a frame of 0.1 s gives 0.1 × 0.02 × 100 = 0.2.
float StepLength(float speed) {
    return engine::Time::deltaTime() * speed * kStepScale;
}

void SetEulerZIn(engine::Transform& t, engine::Space space, float angle) {
    if (space == engine::Space::Self) {
        const engine::Vector3 e = t.localEulerAngles();
        t.localEulerAngles({e.x, e.y, angle});
    } else {
        const engine::Vector3 e = t.eulerAngles();
        t.eulerAngles({e.x, e.y, angle});
    }
}

void FlipAngles(engine::Transform& t, bool rotateY) {
    const engine::Vector3 e = t.localEulerAngles();
    // Any positive y becomes 0 and the rest 180, so 0 and 180 swap but 30 also goes to 0.
    const float y = rotateY ? (e.y > 0 ? 0.0f : 180.0f) : e.y;
    t.localEulerAngles({e.x, y, To180(-e.z)});
}

}  // namespace

namespace detail {

engine::Vector3 DampedStep(engine::Vector3 current, engine::Vector3 target, float smoothTime,
                           float deltaTime) {
    // The floor keeps the division finite for a smooth time of 0 or less.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float x = omega * deltaTime;
    // The factor is the share of the distance that remains. With smoothTime 1 and deltaTime 0.5, x
    // is 1 and the factor 2 / 2.715, about 0.74; a frame time of 0 gives 1, no movement.
    const float factor = (1 + x) / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    return target + (current - target) * factor;
}

}  // namespace detail

void SetLocalZ(engine::Transform& trans, float z) {
    engine::Vector3 p = trans.localPosition();
    p.z = z;
    trans.localPosition(p);
}

void SetWorldZ(engine::Transform& trans, float z) {
    engine::Vector3 p = trans.position();
    p.z = z;
    trans.position(p);
}

std::vector<engine::Transform*> GetChildren(const engine::Transform& t) {
    return t.children();
}

void LookAtEuler(engine::Transform& t, engine::Vector2 target, engine::Space space, float offset) {
    LookAtEuler(t, target, engine::Vector2(t.position()), offset, space);
}

void LookAtEuler(engine::Transform& t, engine::Vector2 target, engine::Vector2 origin, float offset,
                 engine::Space space) {
    // A target at (1, 0) seen from origin (0, 0) gives atan2(0, -1), which is 180 degrees before
    // `offset`.
    const float angle = std::atan2(origin.y - target.y, origin.x - target.x) * 57.29578f + offset;
    SetEulerZIn(t, space, angle);
}

void MoveWithOffset(engine::Transform& target, engine::Vector3 targetPosition, engine::Vector3 offset) {
    const engine::Vector3 p = target.position();
    target.position({targetPosition.x + p.x - offset.x, targetPosition.y + p.y - offset.y, p.z});
}

void MoveWithSmoothOffset(engine::Transform& target, engine::Vector3 targetPosition, engine::Vector3 offset,
                          float speed) {
    const engine::Vector3 p = target.position();
    // The goal is rebuilt from the present position, so it stays the same shift ahead on every
    // call. `speed` is the step itself, not scaled by frame time.
    const engine::Vector3 goal(targetPosition.x + p.x - offset.x, targetPosition.y + p.y - offset.y, p.z);
    target.position(engine::Vector3::MoveTowards(p, goal, speed));
}

std::string GetPath(const engine::Transform& t, const engine::Transform* root) {
    std::string path;
    const engine::Transform* at = &t;
    // A name is added only while the object has a parent: for C under B under A and no root, the
    // path grows to "/C", then "/B/C", and A is left out.
    for (const engine::Transform* parent = at->parent(); parent && at != root; parent = at->parent()) {
        path = "/" + at->object().name + path;
        at = parent;
    }
    // An empty path is returned as it is because substr(1) would throw on it.
    return path.empty() ? path : path.substr(1);
}

void SetScale(engine::Transform& t, float scale) {
    t.localScale({scale, scale, scale});
}

void ScaleTowards(engine::Transform& t, engine::Vector3 scale, float speed) {
    if (!IsCloseToScale(t, scale))
        t.localScale(engine::Vector3::MoveTowards(t.localScale(), scale, StepLength(speed)));
}

bool IsCloseToScale(const engine::Transform& t, engine::Vector3 scale) {
    return engine::Vector3::Distance(t.localScale(), scale) < kEpsilon;
}

void MoveTowardsLocal(engine::Transform& t, engine::Vector3 pos, float speed) {
    if (!IsCloseToLocalPosition(t, pos))
        t.localPosition(engine::Vector3::MoveTowards(t.localPosition(), pos, StepLength(speed)));
}

bool IsCloseToLocalPosition(const engine::Transform& t, engine::Vector3 position) {
    return Close2(t.localPosition(), position);
}

void MoveTowards(engine::Transform& t, engine::Vector3 pos, float speed) {
    if (!IsCloseToPosition(t, pos))
        t.position(engine::Vector3::MoveTowards(t.position(), pos, StepLength(speed)));
}

bool IsCloseToPosition(const engine::Transform& t, engine::Vector3 position) {
    return Close2(t.position(), position);
}

bool IsCloseToPosition(const engine::Transform& t, engine::Vector2 position) {
    return Close2(t.position(), engine::Vector3(position.x, position.y, 0));
}

void SmoothLocalMove(engine::Transform& t, engine::Vector3 pos, float speed) {
    if (!IsCloseToLocalPosition(t, pos))
        t.localPosition(detail::DampedStep(t.localPosition(), pos, speed, engine::Time::deltaTime()));
}

void SmoothMove(engine::Transform& t, engine::Vector3 pos, float speed) {
    // `speed` acts as a smoothing time here, so a larger value moves more slowly.
    if (!IsCloseToPosition(t, pos))
        t.position(detail::DampedStep(t.position(), pos, speed, engine::Time::deltaTime()));
}

void SmoothScale(engine::Transform& t, engine::Vector3 scale, float speed) {
    if (!IsCloseToScale(t, scale))
        t.localScale(detail::DampedStep(t.localScale(), scale, speed, engine::Time::deltaTime()));
}

void Flip(engine::Transform& t, bool rotateY) {
    // Without a parent the object keeps its place and only its angles change.
    if (t.parent() != nullptr) {
        engine::Vector3 p = t.localPosition();
        p.x = -p.x;
        t.localPosition(p);
    }
    FlipAngles(t, rotateY);
}

void Flip(engine::Transform& t, engine::Vector2 direction, bool rotateY) {
    const engine::Vector3 p = t.localPosition();
    // `direction` needs length 1 for a true mirror image: x = 3 becomes -3 with (1, 0), but 3 - 24
    // = -21 with (2, 0).
    const engine::Vector3 flipped = Gadrin::Flip(p, direction);
    t.localPosition({flipped.x, flipped.y, p.z});
    FlipAngles(t, rotateY);
}

void SetLocalEulerZ(engine::Transform& t, float euler) {
    SetEulerZIn(t, engine::Space::Self, euler);
}

void SetEulerZ(engine::Transform& t, float euler) {
    SetEulerZIn(t, engine::Space::World, euler);
}

void ResetAll(engine::Transform& t) {
    t.localPosition({0, 0, 0});
    t.localEulerAngles({0, 0, 0});
    t.localScale({1, 1, 1});
}

void RotateAroundPivot(engine::Transform& transform, engine::Vector3 pivot, engine::Vector3 angles) {
    const engine::Vector3 d = transform.position() - pivot;
    transform.localPosition(engine::Quaternion::Euler(angles) * d + pivot);
    // Aiming follows the move because the direction to the pivot depends on the new position.
    transform.LookAt(pivot, engine::Vector3::up());
}

}  // namespace Gadrin
