#pragma once
// Extension operations on rigid bodies (torque and force steering), 2D hinge joints (anchors, limits,
// motor, mirroring, rebuilding) and 2D colliders (mirroring and slicing). Angles are in degrees; Δ(a, b)
// is the shortest signed difference from a to b, in (-180, 180].

#include "engine/base/quaternion.h"
#include "engine/base/vector2.h"
#include "engine/base/vector3.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/transform.h"

namespace Gadrin {

// Rigid bodies.

/// A kinematic move in x and y by `targetPosition` - `offset`.
void MoveWithOffset(engine::Rigidbody2D& target, engine::Vector3 targetPosition, engine::Vector3 offset);
/// Torque gain × Δ(Euler z of `t`, angle) - angular velocity, local or world Euler z.
void AddTorqueTowardsLocal(engine::Rigidbody2D& body, const engine::Transform& t, float angle,
                           float gainConstant);
void AddTorqueTowards(engine::Rigidbody2D& body, const engine::Transform& t, float angle, float gainConstant);
/// Torque rotation + To180(angle) × gain - angular velocity.
void AddNormalizedTorque(engine::Rigidbody2D& body, float angle, float gainConstant);
/// A force of mass × gain (× the distance with `distanceMultipiller`) at the centre of mass, towards
/// `target` from the centre of mass or from the local `dragPoint`.
void AddForceTowards(engine::Rigidbody2D& body, engine::Vector2 target, float gainConstant,
                     bool distanceMultipiller);
void AddForceTowards(engine::Rigidbody2D& body, engine::Vector2 target, float gainConstant,
                     engine::Vector2 dragPoint, bool distanceMultipiller);
/// Torque (Euler(angle) - local Euler of `t`) × gain - angular velocity, not wrapped.
void AddTorqueTowardsLocal(engine::Rigidbody& body, const engine::Transform& t, engine::Quaternion angle,
                           float gainConstant);
/// Torque gain × Δ per axis from the local Euler angles of `t` - angular velocity.
void AddTorqueTowards(engine::Rigidbody& body, const engine::Transform& t, engine::Vector3 angle,
                      float gainConstant);

// 2D hinge joints.

/// The connected anchor put where the anchor is in the world.
void JoinAnchors(engine::HingeJoint2D& hinge);
void MoveAnchor(engine::HingeJoint2D& hinge, engine::Vector2 pos);
void MoveConnectedAnchor(engine::HingeJoint2D& hinge, engine::Vector3 pos);
/// JoinAnchors, for a hinge that may be missing.
void ResetConnectedAnchor(engine::HingeJoint2D* hinge);
void SetLimits(engine::HingeJoint2D& hinge, float min, float max, bool useLimits);
void SetMotor(engine::HingeJoint2D& hinge, float torque, float speed, bool useMotor);
/// The anchor in the world, at the depth of the hinge's object.
engine::Vector3 GetWorldAnchor(const engine::HingeJoint2D& hinge);
/// A limited hinge built again with its object at rest and its limits shifted by the object's turn; the old
/// one is destroyed. An unlimited hinge is returned as it is.
engine::HingeJoint2D& Reset(engine::HingeJoint2D& h);
/// A new hinge at the world `point`, joined to `target` or to the world, limits 0..0 switched by
/// `enableLimits`.
engine::HingeJoint2D& AddHingeJoint(engine::SceneObject& body, engine::Vector2 point,
                                    engine::Rigidbody2D* target, bool enableLimits);
engine::HingeJoint2D& AddHingeJoint(engine::SceneObject& body, engine::Vector2 point, bool enableLimits);
/// Anchors reflected about `direction`, limits negated in place.
void Flip(engine::HingeJoint2D& hinge, engine::Vector2 direction);
/// Anchors' x negated, motor speed and limits negated, and, without a connected body, the anchors joined.
void Flip(engine::HingeJoint2D& hinge, float offset);

// Configurable joints.

/// Drives the joint's body to `targetLocalRotation`, a local rotation of its object, from
/// `startLocalRotation`, where it stood when the joint was made. For joints configured in their object's
/// space; on one configured in world space it logs an error, and sets the target all the same.
void SetTargetRotationLocal(engine::ConfigurableJoint& joint, engine::Quaternion targetLocalRotation,
                            engine::Quaternion startLocalRotation);
/// The same with world rotations, for joints configured in world space (the error the other way round).
void SetTargetRotation(engine::ConfigurableJoint& joint, engine::Quaternion targetWorldRotation,
                       engine::Quaternion startWorldRotation);
/// The joint's target rotation for the turn from `startRotation` to `targetRotation` given in `space`,
/// expressed in the joint's own frame.
void SetTargetRotationInternal(engine::ConfigurableJoint& joint, engine::Quaternion targetRotation,
                               engine::Quaternion startRotation, engine::Space space);
/// All six motions locked, or all six free; IsLocked: all six locked.
void LockAll(engine::ConfigurableJoint& j);
void UnlockAll(engine::ConfigurableJoint& j);
bool IsLocked(const engine::ConfigurableJoint& j);
/// A new joint on the same object with the old one's connected body, axis, connected anchor, collision and
/// preprocessing switches, all six motions locked. The old joint stops at once and is destroyed.
engine::ConfigurableJoint& ResetLocked(engine::ConfigurableJoint& j);
/// A new joint on the same object with every setting of the old one, built afresh where the bodies stand
/// now. The old joint stops at once and is destroyed.
engine::ConfigurableJoint& Reset(engine::ConfigurableJoint& j);

// 2D colliders.

/// The outline reflected about `direction` (by default, x negated).
void Flip(engine::PolygonCollider2D& collider, engine::Vector2 direction = {-1, 0});
/// Cuts the box at `point` across x (or y): the box keeps the part from its low edge to the cut, and
/// `sliceSize` and `sliceOffset` receive, on that axis, the part cut off. False, the box unchanged, when
/// either part would be below `minSize`.
bool Slice(engine::BoxCollider2D& box, engine::Vector3 point, engine::Vector2& sliceSize,
           engine::Vector2& sliceOffset, bool sliceX, float minSize);
bool Slice(engine::BoxCollider2D& box, engine::Vector3 point, engine::Vector2& sliceSize,
           engine::Vector2& sliceOffset);

}  // namespace Gadrin
