/*
 * Steers rigid bodies and edits joints and box or polygon colliders through free functions that
 * keep no state between calls; results live in the components passed in. The steering functions
 * turn an angle or position error into a torque or force, so a caller repeats them while the body
 * should keep being driven. The hinge helpers rest on one convention: the anchor is local to the
 * hinge's object, the connected anchor is local to the connected body, or a world point when there
 * is none. The rebuilding functions copy settings to a new joint, retire the old one and return
 * the joint to use from then on.
 */
#include "utility/extensions/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "utility/extensions/angle.h"
#include "utility/extensions/vector.h"

namespace Gadrin {

namespace {

// Measured in the collider's own units, before the object's scale. Since both parts must reach it,
// a box shorter than 0.4 along the cut axis cannot be sliced with this default.
constexpr float kDefaultMinSlice = 0.2f;

// Wraps each axis separately, so a turn across 0 stays short: from (350, 0, 90) to (10, 0, 45)
// gives (20, 0, -45).
engine::Vector3 Delta(engine::Vector3 from, engine::Vector3 to) {
    return {engine::Mathf::DeltaAngle(from.x, to.x), engine::Mathf::DeltaAngle(from.y, to.y),
            engine::Mathf::DeltaAngle(from.z, to.z)};
}

// The mass factor cancels the body's own mass, so light and heavy bodies accelerate alike: mass 2,
// gain 3 and distance 5 give a force of 30, an acceleration of 15. `from` sets only the direction;
// the distance is measured from the body's position. The force acts at the centre of mass, so it
// adds no spin.
void PushForce(engine::Rigidbody2D& body, engine::Vector2 from, engine::Vector2 target, float gainConstant,
               bool distanceMultipiller) {
    const engine::Vector2 dir = (target - from).normalized();
    const float k = distanceMultipiller ? engine::Vector2::Distance(body.position(), target) : 1.0f;
    body.AddForceAtPosition(dir * (body.mass() * gainConstant * k), body.worldCenterOfMass());
}

// A hinge with its limits off is skipped, because SetLimits is called with true here and would
// switch them on.
void NegateLimits(engine::HingeJoint2D& hinge) {
    if (hinge.useLimits()) SetLimits(hinge, -hinge.limits().min, -hinge.limits().max, true);
}

}  // namespace

// The difference is added to the current position, so repeated calls with the same arguments keep
// moving the body. With x at 5, a target of 8 and an offset of 6, the body goes to 7.
void MoveWithOffset(engine::Rigidbody2D& target, engine::Vector3 targetPosition, engine::Vector3 offset) {
    const engine::Vector3 p = target.transform().position();
    target.MovePosition({targetPosition.x + p.x - offset.x, targetPosition.y + p.y - offset.y});
}

// The angle error pulls and the angular velocity damps, so the torque shrinks as the body gains
// speed towards the angle. At 350 degrees, aiming for 10 with gain 2 and angular velocity 5, the
// error is 20 and the torque 2 * 20 - 5 = 35. A higher gain strengthens only the pull, not the
// damping.
void AddTorqueTowardsLocal(engine::Rigidbody2D& body, const engine::Transform& t, float angle,
                           float gainConstant) {
    body.AddTorque(gainConstant * engine::Mathf::DeltaAngle(t.localEulerAngles().z, angle) -
                   body.angularVelocity());
}

void AddTorqueTowards(engine::Rigidbody2D& body, const engine::Transform& t, float angle,
                      float gainConstant) {
    body.AddTorque(gainConstant * engine::Mathf::DeltaAngle(t.eulerAngles().z, angle) -
                   body.angularVelocity());
}

void AddNormalizedTorque(engine::Rigidbody2D& body, float angle, float gainConstant) {
    body.AddTorque(body.rotation() + To180(angle) * gainConstant - body.angularVelocity());
}

void AddForceTowards(engine::Rigidbody2D& body, engine::Vector2 target, float gainConstant,
                     bool distanceMultipiller) {
    PushForce(body, body.worldCenterOfMass(), target, gainConstant, distanceMultipiller);
}

void AddForceTowards(engine::Rigidbody2D& body, engine::Vector2 target, float gainConstant,
                     engine::Vector2 dragPoint, bool distanceMultipiller) {
    // The drag point is local to the body, so it turns and moves with it; the target is already in
    // world coordinates.
    const engine::Vector2 from =
        body.transform().TransformPoint(engine::Vector3(dragPoint.x, dragPoint.y, 0));
    PushForce(body, from, target, gainConstant, distanceMultipiller);
}

void AddTorqueTowardsLocal(engine::Rigidbody& body, const engine::Transform& t, engine::Quaternion angle,
                           float gainConstant) {
    body.AddTorque((angle.eulerAngles() - t.localRotation().eulerAngles()) * gainConstant -
                   body.angularVelocity());
}

void AddTorqueTowards(engine::Rigidbody& body, const engine::Transform& t, engine::Vector3 angle,
                      float gainConstant) {
    body.AddTorque(Delta(t.localEulerAngles(), angle) * gainConstant - body.angularVelocity());
}

// Goes from the hinge's local space to the world and from there into the connected body's space.
// It reads both the anchor and the connected body, so set those first; changing either afterwards
// leaves the connected anchor where it was.
void JoinAnchors(engine::HingeJoint2D& hinge) {
    const engine::Vector3 p = hinge.transform().TransformPoint({hinge.anchor().x, hinge.anchor().y, 0});
    engine::Rigidbody2D* connected = hinge.connectedBody();
    hinge.connectedAnchor(connected ? engine::Vector2(connected->transform().InverseTransformPoint(p))
                                    : engine::Vector2(p));
}

// `pos` is a world point. The connected anchor is not touched, so the two ends no longer coincide
// unless it is moved as well.
void MoveAnchor(engine::HingeJoint2D& hinge, engine::Vector2 pos) {
    hinge.anchor(hinge.transform().InverseTransformPoint({pos.x, pos.y, 0}));
}

void MoveConnectedAnchor(engine::HingeJoint2D& hinge, engine::Vector3 pos) {
    engine::Rigidbody2D* connected = hinge.connectedBody();
    hinge.connectedAnchor(connected ? engine::Vector2(connected->transform().InverseTransformPoint(pos))
                                    : engine::Vector2(pos));
}

void ResetConnectedAnchor(engine::HingeJoint2D* hinge) {
    if (hinge != nullptr) JoinAnchors(*hinge);
}

// The switch is written after the range, so the caller's flag is the last word on whether the
// limits apply.
void SetLimits(engine::HingeJoint2D& hinge, float min, float max, bool useLimits) {
    hinge.limits({min, max});
    hinge.useLimits(useLimits);
}

// The parameters take torque first, while the motor structure takes speed first; both are floats,
// so a mix-up would compile silently.
void SetMotor(engine::HingeJoint2D& hinge, float torque, float speed, bool useMotor) {
    hinge.motor({speed, torque});
    hinge.useMotor(useMotor);
}

engine::Vector3 GetWorldAnchor(const engine::HingeJoint2D& hinge) {
    const engine::Vector3 p = hinge.transform().TransformPoint({hinge.anchor().x, hinge.anchor().y, 0});
    return {p.x, p.y, hinge.transform().position().z};
}

namespace {

/// The old joint of a rebuild takes no further step; the scene removes it at the end of the frame.
void Retire(engine::Component& joint) {
    joint.enabled(false);
    engine::Destroy(joint);
}

}  // namespace

// The caller must go on with the returned reference: it is a new hinge when limits are on, and `h`
// itself when they are off.
engine::HingeJoint2D& Reset(engine::HingeJoint2D& h) {
    if (!h.useLimits()) return h;
    const engine::JointAngleLimits2D limits = h.limits();
    engine::Transform& transform = h.transform();
    const float a = To180(transform.localEulerAngles().z);
    // The object is turned to zero before the new hinge is added, so that the hinge is built at
    // rest and not at the current turn. Everything the new hinge needs is read before the old one
    // is retired.
    transform.localEulerAngles({0, 0, 0});
    const engine::JointMotor2D motor = h.motor();
    const bool useMotor = h.useMotor();
    const engine::Vector2 anchor = h.anchor(), connectedAnchor = h.connectedAnchor();
    engine::Rigidbody2D* connected = h.connectedBody();
    engine::SceneObject& object = h.object();
    Retire(h);

    engine::HingeJoint2D& hinge = object.Add<engine::HingeJoint2D>();
    hinge.motor(motor);
    // Limits measured from the rest pose must shift back by the turn about to be restored: with
    // the object at 30 degrees, -45..45 becomes -75..15.
    SetLimits(hinge, limits.min - a, limits.max - a, true);
    hinge.connectedBody(connected);
    hinge.connectedAnchor(connectedAnchor);
    hinge.anchor(anchor);
    hinge.useMotor(useMotor);
    hinge.useLimits(true);
    // Restores the turn about z only; local x and y angles end at 0.
    transform.localEulerAngles({0, 0, a});
    return hinge;
}

engine::HingeJoint2D& AddHingeJoint(engine::SceneObject& body, engine::Vector2 point,
                                    engine::Rigidbody2D* target, bool enableLimits) {
    engine::HingeJoint2D& hinge = body.Add<engine::HingeJoint2D>();
    hinge.anchor(body.transform().InverseTransformPoint({point.x, point.y, 0}));
    hinge.connectedBody(target);
    // Needs the anchor and the connected body set above; earlier, it would work from the new
    // component's initial values.
    JoinAnchors(hinge);
    SetLimits(hinge, 0, 0, enableLimits);
    return hinge;
}

engine::HingeJoint2D& AddHingeJoint(engine::SceneObject& body, engine::Vector2 point, bool enableLimits) {
    return AddHingeJoint(body, point, nullptr, enableLimits);
}

// Both anchors are reflected in their own local spaces, the connected one in world space when
// there is no connected body. The motor is left as it is.
void Flip(engine::HingeJoint2D& hinge, engine::Vector2 direction) {
    hinge.connectedAnchor(Gadrin::Flip(hinge.connectedAnchor(), direction));
    hinge.anchor(Gadrin::Flip(hinge.anchor(), direction));
    NegateLimits(hinge);
}

void Flip(engine::HingeJoint2D& hinge, float /*offset*/) {
    hinge.connectedAnchor(Gadrin::Flip(hinge.connectedAnchor(), {-1, 0}));
    hinge.anchor(Gadrin::Flip(hinge.anchor(), {-1, 0}));
    if (hinge.useMotor()) SetMotor(hinge, hinge.motor().maxMotorTorque, -hinge.motor().motorSpeed, true);
    NegateLimits(hinge);
    // Without a connected body the connected anchor is a world point, and negating its x mirrors
    // it about the world's x = 0, not about the object. Joining replaces it with the place where
    // the flipped anchor now stands.
    if (hinge.connectedBody() == nullptr) JoinAnchors(hinge);
}

void Flip(engine::PolygonCollider2D& collider, engine::Vector2 direction) {
    std::vector<engine::Vector2> points = collider.points();
    collider.points(Gadrin::Flip(points, direction));
}

// Only the chosen axis of `sliceSize` and `sliceOffset` is written, so the caller fills in the
// other one. Use them only after a true result: a refusal at the second test has already changed
// `sliceSize`.
bool Slice(engine::BoxCollider2D& box, engine::Vector3 point, engine::Vector2& sliceSize,
           engine::Vector2& sliceOffset, bool sliceX, float minSize) {
    const engine::Vector3 q = box.transform().InverseTransformPoint(box.bounds().ClosestPoint(point));
    const int axis = sliceX ? 0 : 1;
    const engine::Vector2 size = box.size(), offset = box.offset();
    // `c` is the length from the low edge to the cut. With size 4 and offset 1 the box spans
    // -1..3; a cut at 2 gives c = 3, leaving a slice of size 1 at offset 2.5 and a kept part of
    // size 3 at offset 0.5. The bounds are aligned to the world, so on a rotated box the clamped
    // point can still lie past an edge; the two size tests then refuse it, given a `minSize` that
    // is not negative.
    const float c = size[axis] * 0.5f + (q[axis] - offset[axis]);
    if (c < minSize) return false;
    sliceSize[axis] = size[axis] - c;
    if (sliceSize[axis] < minSize) return false;
    sliceOffset[axis] = c * 0.5f + offset[axis];
    engine::Vector2 keptSize = size, keptOffset = offset;
    keptSize[axis] = c;
    keptOffset[axis] = offset[axis] - sliceSize[axis] * 0.5f;
    box.size(keptSize);
    box.offset(keptOffset);
    return true;
}

bool Slice(engine::BoxCollider2D& box, engine::Vector3 point, engine::Vector2& sliceSize,
           engine::Vector2& sliceOffset) {
    // Cuts the longer side; a square box is cut along y.
    return Slice(box, point, sliceSize, sliceOffset, box.size().x > box.size().y, kDefaultMinSlice);
}

namespace {

using Motion = engine::ConfigurableJointMotion;

void SetAllMotions(engine::ConfigurableJoint& j, Motion motion) {
    j.xMotion = j.yMotion = j.zMotion = motion;
    j.angularXMotion = j.angularYMotion = j.angularZMotion = motion;
}

}  // namespace

void SetTargetRotationLocal(engine::ConfigurableJoint& joint, engine::Quaternion targetLocalRotation,
                            engine::Quaternion startLocalRotation) {
    if (joint.configuredInWorldSpace)
        engine::Log::Error(
            "{}: SetTargetRotationLocal should not be used with joints that are configured in world space. "
            "For "
            "world space joints, use SetTargetRotation.",
            joint.object().name);
    SetTargetRotationInternal(joint, targetLocalRotation, startLocalRotation, engine::Space::Self);
}

void SetTargetRotation(engine::ConfigurableJoint& joint, engine::Quaternion targetWorldRotation,
                       engine::Quaternion startWorldRotation) {
    if (!joint.configuredInWorldSpace)
        engine::Log::Error(
            "{}: SetTargetRotation must be used with joints that are configured in world space. For local "
            "space joints, use SetTargetRotationLocal.",
            joint.object().name);
    SetTargetRotationInternal(joint, targetWorldRotation, startWorldRotation, engine::Space::World);
}

// The two axes must be non-zero and not parallel, or the cross products give no frame. They need
// not be perpendicular, since `up` is computed again from the other two.
void SetTargetRotationInternal(engine::ConfigurableJoint& joint, engine::Quaternion targetRotation,
                               engine::Quaternion startRotation, engine::Space space) {
    using engine::Quaternion;
    using engine::Vector3;
    const Vector3 right = joint.axis;
    const Vector3 forward = Vector3::Cross(joint.axis, joint.secondaryAxis).normalized();
    const Vector3 up = Vector3::Cross(forward, right).normalized();
    const Quaternion w = Quaternion::LookRotation(forward, up);
    // This is the inverse turn, from target back to start, which is how the joint expects its
    // target. The multiplication order decides whether the turn is taken in world space or in the
    // object's own. Equal rotations give the identity.
    const Quaternion m = space == engine::Space::World ? startRotation * Quaternion::Inverse(targetRotation)
                                                       : Quaternion::Inverse(targetRotation) * startRotation;
    // Re-expresses the turn in the joint's frame. With axis x and secondary axis y, `w` is the
    // identity, so a start at identity and a target of 30 degrees about z yield -30 degrees about
    // z.
    joint.targetRotation = Quaternion::Inverse(w) * m * w;
}

void LockAll(engine::ConfigurableJoint& j) {
    SetAllMotions(j, Motion::Locked);
}

void UnlockAll(engine::ConfigurableJoint& j) {
    SetAllMotions(j, Motion::Free);
}

bool IsLocked(const engine::ConfigurableJoint& j) {
    const Motion motions[] = {j.xMotion,        j.yMotion,        j.zMotion,
                              j.angularXMotion, j.angularYMotion, j.angularZMotion};
    return std::all_of(std::begin(motions), std::end(motions), [](Motion m) { return m == Motion::Locked; });
}

// Settings not copied here, such as the anchor, drives and limits, keep the values of a newly
// added joint.
engine::ConfigurableJoint& ResetLocked(engine::ConfigurableJoint& j) {
    engine::ConfigurableJoint& joint = j.object().Add<engine::ConfigurableJoint>();
    joint.connectedBody = j.connectedBody;
    joint.axis = j.axis;
    joint.connectedAnchor = j.connectedAnchor;
    joint.enableCollision = j.enableCollision;
    joint.enablePreprocessing = j.enablePreprocessing;
    LockAll(joint);
    Retire(j);
    return joint;
}

// Copies field by field, so a setting added to the joint type must be added here too or a rebuild
// loses it. The target rotation is carried over unchanged but now counts from the pose at the
// rebuild, so callers of SetTargetRotation or SetTargetRotationLocal need to record a new start
// rotation.
engine::ConfigurableJoint& Reset(engine::ConfigurableJoint& j) {
    engine::ConfigurableJoint& joint = j.object().Add<engine::ConfigurableJoint>();
    // The automatic connected anchor first, so that the connected anchor written after it is the kept one.
    joint.autoConfigureConnectedAnchor = j.autoConfigureConnectedAnchor;
    joint.anchor = j.anchor;
    joint.connectedBody = j.connectedBody;
    joint.angularXDrive = j.angularXDrive;
    joint.angularXLimitSpring = j.angularXLimitSpring;
    joint.angularXMotion = j.angularXMotion;
    joint.angularYLimit = j.angularYLimit;
    joint.angularYMotion = j.angularYMotion;
    joint.angularYZDrive = j.angularYZDrive;
    joint.angularYZLimitSpring = j.angularYZLimitSpring;
    joint.angularZLimit = j.angularZLimit;
    joint.angularZMotion = j.angularZMotion;
    joint.axis = j.axis;
    joint.breakForce = j.breakForce;
    joint.breakTorque = j.breakTorque;
    joint.configuredInWorldSpace = j.configuredInWorldSpace;
    joint.connectedAnchor = j.connectedAnchor;
    joint.connectedMassScale = j.connectedMassScale;
    joint.enableCollision = j.enableCollision;
    joint.enablePreprocessing = j.enablePreprocessing;
    joint.highAngularXLimit = j.highAngularXLimit;
    joint.linearLimit = j.linearLimit;
    joint.linearLimitSpring = j.linearLimitSpring;
    joint.lowAngularXLimit = j.lowAngularXLimit;
    joint.massScale = j.massScale;
    joint.projectionAngle = j.projectionAngle;
    joint.projectionDistance = j.projectionDistance;
    joint.projectionMode = j.projectionMode;
    joint.rotationDriveMode = j.rotationDriveMode;
    joint.secondaryAxis = j.secondaryAxis;
    joint.slerpDrive = j.slerpDrive;
    joint.swapBodies = j.swapBodies;
    joint.targetAngularVelocity = j.targetAngularVelocity;
    joint.targetPosition = j.targetPosition;
    joint.targetRotation = j.targetRotation;
    joint.targetVelocity = j.targetVelocity;
    joint.xDrive = j.xDrive;
    joint.xMotion = j.xMotion;
    joint.yDrive = j.yDrive;
    joint.yMotion = j.yMotion;
    joint.zDrive = j.zDrive;
    joint.zMotion = j.zMotion;
    // Comes last, so that the settings are read from the old joint before it is disabled and
    // handed over for destruction.
    Retire(j);
    return joint;
}

}  // namespace Gadrin
