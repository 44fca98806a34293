#pragma once
// Extension operations on transforms: placement, looking, stepping towards a target, flipping and turning
// about a pivot. Frame time is the game's scaled frame time. The "close to" tests hold only for equal
// values (x and y for positions, all three axes for scale).

#include <string>
#include <vector>

#include "engine/base/vector2.h"
#include "engine/base/vector3.h"
#include "engine/scene/transform.h"

namespace Gadrin {

void SetLocalZ(engine::Transform& trans, float z);
void SetWorldZ(engine::Transform& trans, float z);
/// The direct children, in order.
std::vector<engine::Transform*> GetChildren(const engine::Transform& t);
/// Euler z set to the angle of the direction from `target` to the object (or to `origin`) plus `offset`.
void LookAtEuler(engine::Transform& t, engine::Vector2 target, engine::Space space, float offset);
void LookAtEuler(engine::Transform& t, engine::Vector2 target, engine::Vector2 origin, float offset,
                 engine::Space space);
/// Moves the object in x and y by `targetPosition` - `offset`.
void MoveWithOffset(engine::Transform& target, engine::Vector3 targetPosition, engine::Vector3 offset);
/// Moves at most `speed` towards where MoveWithOffset would place it.
void MoveWithSmoothOffset(engine::Transform& target, engine::Vector3 targetPosition, engine::Vector3 offset,
                          float speed);
/// The names from below `root` (or below the topmost object) down to `t`, joined by "/".
std::string GetPath(const engine::Transform& t, const engine::Transform* root = nullptr);
void SetScale(engine::Transform& t, float scale);
/// Straight steps of frame time × speed × 100.
void ScaleTowards(engine::Transform& t, engine::Vector3 scale, float speed);
bool IsCloseToScale(const engine::Transform& t, engine::Vector3 scale);
void MoveTowardsLocal(engine::Transform& t, engine::Vector3 pos, float speed);
bool IsCloseToLocalPosition(const engine::Transform& t, engine::Vector3 position);
void MoveTowards(engine::Transform& t, engine::Vector3 pos, float speed);
bool IsCloseToPosition(const engine::Transform& t, engine::Vector3 position);
bool IsCloseToPosition(const engine::Transform& t, engine::Vector2 position);
/// One critically damped step from rest with smooth time `speed`.
void SmoothLocalMove(engine::Transform& t, engine::Vector3 pos, float speed);
void SmoothMove(engine::Transform& t, engine::Vector3 pos, float speed);
void SmoothScale(engine::Transform& t, engine::Vector3 scale, float speed);
/// Mirrors the object left to right: x of the local position negated (under a parent) or reflected about
/// `direction`; Euler z negated and, with `rotateY`, Euler y switched between 0 and 180.
void Flip(engine::Transform& t, bool rotateY);
void Flip(engine::Transform& t, engine::Vector2 direction, bool rotateY);
void SetLocalEulerZ(engine::Transform& t, float euler);
void SetEulerZ(engine::Transform& t, float euler);
void ResetAll(engine::Transform& t);
/// Turns the object's position about `pivot` by `angles` and points its forward axis at the pivot.
void RotateAroundPivot(engine::Transform& transform, engine::Vector3 pivot, engine::Vector3 angles);

namespace detail {
/// One critically damped step from rest: g + (c - g)(1 + x) / (1 + x + 0.48x² + 0.235x³), x = 2dt / s.
engine::Vector3 DampedStep(engine::Vector3 current, engine::Vector3 target, float smoothTime,
                           float deltaTime);
}  // namespace detail

}  // namespace Gadrin
