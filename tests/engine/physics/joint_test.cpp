/*
 * Hangs balls on hinge and configurable joints, runs fixed steps and measures what the joints
 * allow: angles, speeds, distances and resting heights. A joint without a connected body holds its
 * ball to the world, otherwise to the other body. Most settings are made while the scene is built;
 * the motor is also changed between steps. Joints can disappear, by Destroy or by breaking, and
 * their Ref then tests false while the body lives on, so the tests take a Ref to the body
 * beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/configurable_joint.h"
#include "engine/physics/hinge_joint.h"
#include "physics_fixture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

/// A ball on a hinge to the world whose pivot lies one unit to its left, turning about z: gravity swings it.
HingeJoint& Pendulum(Scene& scene, std::string name) {
    SceneObject& ball = MakeBall(scene, std::move(name), {0, 5, 0}, 0.25f);
    auto& hinge = ball.Add<HingeJoint>();
    // The anchor is in the ball's own space: with the ball at {0, 5, 0} the pivot is at {-1, 5,
    // 0}.
    hinge.anchor = {-1, 0, 0};
    // About +z a positive angle lifts a ball that lies to the right of its pivot, so gravity
    // drives the angle negative.
    hinge.axis = Vector3::forward();
    return hinge;
}

}  // namespace

TEST_F(PhysicsTest, AHingeSwingsAboutItsPivotAndHoldsItsLimits) {
    Ref<HingeJoint> free, limited, flipped;
    Harness game(
        [&](Scene& scene) {
            free = Pendulum(scene, "free");
            limited = Pendulum(scene, "limited");
            // Moved after its hinge was added. The pivot expected below is {9, 5, 0}, the new
            // place plus the anchor, so the hinge must not hold on to the place where it was
            // added.
            limited->transform().position({10, 5, 0});
            limited->useLimits = true;
            limited->limits = {-30, 20, 0};
            flipped = Pendulum(scene, "flipped");
            flipped->transform().position({20, 5, 0});
            flipped->useLimits = true;
            flipped->limits = {20, -30, 0};  // the other way round: the same range
        },
        PhysicsModules());

    // Both start at the hinge's starting angle of 0 and keep the extremes of all steps, so a brief
    // overshoot or a bounce is caught too.
    float lowest = 0, highest = 0;
    for (int i = 0; i < 150; ++i) {
        game.Step(1, kStep);
        lowest = std::min(lowest, limited->angle());
        highest = std::max(highest, limited->angle());
        EXPECT_NEAR(flipped->angle(), limited->angle(), 1e-3f) << "step " << i;
        Vector3 pivot = {9, 5, 0};
        // The arm from pivot to ball is one unit long and must stay so in every step, not just at
        // the end.
        EXPECT_NEAR(Vector3::Distance(limited->transform().position(), pivot), 1, 0.02f) << "step " << i;
    }
    // Gravity turns it the negative way onto the low limit. A limit acts once it is passed, so the step that
    // reaches it may overshoot by that step's turn (here about 3 degrees); after that it holds.
    EXPECT_GE(lowest, -34.0f);
    EXPECT_LE(highest, 20.5f);
    for (int i = 0; i < 10; ++i) {
        game.Step(1, kStep);
        EXPECT_NEAR(limited->angle(), -30, 0.5f);
    }
    Vector3 ball = limited->transform().position();
    // At -30 degrees the ball hangs sin(30) = 0.5 below the pivot, near y = 4.5; the check asks
    // only for less than 4.7.
    EXPECT_LT(ball.y, 5 - 0.3f) << "it hangs on the limit, below its start";
    EXPECT_NEAR(Vector3::Distance(free->transform().position(), {-1, 5, 0}), 1, 0.02f);
    // This reads a ball in mid-swing after 160 steps. A free swing also rises again towards its
    // starting height, so another number of steps could catch it higher up.
    EXPECT_LT(free->transform().position().y, 4.5f) << "without limits it swings far below the pivot";
}

TEST_F(PhysicsTest, AHingeMotorTurnsItsBodyAtTheTargetSpeed) {
    Ref<HingeJoint> hinge;
    Harness game(
        [&](Scene& scene) {
            hinge = Pendulum(scene, "wheel");
            // Without gravity there is no weight on the arm that would speed up or slow down the
            // turn.
            hinge->GetComponent<Rigidbody>()->useGravity = false;
            hinge->useMotor = true;
            hinge->motor = {90, 100, false};
        },
        PhysicsModules());
    game.Step(50, kStep);
    EXPECT_NEAR(hinge->velocity(), 90, 1);
    // The hinge reports degrees a second, the body radians: 90 degrees are about 1.571. The turn
    // shows in z because that is the hinge's axis.
    EXPECT_NEAR(hinge->GetComponent<Rigidbody>()->angularVelocity().z, 90 * Mathf::Deg2Rad, 0.02f);

    // A free-spinning motor does not brake a body that turns faster than it drives.
    hinge->motor.freeSpin = true;
    // The target falls far below the present 90. A motor that brakes would pull the speed towards
    // 10; this one has to leave it above 80.
    hinge->motor.targetVelocity = 10;
    game.Step(10, kStep);
    EXPECT_GT(hinge->velocity(), 80);
}

TEST_F(PhysicsTest, ALockedJointHoldsItsBodyStillAndLetsGoWhenDestroyed) {
    Ref<ConfigurableJoint> toWorld, toBody;
    Ref<Rigidbody> carrier;
    Harness game(
        [&](Scene& scene) {
            SceneObject& held = MakeBall(scene, "held", {0, 5, 0});
            // A turned start shows that the lock keeps the pose the body began with and does not
            // pull it to zero rotation.
            held.transform().rotation(Quaternion::Euler(0, 30, 0));
            toWorld = held.Add<ConfigurableJoint>();
            toWorld->anchor = {0.5f, 0.5f, 0};
            carrier = MakeBall(scene, "carrier", {5, 5, 0}).GetComponent<Rigidbody>();
            SceneObject& rider = MakeBall(scene, "rider", {6, 6, 0});
            toBody = rider.Add<ConfigurableJoint>();
            toBody->connectedBody = carrier;
            for (ConfigurableJoint* joint : {toWorld.get(), toBody.get()}) {
                // All six motions are locked, three linear and three angular, so nothing is left
                // free between the two sides.
                joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
                joint->angularXMotion = joint->angularYMotion = joint->angularZMotion =
                    ConfigurableJointMotion::Locked;
            }
        },
        PhysicsModules());

    // Sets the pair spinning as it falls, so that the rider has to follow a turn as well as a
    // drop.
    carrier->AddTorque({0, 0, 0.2f}, ForceMode::Impulse);
    game.Step(100, kStep);
    ExpectNear(toWorld->transform().position(), {0, 5, 0}, 0.01f);
    EXPECT_LT(Quaternion::Angle(toWorld->transform().rotation(), Quaternion::Euler(0, 30, 0)), 0.5f);
    EXPECT_LT(carrier->position().y, 0) << "the pair falls freely";
    Ref<Rigidbody> rider = toBody->GetComponent<Rigidbody>();
    // Undoes the carrier's rotation, so the offset is measured in the carrier's frame. There it
    // stays at the initial {6, 6, 0} - {5, 5, 0} = {1, 1, 0} however far the pair has turned.
    Vector3 offset = Quaternion::Inverse(carrier->rotation()) * (rider->position() - carrier->position());
    ExpectNear(offset, {1, 1, 0}, 0.02f);
    EXPECT_LT(Quaternion::Angle(carrier->rotation(), rider->rotation()), 0.5f)
        << "the rider turns with the carrier";

    Ref<Rigidbody> held = toWorld->GetComponent<Rigidbody>();
    // Only the joint component is destroyed. The Ref to the body was taken first, since it can't
    // be reached through the joint afterwards.
    game.scene().Destroy(*toWorld);
    game.Step(25, kStep);
    EXPECT_FALSE(toWorld);
    // 25 steps are half a second of fall, about 1.2 units down from y = 5.
    EXPECT_LT(held->position().y, 4) << "without its joint it falls";
}

TEST_F(PhysicsTest, AJointThatNeedsMoreThanItsBreakForceIsDestroyed) {
    // A ball of mass 1 held against gravity needs about 9.8 newtons; the weak joint gives way, the strong
    // one holds.
    Ref<ConfigurableJoint> weak, strong;
    Harness game(
        [&](Scene& scene) {
            weak = MakeBall(scene, "weak", {0, 5, 0}).Add<ConfigurableJoint>();
            strong = MakeBall(scene, "strong", {5, 5, 0}).Add<ConfigurableJoint>();
            weak->breakForce = 2;
            strong->breakForce = 50;
            // Only the linear motions are locked here; the test is about the weight the joint
            // carries, not about turning.
            for (ConfigurableJoint* joint : {weak.get(), strong.get()})
                joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
        },
        PhysicsModules());
    // Taken while the weak joint still exists: once it breaks, its Ref is empty, but the ball goes
    // on falling.
    Ref<Rigidbody> fell = weak->GetComponent<Rigidbody>();
    game.Step(50, kStep);
    EXPECT_FALSE(weak);
    EXPECT_LT(fell->position().y, 3);
    // An assertion, because the next line reaches through this Ref.
    ASSERT_TRUE(strong);
    EXPECT_NEAR(strong->transform().position().y, 5, 0.01f);
}

TEST_F(PhysicsTest, ADriveSpringPullsTheBodyToItsTargetPosition) {
    Ref<ConfigurableJoint> joint;
    Harness game(
        [&](Scene& scene) {
            joint = MakeBall(scene, "driven", {0, 5, 0}).Add<ConfigurableJoint>();
            joint->GetComponent<Rigidbody>()->useGravity = false;
            joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
            joint->xDrive = {30, 6, 1e6f};
            // Counted from where the ball starts: {0, 5, 0} plus {2, 0, 0} is the {2, 5, 0}
            // expected below. The y and z motions are locked, so x is the only way to go.
            joint->targetPosition = {2, 0, 0};
        },
        PhysicsModules());
    game.Step(200, kStep);
    ExpectNear(joint->transform().position(), {2, 5, 0}, 0.02f);
}

TEST_F(PhysicsTest, ASoftLinearLimitGivesLikeASpringWhereAHardOneStops) {
    // Two balls hang on joints free to drop half a unit; the soft one's limit gives under its weight.
    Ref<ConfigurableJoint> hard, soft;
    Harness game(
        [&](Scene& scene) {
            hard = MakeBall(scene, "hard", {0, 5, 0}).Add<ConfigurableJoint>();
            soft = MakeBall(scene, "soft", {5, 5, 0}).Add<ConfigurableJoint>();
            for (ConfigurableJoint* joint : {hard.get(), soft.get()}) {
                joint->xMotion = joint->zMotion = ConfigurableJointMotion::Locked;
                joint->yMotion = ConfigurableJointMotion::Limited;
                // The limit is a distance from the start, so the hard ball stops at 5 - 0.5 = 4.5.
                joint->linearLimit.limit = 0.5f;
            }
            soft->linearLimitSpring = {20, 4};
        },
        PhysicsModules());
    // Three seconds, so that the soft ball has stopped bobbing before its height is read.
    game.Step(150, kStep);
    const float hardY = hard->transform().position().y, softY = soft->transform().position().y;
    EXPECT_NEAR(hardY, 4.5f, 0.02f);
    EXPECT_LT(softY, hardY - 0.1f) << "the soft limit sags";
    // With mass 1 the weight is 9.81 and the spring 20, which lets it sag 0.49 past the limit, to
    // about y = 4.01.
    EXPECT_NEAR(softY, 4.5f - 9.81f / 20, 0.05f) << "by weight / spring";
}
