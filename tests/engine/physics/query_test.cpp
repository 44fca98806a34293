/*
 * Casts rays and spheres along the z axis through one fixed row of boxes and checks which collider
 * each query reports, and where. The fixture builds the scene in a Harness, and no test steps it,
 * so the boxes stand where they were placed. The queries read global Physics settings as well as
 * their own arguments, so a setting changed midway is put back before the next default query.
 */
#include <gtest/gtest.h>

#include <string>

#include "physics_fixture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

/// Four unit boxes on the z axis: a trigger, a wall on layer 8, a body, and one on "Ignore Raycast".
class QueryTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        game = std::make_unique<Harness>(
            [&](Scene& scene) {
                MakeBox(scene, "mist", {0, 0, 2}, Vector3::one(), true);
                MakeBox(scene, "wall", {0, 0, 4}, Vector3::one()).layer(8);
                SceneObject& back = MakeBox(scene, "back", {0, 0, 6}, Vector3::one());
                // Without gravity the body keeps its place on the ray, with its near face at z
                // 5.5.
                back.Add<Rigidbody>().useGravity = false;
                MakeBox(scene, "far", {0, 0, 8}, Vector3::one()).layer(2);
            },
            PhysicsModules());
    }
    std::unique_ptr<Harness> game;
};

std::string NameOf(const std::optional<RaycastHit>& hit) {
    return hit ? hit->collider->object().name : "";
}

// The complement also holds layer 2, which the default mask leaves out, so "far" is open to this
// mask too.
constexpr LayerMask kNotWall{~LayerMask::Of(8).value};

}  // namespace

TEST_F(QueryTest, RaycastsTakeTheNearestColliderTheirMaskAndTriggerChoiceAllow) {
    struct Case {
        LayerMask mask;
        QueryTriggerInteraction triggers;
        float maxDistance;
        const char* expected;
        // Measured to the near face: a unit box centred at z 2 is hit at 2 - 0.5 = 1.5. It stays 0
        // where no hit is expected and is then not read.
        float distance;
    };
    const Case cases[] = {
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, Mathf::Infinity, "mist", 1.5f},
        {Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, Mathf::Infinity, "wall", 3.5f},
        {kNotWall, QueryTriggerInteraction::Ignore, Mathf::Infinity, "back", 5.5f},
        {kNotWall, QueryTriggerInteraction::Ignore, 5.0f, "", 0},
        {LayerMask::Of(2), QueryTriggerInteraction::Collide, Mathf::Infinity, "far", 7.5f},
        {LayerMask{0}, QueryTriggerInteraction::Collide, Mathf::Infinity, "", 0},
    };
    Ray ray({0, 0, 0}, Vector3::forward());
    for (const Case& c : cases) {
        std::optional<RaycastHit> hit = Physics::Raycast(ray, c.maxDistance, c.mask, c.triggers);
        EXPECT_EQ(NameOf(hit), c.expected) << "mask " << c.mask.value;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        ExpectNear(hit->point, {0, 0, c.distance}, 1e-3f);
        ExpectNear(hit->normal, Vector3::back(), 1e-4f);
        EXPECT_EQ(static_cast<bool>(hit->rigidbody), std::string(c.expected) == "back");
    }

    Physics::queriesHitTriggers(false);
    EXPECT_EQ(NameOf(Physics::Raycast(ray)), "wall");
    // Restored so that RaycastAll below, which also follows the global choice, finds "mist" again.
    Physics::queriesHitTriggers(true);

    std::vector<RaycastHit> all = Physics::RaycastAll(ray);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->object().name, "mist");
    EXPECT_EQ(all[1].collider->object().name, "wall");
    EXPECT_EQ(all[2].collider->object().name, "back");
}

TEST_F(QueryTest, OverlapsAndSphereCastsFindWhatTheSphereTouches) {
    auto names = [](const std::vector<Collider*>& colliders) {
        std::string joined;
        for (Collider* c : colliders) joined += c->object().name + " ";
        return joined;
    };
    // Radius 1.2 spans z 2.8 to 5.2, between the faces at 2.5 and 5.5. Radius 1.6 spans 2.4 to 5.6
    // and reaches both neighbours.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4}, 1.2f)), "wall ");
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4}, 1.6f)), "mist wall back ");
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4}, 1.6f, kNotWall, QueryTriggerInteraction::Ignore)),
              "back ");

    // Beside the boxes a ray misses, a sphere of radius 0.5 catches the near edge of the wall.
    Ray beside({0.9f, 0, 0}, Vector3::forward());
    EXPECT_FALSE(Physics::Raycast(beside));
    std::optional<RaycastHit> hit = Physics::SphereCast(
        beside, 0.5f, Mathf::Infinity, Physics::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(NameOf(hit), "wall");
    // The sphere's middle runs 0.4 beside the edge at x 0.5, so it touches sqrt(0.25 - 0.16) = 0.3
    // before the face at 3.5.
    EXPECT_NEAR(hit->distance, 3.2f, 0.05f);
    EXPECT_NEAR(hit->point.x, 0.5f, 0.05f);
}
