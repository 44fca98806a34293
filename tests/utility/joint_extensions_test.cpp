// The configurable-joint extensions, in the simulation: locking holds a body, a rebuilt joint keeps its
// settings, and a target rotation set through them turns the body there.

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/collider.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "support/log_capture.h"
#include "utility/extensions/physics.h"

using namespace engine;
using velmora::testing::Harness;

namespace {

// At 0.02 a step, the counts below read as time: 10 steps are 0.2 seconds, 50 are one second and
// 250 are five.
constexpr double kStep = 0.02;

/// A ball five units up with a configurable joint to the world; the joint is all free.
Harness Boot(Ref<ConfigurableJoint>& joint, bool gravity = true) {
    // The scene lambda captures joint by reference and fills it while the scene is built, so the
    // caller's Ref is ready as soon as Boot returns.
    return Harness(
        [&](Scene& scene) {
            SceneObject& ball = scene.CreateObject("ball");
            ball.transform().position({0, 5, 0});
            ball.Add<SphereCollider>().radius(0.5f);
            ball.Add<Rigidbody>().useGravity = gravity;
            joint = ball.Add<ConfigurableJoint>();
        },
        {[] { return std::make_unique<PhysicsModule>(); }}, 1);
}

}  // namespace

TEST(JointExtensions, ALockedJointHoldsItsBodyWhereTheLockFoundIt) {
    Ref<ConfigurableJoint> joint;
    Harness game = Boot(joint);
    EXPECT_FALSE(Gadrin::IsLocked(*joint));
    game.Step(10, kStep);
    // Under a gravity of 9.81, 0.2 seconds of free fall cover about 0.2 units, which puts the ball
    // near 4.8 and so under the 4.9 limit.
    const float fallen = joint->transform().position().y;
    EXPECT_LT(fallen, 4.9f) << "all free, it falls";

    Gadrin::LockAll(*joint);
    EXPECT_TRUE(Gadrin::IsLocked(*joint));
    // One motion that is merely Limited is enough for IsLocked to say no: a limit still lets the
    // body move.
    joint->angularZMotion = ConfigurableJointMotion::Limited;
    EXPECT_FALSE(Gadrin::IsLocked(*joint));
    // Releasing every motion first means that the lock seen on the rebuilt joint can only come
    // from ResetLocked, not from a state copied from the old one.
    Gadrin::UnlockAll(*joint);
    EXPECT_FALSE(Gadrin::IsLocked(*joint));

    // Rebuilt locked where it stands now, and the old joint gone.
    joint->enableCollision = true;
    // The ball is still falling here, at about 2 units a second under ordinary gravity, so the new
    // joint has to stop a moving body and not just keep a resting one.
    Ref<ConfigurableJoint> locked = Gadrin::ResetLocked(*joint);
    EXPECT_TRUE(Gadrin::IsLocked(*locked));
    EXPECT_TRUE(locked->enableCollision);
    Ref<Rigidbody> body = locked->GetComponent<Rigidbody>();
    // Taken before any further step, so the distance measured below is the whole drift since the
    // rebuild, including what the fall's remaining speed could cause.
    const Vector3 held = body->position();
    game.Step(50, kStep);
    // A Ref turns false once its component is destroyed. The check stands after the steps because
    // the old joint outlives the rebuild and goes during stepping.
    EXPECT_FALSE(joint) << "the old joint is destroyed";
    // Two joints on one body would both constrain it, so the count is checked as well as the old
    // reference.
    EXPECT_EQ(locked->object().GetComponents<ConfigurableJoint>().size(), 1u);
    EXPECT_LT(Vector3::Distance(body->position(), held), 0.02f);
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
}

TEST(JointExtensions, ResetBuildsANewJointWithEverySetting) {
    Ref<ConfigurableJoint> joint;
    Harness game = Boot(joint);
    // A plain reference to the old joint, good only while that joint exists: every read through j
    // has to come before the step at the end of the test.
    ConfigurableJoint& j = *joint;
    j.autoConfigureConnectedAnchor = false;
    j.anchor = {0.1f, 0.2f, 0.3f};
    j.connectedAnchor = {1, 2, 3};
    j.axis = Vector3::up();
    j.secondaryAxis = Vector3::forward();
    j.xMotion = ConfigurableJointMotion::Limited;
    j.angularYMotion = ConfigurableJointMotion::Locked;
    // Neighbouring settings of the same kind get different numbers, such as 15 and 25 for the y
    // and z angular limits or 5, 6 and 7 for the linear drives, so a copy that mixed two of them
    // up would fail its comparison. A setting added to the joint needs a line here and a matching
    // one after Reset.
    j.linearLimit = {0.5f, 0.2f};
    j.linearLimitSpring = {10, 1};
    j.lowAngularXLimit = {-20, 0};
    j.highAngularXLimit = {30, 0};
    j.angularXLimitSpring = {3, 0.5f};
    j.angularYLimit = {15, 0};
    j.angularZLimit = {25, 0};
    j.angularYZLimitSpring = {4, 0.25f};
    j.targetPosition = {0, 1, 0};
    j.targetVelocity = {1, 0, 0};
    j.xDrive = {5, 1, 100};
    j.yDrive = {6, 2, 200};
    j.zDrive = {7, 3, 300};
    j.targetRotation = Quaternion::Euler(0, 10, 0);
    j.targetAngularVelocity = {0, 1, 0};
    j.rotationDriveMode = RotationDriveMode::Slerp;
    j.angularXDrive = {8, 1, 10};
    j.angularYZDrive = {9, 1, 10};
    j.slerpDrive = {11, 1, 10};
    j.configuredInWorldSpace = true;
    j.swapBodies = true;
    j.projectionMode = JointProjectionMode::PositionAndRotation;
    j.projectionDistance = 0.3f;
    j.projectionAngle = 45;
    j.breakForce = 1000;
    j.breakTorque = 2000;
    j.enableCollision = true;
    j.enablePreprocessing = false;
    j.massScale = 2;
    j.connectedMassScale = 3;

    ConfigurableJoint& n = Gadrin::Reset(j);
    // Fatal on purpose: if Reset handed back the same joint, every comparison below would set a
    // value against itself and pass.
    ASSERT_NE(&n, &j);
    EXPECT_FALSE(n.autoConfigureConnectedAnchor);
    EXPECT_EQ(n.anchor, j.anchor);
    EXPECT_EQ(n.connectedAnchor, j.connectedAnchor);
    EXPECT_EQ(n.axis, j.axis);
    EXPECT_EQ(n.secondaryAxis, j.secondaryAxis);
    EXPECT_EQ(n.xMotion, j.xMotion);
    EXPECT_EQ(n.angularYMotion, j.angularYMotion);
    EXPECT_EQ(n.linearLimit, j.linearLimit);
    EXPECT_EQ(n.linearLimitSpring, j.linearLimitSpring);
    EXPECT_EQ(n.lowAngularXLimit, j.lowAngularXLimit);
    EXPECT_EQ(n.highAngularXLimit, j.highAngularXLimit);
    EXPECT_EQ(n.angularXLimitSpring, j.angularXLimitSpring);
    EXPECT_EQ(n.angularYLimit, j.angularYLimit);
    EXPECT_EQ(n.angularZLimit, j.angularZLimit);
    EXPECT_EQ(n.angularYZLimitSpring, j.angularYZLimitSpring);
    EXPECT_EQ(n.targetPosition, j.targetPosition);
    EXPECT_EQ(n.targetVelocity, j.targetVelocity);
    EXPECT_EQ(n.xDrive, j.xDrive);
    EXPECT_EQ(n.yDrive, j.yDrive);
    EXPECT_EQ(n.zDrive, j.zDrive);
    EXPECT_EQ(n.targetRotation, j.targetRotation);
    EXPECT_EQ(n.targetAngularVelocity, j.targetAngularVelocity);
    EXPECT_EQ(n.rotationDriveMode, j.rotationDriveMode);
    EXPECT_EQ(n.angularXDrive, j.angularXDrive);
    EXPECT_EQ(n.angularYZDrive, j.angularYZDrive);
    EXPECT_EQ(n.slerpDrive, j.slerpDrive);
    EXPECT_TRUE(n.configuredInWorldSpace);
    EXPECT_TRUE(n.swapBodies);
    EXPECT_EQ(n.projectionMode, j.projectionMode);
    EXPECT_EQ(n.projectionDistance, j.projectionDistance);
    EXPECT_EQ(n.projectionAngle, j.projectionAngle);
    EXPECT_EQ(n.breakForce, j.breakForce);
    EXPECT_EQ(n.breakTorque, j.breakTorque);
    EXPECT_TRUE(n.enableCollision);
    EXPECT_FALSE(n.enablePreprocessing);
    EXPECT_EQ(n.massScale, j.massScale);
    EXPECT_EQ(n.connectedMassScale, j.connectedMassScale);
    // The old joint is switched off at once but still exists, which is what let the comparisons
    // above read it.
    EXPECT_FALSE(j.enabled()) << "the old joint takes no further step";
    // One step is enough for the pending destruction to take effect; j dangles from here on, and
    // only the Ref may be asked.
    game.Step(1, kStep);
    EXPECT_FALSE(joint);
}

TEST(JointExtensions, ATargetRotationTurnsTheBodyToIt) {
    // Held in place, free to turn, with springs on every turn: the body comes to rest at the target.
    struct Case {
        // target holds Euler angles in degrees; they become a quaternion only inside the loop.
        Vector3 axis, secondaryAxis, target;
        RotationDriveMode mode;
    };
    // The first two cases turn about a single axis with the joint's frame equal to the world's.
    // The third uses another frame and the slerp drive, and the last combines a slanted axis with
    // a turn about all three, where a wrong conversion between frames would show. In each case the
    // two axes are perpendicular.
    const Case cases[] = {
        {Vector3::right(), Vector3::up(), {0, 0, 40}, RotationDriveMode::XYAndZ},
        {Vector3::right(), Vector3::up(), {30, 0, 0}, RotationDriveMode::XYAndZ},
        {Vector3::forward(), Vector3::right(), {0, 35, 0}, RotationDriveMode::Slerp},
        {Vector3(1, 1, 0).normalized(), Vector3::forward(), {20, -30, 10}, RotationDriveMode::XYAndZ},
    };
    for (const Case& c : cases) {
        Ref<ConfigurableJoint> joint;
        Harness game = Boot(joint, false);
        // Only the three linear motions are locked; the angular ones stay free as Boot left them,
        // or the drives could not turn the body.
        joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
        joint->axis = c.axis;
        joint->secondaryAxis = c.secondaryAxis;
        joint->rotationDriveMode = c.mode;
        // All three angular drives get the same values, so whichever of them the case's mode uses
        // has a spring to pull with and damping to settle it.
        joint->angularXDrive = joint->angularYZDrive = joint->slerpDrive = {40, 4, 1e6f};
        const Quaternion target = Quaternion::Euler(c.target);
        // The identity is the body's rotation at the start, as Boot creates the ball unturned; the
        // target is measured from there.
        Gadrin::SetTargetRotationLocal(*joint, target, Quaternion::identity());
        // Five seconds let the damped springs come to rest, since the check is on the final
        // rotation and not on the way to it.
        game.Step(250, kStep);
        Ref<Rigidbody> body = joint->GetComponent<Rigidbody>();
        EXPECT_LT(Quaternion::Angle(body->rotation(), target), 1.5f)
            << c.target.x << " " << c.target.y << " " << c.target.z;
        EXPECT_LT(Vector3::Distance(body->position(), {0, 5, 0}), 0.01f);
    }
}

TEST(JointExtensions, FromATurnedStartTheTargetIsTakenOnTheSideOfItsSpace) {
    // With the axis along x and the secondary axis along y the joint's frame is the world's, so the target
    // rotation is the start and the inverted target multiplied in the order of the space: turns that do not
    // commute tell the two orders apart.
    Ref<ConfigurableJoint> joint;
    // No step is taken in this test: it reads the targetRotation that is computed, not the body's
    // motion.
    Harness game = Boot(joint);
    joint->axis = Vector3::right();
    joint->secondaryAxis = Vector3::up();
    const Quaternion start = Quaternion::Euler(0, 90, 0), target = Quaternion::Euler(40, 0, 0);
    const Quaternion world = start * Quaternion::Inverse(target), self = Quaternion::Inverse(target) * start;
    // Guards the test itself. These two products lie about 56 degrees apart, far beyond the
    // tolerance of 0.01 below, so neither order can pass for the other.
    ASSERT_GT(Quaternion::Angle(world, self), 10);

    Gadrin::SetTargetRotationInternal(*joint, target, start, Space::World);
    EXPECT_LT(Quaternion::Angle(joint->targetRotation, world), 1e-2f);
    // Called on the same joint again, it replaces the earlier target rather than adding to it.
    Gadrin::SetTargetRotationInternal(*joint, target, start, Space::Self);
    EXPECT_LT(Quaternion::Angle(joint->targetRotation, self), 1e-2f);

    // A turned frame is taken out on both sides: W⁻¹ × M × W, W looking along axis × secondary axis.
    joint->axis = Vector3::forward();
    joint->secondaryAxis = Vector3::right();
    // Forward × right is up, so the frame looks along up, with the secondary axis, right, as its
    // upward direction.
    const Quaternion frame = Quaternion::LookRotation(Vector3::up(), Vector3::right());
    Gadrin::SetTargetRotationInternal(*joint, target, start, Space::World);
    EXPECT_LT(Quaternion::Angle(joint->targetRotation, Quaternion::Inverse(frame) * world * frame), 1e-2f);
}

TEST(JointExtensions, TheTargetRotationMembersSayWhenTheJointIsOfTheOtherSpace) {
    Ref<ConfigurableJoint> joint;
    Harness game = Boot(joint);
    // Created after the boot, so the counts cover only what the calls below log.
    velmora::testing::LogCapture log;
    const Quaternion turn = Quaternion::Euler(0, 0, 40);
    Gadrin::SetTargetRotationLocal(*joint, turn, Quaternion::identity());
    const Quaternion local = joint->targetRotation;
    Gadrin::SetTargetRotation(*joint, turn, Quaternion::identity());
    // The count covers both calls so far, so it also shows that SetTargetRotationLocal logged
    // nothing on a joint in local space.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "SetTargetRotation must be used with joints that are configured in "
                             "world space. For local space joints, use SetTargetRotationLocal."));
    joint->configuredInWorldSpace = true;
    // With an identity start, both multiplication orders give the same rotation, so the value kept
    // in local serves for the comparison in either space.
    Gadrin::SetTargetRotationLocal(*joint, turn, Quaternion::identity());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "SetTargetRotationLocal should not be used with joints that are "
                             "configured in world space. For world space joints, use "
                             "SetTargetRotation."));
    EXPECT_EQ(joint->targetRotation, local) << "set all the same";
}
