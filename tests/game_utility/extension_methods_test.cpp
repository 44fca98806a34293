/*
 * Sets the game's own helpers beside the library's where the two differ, and checks those that act
 * on scene objects inside a booted harness. The ring tests need only plain vectors, while the
 * torque test steps real physics and compares two bodies. Tables of cases carry the expected
 * values, and the failing case is printed with the result.
 */
#include "game_utility/extension_methods.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "utility/extensions/ring.h"

TEST(GameExtensions, BetweenCountCountsOnlyTheElementsStrictlyBetween) {
    const std::vector<int> six{0, 1, 2, 3, 4, 5};
    struct Case {
        int a, b;
        bool clockwise;
        int game, library;
    };
    // From 1 to 4 the walk passes 2 and 3: the game counts those two, the library counts the three
    // steps. From 2 to 2 the game goes right round past the other five, while the library stays
    // put at 0.
    const Case cases[] = {{1, 4, true, 2, 3}, {1, 4, false, 2, 3}, {2, 2, true, 5, 0}, {5, 0, true, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(velmora::BetweenCount(six, c.a, c.b, c.clockwise), c.game) << c.a << "->" << c.b;
        EXPECT_EQ(Gadrin::BetweenCount(six, c.a, c.b, c.clockwise), c.library) << c.a << "->" << c.b;
    }
    EXPECT_EQ(velmora::BetweenCount(std::vector<int>{7}, 0, 0, true), 0);
    // Index 9 is not in the ring of six, so the walk can't stop by reaching it and the result is
    // 0.
    EXPECT_EQ(velmora::BetweenCount(six, 0, 9, true), 0) << "a walk that never meets its end still ends";
    // The choice of direction is the library's: a tie walks backward.
    EXPECT_EQ(velmora::BetweenItems(six, 1, 4), (std::vector<int>{0, 5}));
}

TEST(GameExtensions, TheCarouselWrapsBothWays) {
    const std::vector<int> cells(8);
    EXPECT_EQ(velmora::NextIndex(cells, 7, 0), 0);
    EXPECT_EQ(velmora::PreviousIndex(cells, 0, 0), 7);
}

namespace {

// The id tells which object of the hierarchy a search has found.
struct Tag : engine::Component {
    int id = 0;
};

}  // namespace

TEST(GameExtensions, MoveOnAxisTakesOnlyTheNamedAxes) {
    velmora::testing::Harness game([](engine::Scene& scene) {
        engine::SceneObject& root = scene.CreateObject("root");
        root.Add<Tag>().id = 1;
        scene.CreateObject("child", &root.transform()).Add<Tag>().id = 2;
    });
    engine::Transform& t = game.scene().Find("root")->transform();
    struct Case {
        velmora::Axis axis;
        engine::Vector3 expected;
    };
    const Case cases[] = {{velmora::Axis::X, {7, 2, 3}},
                          {velmora::Axis::Y, {1, 8, 3}},
                          {velmora::Axis::XY, {7, 8, 3}},
                          {velmora::Axis::Z, {1, 2, 9}},
                          {static_cast<velmora::Axis>(9), {1, 2, 3}}};
    // The position is reset for each case, so an axis moved by one case can't leak into the next.
    // The value 9 names no axis and must leave the position alone.
    for (const Case& c : cases) {
        t.position({1, 2, 3});
        velmora::MoveOnAxis(t, {7, 8, 9}, c.axis);
        EXPECT_EQ(t.position(), c.expected) << static_cast<int>(c.axis);
    }
    // The library's operations under the game's name.
    t.localEulerAngles({0, 0, 30});
    velmora::Flip(t, true);
    EXPECT_NEAR(t.localEulerAngles().y, 180, 1e-3);

    const engine::SceneObject& root = t.object();
    // The root carries id 1, so finding id 2 proves that the search goes on into the children.
    EXPECT_EQ(velmora::FindComponent<Tag>(root, [](Tag* tag) { return tag->id == 2; })->id, 2);
    EXPECT_EQ(velmora::FindComponent<Tag>(root, [](Tag* tag) { return tag->id == 3; }), nullptr);
}

TEST(GameExtensions, TorqueTowardsAnAngleTakesNoShortestWayRound) {
    // Each case turns one body by the helper and its twin by the torque the formula names; after a step the
    // two spin alike.
    struct Case {
        float rotation, angle;
        int direction;  // 0: the three-argument form
        float torque;
    };
    // From 350 to 10 the plain difference is 10 - 350 = -340, although +20 would be the short way.
    // With a direction, 370 counts as 10, which is 20 away from 30; the direction gives only the
    // sign, and its 5 does not scale the torque.
    const Case cases[] = {{350, 10, 0, -340}, {30, 370, 5, -20}, {30, 370, -5, 20}};
    for (const Case& c : cases) {
        velmora::testing::Harness game(
            [&](engine::Scene& scene) {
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
        if (c.direction == 0)
            velmora::AddTorqueTowards(helper, c.angle, 1);
        else
            velmora::AddTorqueTowards(helper, c.angle, 1, c.direction);
        twin.AddTorque(c.torque);
        game.Step();
        // Without this, two bodies that both stood still would pass the comparison below.
        EXPECT_NE(twin.angularVelocity(), 0);
        EXPECT_NEAR(helper.angularVelocity(), twin.angularVelocity(), 1e-3) << c.rotation << " " << c.angle;
    }
}
