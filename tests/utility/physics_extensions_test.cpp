/*
 * Checks the 2D helpers for hinges, colliders and torques against a running physics module. The
 * hinge and collider tests share the scene that Boot2D lays out, and their expected numbers follow
 * from the door's position and box size there, so a change to that layout changes them. Each test
 * boots its own harness, which keeps joints and cuts out of the next test. Where a result shows
 * only in motion or after clean-up, the test calls Step before it looks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics2d/physics2d_module.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "utility/extensions/physics.h"

using engine::Vector2;
using velmora::testing::Harness;

namespace {

// The door's box is 4 wide and centred on x = 2, so it spans world x from 0 to 4; the slice and
// anchor numbers below rest on that.
Harness Boot2D() {
    return Harness(
        [](engine::Scene& scene) {
            engine::SceneObject& door = scene.CreateObject("door");
            door.transform().position(engine::Vector3(2, 0, 0));
            door.Add<engine::BoxCollider2D>().size({4, 1});
            door.Add<engine::Rigidbody2D>();
            scene.CreateObject("outline").Add<engine::PolygonCollider2D>();
        },
        {[] { return std::make_unique<engine::Physics2DModule>(); }});
}

}  // namespace

TEST(HingeExtensions, FlipNegatesEachLimitInPlace) {
    Harness game = Boot2D();
    engine::SceneObject& door = *game.scene().Find("door");
    // The point is given in world space: (1, 0) less the door's position (2, 0) gives the local
    // anchor (-1, 0), while the connected anchor keeps the world value.
    engine::HingeJoint2D& hinge = Gadrin::AddHingeJoint(door, {1, 0}, false);
    EXPECT_FALSE(hinge.useLimits());
    EXPECT_EQ(hinge.limits().min, 0);
    EXPECT_EQ(hinge.anchor(), Vector2(-1, 0));
    EXPECT_EQ(hinge.connectedAnchor(), Vector2(1, 0));
    EXPECT_EQ(Gadrin::GetWorldAnchor(hinge), engine::Vector3(1, 0, 0));

    // Flipping negates min and max where they stand and does not swap them, so -30..60 becomes
    // 30..-60 with min above max.
    Gadrin::SetLimits(hinge, -30, 60, true);
    Gadrin::Flip(hinge, Vector2(0, 1));
    EXPECT_EQ(hinge.limits().min, 30);
    EXPECT_EQ(hinge.limits().max, -60);
    EXPECT_EQ(hinge.anchor(), Vector2(-1, 0));  // reflected about the y axis
    // The motor is set between the two flips, so just the second one acts on it: the speed goes
    // from 20 to -20 and the torque stays 50.
    Gadrin::SetMotor(hinge, 50, 20, true);
    Gadrin::Flip(hinge, 0.0f);
    EXPECT_EQ(hinge.motor().motorSpeed, -20);
    EXPECT_EQ(hinge.motor().maxMotorTorque, 50);
    EXPECT_EQ(hinge.anchor(), Vector2(1, 0));
}

TEST(HingeExtensions, ResetRebuildsALimitedHingeAtRest) {
    Harness game = Boot2D();
    engine::SceneObject& door = *game.scene().Find("door");
    engine::HingeJoint2D& free = Gadrin::AddHingeJoint(door, {1, 0}, false);
    // Without limits there is nothing to rebuild, and the same joint comes back.
    EXPECT_EQ(&Gadrin::Reset(free), &free);

    // With the door at 270 degrees, both limits move by 90, the turn left up to 360: 0..45 becomes
    // 90..135. The door's own rotation must read 270 again afterwards.
    door.transform().localEulerAngles({0, 0, 270});
    Gadrin::SetLimits(free, 0, 45, true);
    engine::HingeJoint2D& rebuilt = Gadrin::Reset(free);
    EXPECT_NE(&rebuilt, &free);
    EXPECT_FLOAT_EQ(rebuilt.limits().min, 90);
    EXPECT_FLOAT_EQ(rebuilt.limits().max, 135);
    EXPECT_NEAR(door.transform().localEulerAngles().z, 270, 1e-3);
    EXPECT_FALSE(free.enabled()) << "the old hinge takes no further step";
    // The old hinge is already disabled but leaves the door by the end of the step, so `free` must
    // not be used past this point.
    game.Step();
    EXPECT_EQ(door.GetComponents<engine::HingeJoint2D>().size(), 1u);
}

TEST(ColliderExtensions, SliceKeepsTheLowPartOrRefusesAThinCut) {
    Harness game = Boot2D();
    auto& box = *game.scene().Find("door")->GetComponent<engine::BoxCollider2D>();
    // The nines are markers: a component that still reads 9 was not written by Slice.
    Vector2 size(9, 9), offset(9, 9);
    // The cut at x = 3.9 leaves 0.1 above it, less than the minimum of 0.2. The refusal still
    // reports that width in size.x, but leaves the offset and the box alone.
    EXPECT_FALSE(Gadrin::Slice(box, {2 + 1.9f, 0, 0}, size, offset, true, 0.2f));
    EXPECT_NEAR(size.x, 0.1f, 1e-5);
    EXPECT_EQ(offset, Vector2(9, 9));
    EXPECT_EQ(box.size(), Vector2(4, 1));

    // Cutting at x = 3 keeps 0..3, which is 3 wide with its centre 0.5 left of the door, and
    // reports the piece 3..4, which is 1 wide with its centre 1.5 to the right.
    EXPECT_TRUE(Gadrin::Slice(box, {2 + 1, 0.2f, 0}, size, offset));
    EXPECT_FLOAT_EQ(size.x, 1);
    EXPECT_FLOAT_EQ(offset.x, 1.5f);
    EXPECT_EQ(size.y, 9);
    EXPECT_EQ(box.size(), Vector2(3, 1));
    EXPECT_EQ(box.offset(), Vector2(-0.5f, 0));
    EXPECT_FALSE(Gadrin::Slice(box, {-10, 0, 0}, size, offset));  // nothing left on the low side

    auto& outline = *game.scene().Find("outline")->GetComponent<engine::PolygonCollider2D>();
    // A copy is needed, because Flip changes the collider's own points.
    const std::vector<Vector2> before = outline.points();
    Gadrin::Flip(outline);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(outline.points()[i], Vector2(-before[i].x, before[i].y));
}

TEST(BodyExtensions, TorquesTakeTheShortestWayOrTheWrappedAngle) {
    // One body turns by the helper, its twin by the torque the rule names; after a step they spin alike.
    struct Case {
        float rotation, angle, gain;
        bool normalized;
        float torque;
    };
    // From 350 to 10 the short way is +20, not -340. From 10 to 190 both ways are equally long,
    // and the positive one is expected.
    const Case cases[] = {{350, 10, 1, false, 20}, {10, 190, 1, false, 180}, {30, 370, 2, true, 50}};
    for (const Case& c : cases) {
        Harness game(
            [&](engine::Scene& scene) {
                // Both bodies get the same rotation, collider and gravity setting, so a difference
                // in spin can come only from the torque.
                for (const char* name : {"helper", "twin"}) {
                    engine::SceneObject& body = scene.CreateObject(name);
                    body.transform().localEulerAngles({0, 0, c.rotation});
                    body.Add<engine::CircleCollider2D>();
                    body.Add<engine::Rigidbody2D>().gravityScale(0);
                }
            },
            {[] { return std::make_unique<engine::Physics2DModule>(); }});
        auto& helper = *game.scene().Find("helper")->GetComponent<engine::Rigidbody2D>();
        auto& twin = *game.scene().Find("twin")->GetComponent<engine::Rigidbody2D>();
        game.Step();
        if (c.normalized)
            Gadrin::AddNormalizedTorque(helper, c.angle, c.gain);
        else
            Gadrin::AddTorqueTowards(helper, helper.transform(), c.angle, c.gain);
        twin.AddTorque(c.torque);
        game.Step();
        // Guards the comparison below, which two bodies at rest would also pass.
        EXPECT_NE(twin.angularVelocity(), 0);
        EXPECT_NEAR(helper.angularVelocity(), twin.angularVelocity(), 1e-3) << c.rotation << " " << c.angle;
    }
}
