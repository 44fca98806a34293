#include "utility/extensions/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "utility/extensions/angle.h"
#include "utility/extensions/vector.h"

namespace Gadrin {

namespace {

constexpr float kDefaultMinSlice = 0.2f;

engine::Vector3 Delta(engine::Vector3 from, engine::Vector3 to) {
    return {engine::Mathf::DeltaAngle(from.x, to.x), engine::Mathf::DeltaAngle(from.y, to.y),
            engine::Mathf::DeltaAngle(from.z, to.z)};
}

void PushForce(engine::Rigidbody2D& body, engine::Vector2 from, engine::Vector2 target, float gainConstant,
               bool distanceMultipiller) {
    const engine::Vector2 dir = (target - from).normalized();
    const float k = distanceMultipiller ? engine::Vector2::Distance(body.position(), target) : 1.0f;
    body.AddForceAtPosition(dir * (body.mass() * gainConstant * k), body.worldCenterOfMass());
}

void NegateLimits(engine::HingeJoint2D& hinge) {
    if (hinge.useLimits()) SetLimits(hinge, -hinge.limits().min, -hinge.limits().max, true);
}

}  // namespace

void MoveWithOffset(engine::Rigidbody2D& target, engine::Vector3 targetPosition, engine::Vector3 offset) {
    const engine::Vector3 p = target.transform().position();
    target.MovePosition({targetPosition.x + p.x - offset.x, targetPosition.y + p.y - offset.y});
}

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

void JoinAnchors(engine::HingeJoint2D& hinge) {
    const engine::Vector3 p = hinge.transform().TransformPoint({hinge.anchor().x, hinge.anchor().y, 0});
    engine::Rigidbody2D* connected = hinge.connectedBody();
    hinge.connectedAnchor(connected ? engine::Vector2(connected->transform().InverseTransformPoint(p))
                                    : engine::Vector2(p));
}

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

void SetLimits(engine::HingeJoint2D& hinge, float min, float max, bool useLimits) {
    hinge.limits({min, max});
    hinge.useLimits(useLimits);
}

void SetMotor(engine::HingeJoint2D& hinge, float torque, float speed, bool useMotor) {
    hinge.motor({speed, torque});
    hinge.useMotor(useMotor);
}

engine::Vector3 GetWorldAnchor(const engine::HingeJoint2D& hinge) {
    const engine::Vector3 p = hinge.transform().TransformPoint({hinge.anchor().x, hinge.anchor().y, 0});
    return {p.x, p.y, hinge.transform().position().z};
}

engine::HingeJoint2D& Reset(engine::HingeJoint2D& h) {
    if (!h.useLimits()) return h;
    const engine::JointAngleLimits2D limits = h.limits();
    engine::Transform& transform = h.transform();
    const float a = To180(transform.localEulerAngles().z);
    transform.localEulerAngles({0, 0, 0});
    const engine::JointMotor2D motor = h.motor();
    const bool useMotor = h.useMotor();
    const engine::Vector2 anchor = h.anchor(), connectedAnchor = h.connectedAnchor();
    engine::Rigidbody2D* connected = h.connectedBody();
    engine::SceneObject& object = h.object();
    engine::Destroy(h);

    engine::HingeJoint2D& hinge = object.Add<engine::HingeJoint2D>();
    hinge.motor(motor);
    SetLimits(hinge, limits.min - a, limits.max - a, true);
    hinge.connectedBody(connected);
    hinge.connectedAnchor(connectedAnchor);
    hinge.anchor(anchor);
    hinge.useMotor(useMotor);
    hinge.useLimits(true);
    transform.localEulerAngles({0, 0, a});
    return hinge;
}

engine::HingeJoint2D& AddHingeJoint(engine::SceneObject& body, engine::Vector2 point,
                                    engine::Rigidbody2D* target, bool enableLimits) {
    engine::HingeJoint2D& hinge = body.Add<engine::HingeJoint2D>();
    hinge.anchor(body.transform().InverseTransformPoint({point.x, point.y, 0}));
    hinge.connectedBody(target);
    JoinAnchors(hinge);
    SetLimits(hinge, 0, 0, enableLimits);
    return hinge;
}

engine::HingeJoint2D& AddHingeJoint(engine::SceneObject& body, engine::Vector2 point, bool enableLimits) {
    return AddHingeJoint(body, point, nullptr, enableLimits);
}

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
    if (hinge.connectedBody() == nullptr) JoinAnchors(hinge);
}

void Flip(engine::PolygonCollider2D& collider, engine::Vector2 direction) {
    std::vector<engine::Vector2> points = collider.points();
    collider.points(Gadrin::Flip(points, direction));
}

bool Slice(engine::BoxCollider2D& box, engine::Vector3 point, engine::Vector2& sliceSize,
           engine::Vector2& sliceOffset, bool sliceX, float minSize) {
    const engine::Vector3 q = box.transform().InverseTransformPoint(box.bounds().ClosestPoint(point));
    const int axis = sliceX ? 0 : 1;
    const engine::Vector2 size = box.size(), offset = box.offset();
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
    return Slice(box, point, sliceSize, sliceOffset, box.size().x > box.size().y, kDefaultMinSlice);
}

}  // namespace Gadrin
