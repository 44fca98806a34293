// Building the Box2D joints of the Joint2D components: a hinge is a revolute joint, a spring a distance
// joint that is soft between its lengths (or rigid at a frequency of 0). The own body is Box2D's body A.

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics2d/detail/world2d.h"
#include "engine/scene/scene_object.h"

namespace engine::detail {

namespace {

constexpr float kLeastDistance = 0.005f;
/// A spring stretches this far at most.
constexpr float kLongest = 1e6f;

void WakeBoth(b2Joint& joint) {
    joint.GetBodyA()->SetAwake(true);
    joint.GetBodyB()->SetAwake(true);
}

void TuneSpring(const SpringJoint2D& spring, b2DistanceJoint& joint) {
    float stiffness = 0, damping = 0;
    if (spring.frequency() > 0)
        b2LinearStiffness(stiffness, damping, spring.frequency(), std::max(spring.dampingRatio(), 0.0f),
                          joint.GetBodyA(), joint.GetBodyB());
    joint.SetStiffness(stiffness);
    joint.SetDamping(damping);
}

}  // namespace

void World2D::DestroyJoint(JointRecord2D& record) {
    if (record.native == nullptr) return;
    _world->DestroyJoint(record.native);
    record.native = nullptr;
}

void World2D::RebuildJoint(JointRecord2D& record, bool stepping) {
    DestroyJoint(record);
    record.dirty = false;
    Joint2D& joint = *record.joint;
    auto complain = [&](std::string_view why) {
        if (!stepping || record.warned) return;
        record.warned = true;
        Log::Warning("{}: its 2D joint {}, so it holds nothing", joint.object().name, why);
    };
    Rigidbody2D* own = joint.attachedRigidbody();
    if (own == nullptr) return complain("has no Rigidbody2D on its object");
    BodyRecord2D* a = own->_record;
    if (a == nullptr) return;  // built when its body is simulated again
    b2Body* b = _ground;
    const Transform* connectedFrame = nullptr;
    if (joint._connectedBody.handle() != Handle{}) {
        Rigidbody2D* connected = joint._connectedBody.get();
        if (connected == nullptr || connected->_record == nullptr) return;  // built when it comes back
        if (connected->_record == a) return complain("is connected to its own body");
        b = connected->_record->body;
        connectedFrame = &connected->transform();
    }
    const Transform& ownFrame = own->transform();
    b2Vec2 anchorA = InFrame(ownFrame, ownFrame.TransformPoint(joint._anchor));
    b2Vec2 anchorB = connectedFrame != nullptr
                         ? InFrame(*connectedFrame, connectedFrame->TransformPoint(joint._connectedAnchor))
                         : ToBox2D(joint._connectedAnchor);
    if (!anchorA.IsValid() || !anchorB.IsValid())
        return complain("has an anchor that is not a finite number");

    if (const auto* hinge = dynamic_cast<const HingeJoint2D*>(&joint)) {
        b2RevoluteJointDef def;
        def.bodyA = a->body;
        def.bodyB = b;
        def.localAnchorA = anchorA;
        def.localAnchorB = anchorB;
        // Measured from how the bodies stood when they were joined, within half a turn of now.
        def.referenceAngle =
            NearestTurn(hinge->_referenceAngle * Mathf::Deg2Rad, b->GetAngle() - a->body->GetAngle());
        def.collideConnected = joint._enableCollision;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
        record.native = _world->CreateJoint(&def);
    } else if (const auto* spring = dynamic_cast<const SpringJoint2D*>(&joint)) {
        b2DistanceJointDef def;
        def.bodyA = a->body;
        def.bodyB = b;
        def.localAnchorA = anchorA;
        def.localAnchorB = anchorB;
        def.length = std::max(spring->_distance, kLeastDistance);
        def.collideConnected = joint._enableCollision;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
        record.native = _world->CreateJoint(&def);
    }
    if (record.native != nullptr) TuneJoint(record);
}

void World2D::TuneJoint(JointRecord2D& record) {
    b2Joint& native = *record.native;
    if (const auto* hinge = dynamic_cast<const HingeJoint2D*>(record.joint)) {
        auto& revolute = static_cast<b2RevoluteJoint&>(native);
        // Box2D needs the lower limit first; a flipped pair holds the same range.
        float lower = std::min(hinge->_limits.min, hinge->_limits.max) * Mathf::Deg2Rad;
        float upper = std::max(hinge->_limits.min, hinge->_limits.max) * Mathf::Deg2Rad;
        revolute.SetLimits(lower, upper);
        revolute.EnableLimit(hinge->_useLimits);
        revolute.SetMotorSpeed(hinge->_motor.motorSpeed * Mathf::Deg2Rad);
        revolute.SetMaxMotorTorque(std::max(hinge->_motor.maxMotorTorque, 0.0f));
        revolute.EnableMotor(hinge->_useMotor);
    } else if (const auto* spring = dynamic_cast<const SpringJoint2D*>(record.joint)) {
        auto& distance = static_cast<b2DistanceJoint&>(native);
        float length = distance.SetLength(std::max(spring->_distance, kLeastDistance));
        // Soft, the spring acts between the lengths; rigid, they are one.
        distance.SetMaxLength(kLongest);
        distance.SetMinLength(spring->frequency() > 0 ? 0 : length);
        distance.SetMaxLength(spring->frequency() > 0 ? kLongest : length);
        TuneSpring(*spring, distance);
    }
    WakeBoth(native);
}

void World2D::TuneSprings() {
    // The stiffness follows the bodies' masses, which may have changed since the spring was built.
    for (auto& record : _joints) {
        if (record->native == nullptr) continue;
        if (const auto* spring = dynamic_cast<const SpringJoint2D*>(record->joint))
            TuneSpring(*spring, static_cast<b2DistanceJoint&>(*record->native));
    }
}

}  // namespace engine::detail
