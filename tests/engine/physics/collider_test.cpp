/*
 * Builds small scenes and checks that colliders and the physics world tell the same story: bounds,
 * closest points, mass centre and attached body on one side, the hits of ray casts on the other.
 * The first test steps once, then edits scale, pose and enabled state and queries again with no
 * step between, so each edit has to reach the queries at once. The second takes one shape of each
 * kind under a turn or an uneven scale and never steps at all.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

// The ray starts at y = 10, so it finds only what lies below that height. The result is empty when
// nothing is hit, which the tests use to show that a place is vacant.
std::optional<RaycastHit> Down(float x, float z) {
    return Physics::Raycast(Ray({x, 10, z}, Vector3::down()));
}

}  // namespace

TEST_F(PhysicsTest, CollidersBelowABodyMakeItsShapeAndFollowTheirObjectsScale) {
    Ref<Rigidbody> body;
    Ref<SceneObject> hull;
    Ref<SphereCollider> sphere;
    Harness game(
        [&](Scene& scene) {
            SceneObject& craft = scene.CreateObject("craft");
            craft.Add<BoxCollider>();
            body = craft.Add<Rigidbody>();
            body->useGravity = false;
            hull = scene.CreateObject("hull", &craft.transform());
            // Two units ahead keeps the ball clear of the craft's own cube, which ends at z = 0.5,
            // so a ray at z = 2 can meet only the ball.
            hull->transform().localPosition({0, 0, 2});
            hull->transform().localScale(Vector3::one() * 2);
            sphere = hull->Add<SphereCollider>();
        },
        PhysicsModules());
    game.Step(1, kStep);

    std::optional<RaycastHit> hit = Down(0, 2);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 1, 1e-3f) << "a radius of 0.5 at scale 2";
    EXPECT_EQ(hit->collider.get(), sphere.get());
    EXPECT_EQ(hit->rigidbody.get(), body.get());
    EXPECT_EQ(sphere->attachedRigidbody(), body.get());
    // Mass follows volume: a ball of radius 1 two units ahead of a unit cube.
    float ball = 4.0f / 3.0f * Mathf::PI;
    ExpectNear(body->worldCenterOfMass(), {0, 0, 2 * ball / (ball + 1)}, 1e-3f);
    ExpectNear(sphere->bounds().extents, {1, 1, 1}, 1e-6f);

    hull->transform().localScale(Vector3::one() * 3);
    ASSERT_TRUE(Down(0, 2));
    EXPECT_NEAR(Down(0, 2)->point.y, 1.5f, 1e-3f) << "rebuilt with the new scale";

    // The hull is a child of the craft and goes along: the ball of radius 1.5 now spans x = 3.5 to
    // 6.5, which leaves x = 0 empty.
    body->position({5, 0, 0});
    EXPECT_FALSE(Down(0, 2));
    ASSERT_TRUE(Down(5, 2));
    EXPECT_NEAR(Down(5, 2)->point.y, 1.5f, 1e-3f);

    // Disabling takes the ball out of the casts and out of the mass, yet the collider still names
    // its body.
    sphere->enabled(false);
    EXPECT_FALSE(Down(5, 2));
    EXPECT_EQ(sphere->attachedRigidbody(), body.get());
    ExpectNear(body->worldCenterOfMass(), {5, 0, 0}, 1e-4f);  // the cube alone
}

TEST_F(PhysicsTest, ShapesTakeTheirBoundsAndClosestPointsFromTheirObjectsTurnAndScale) {
    Ref<BoxCollider> box;
    Ref<CapsuleCollider> capsule;
    Ref<SphereCollider> sphere;
    Harness game(
        [&](Scene& scene) {
            SceneObject& turned = scene.CreateObject("turned");
            turned.transform().rotation(Quaternion::Euler(0, 90, 0));
            box = turned.Add<BoxCollider>();
            box->size({2, 4, 6});
            box->center({1, 0, 0});
            SceneObject& stretched = scene.CreateObject("stretched");
            stretched.transform().position({0, 5, 0});
            stretched.transform().localScale({2, 1, 1});
            capsule = stretched.Add<CapsuleCollider>();
            // Direction 2 lays the capsule along z, so the stretch in x widens it and leaves its
            // length alone.
            capsule->direction(2);
            capsule->height(4);
            SceneObject& squashed = scene.CreateObject("squashed");
            squashed.transform().position({10, 0, 0});
            squashed.transform().localScale({1, 3, 2});
            sphere = squashed.Add<SphereCollider>();
        },
        PhysicsModules());

    // The box's x runs along world -z, its z along world x.
    ExpectNear(box->bounds().center, {0, 0, -1}, 1e-5f);
    // Half the size is {1, 2, 3}; the quarter turn swaps x and z, which gives {3, 2, 1}.
    ExpectNear(box->bounds().extents, {3, 2, 1}, 1e-5f);
    ExpectNear(box->ClosestPoint({10, 0, -1}), {3, 0, -1}, 1e-5f);
    ExpectNear(box->ClosestPoint({0.5f, 1, -1}), {0.5f, 1, -1}, 1e-6f);  // inside

    // Radius 0.5 scaled by 2 across it; 4 long; caps included.
    ExpectNear(capsule->bounds().extents, {1, 1, 2}, 1e-5f);
    ExpectNear(capsule->ClosestPoint({0, 5, 10}), {0, 5, 2}, 1e-5f);
    // With caps of radius 1 the straight part spans z = -1 to 1. The point at z = 0.5 is above it,
    // so the nearest point is straight down at y = 5 + 1.
    ExpectNear(capsule->ClosestPoint({0, 8, 0.5f}), {0, 6, 0.5f}, 1e-5f);

    ExpectNear(sphere->bounds().extents, {1.5f, 1.5f, 1.5f}, 1e-5f);  // the largest axis of the scale

    // The physics shapes agree with the bounds.
    std::optional<RaycastHit> top = Physics::Raycast(Ray({0, 20, 0}, Vector3::down()));
    ASSERT_TRUE(top);
    // The box lies under the capsule on the same ray, with its top at y = 2; the nearer shape has
    // to win.
    EXPECT_EQ(top->collider.get(), capsule.get());
    EXPECT_NEAR(top->point.y, 6, 2e-3f);  // casts against round shapes are good to a few thousandths
    std::optional<RaycastHit> side = Physics::Raycast(Ray({20, 0, 0}, Vector3::left()));
    ASSERT_TRUE(side);
    EXPECT_EQ(side->collider.get(), sphere.get());
    EXPECT_NEAR(side->point.x, 11.5f, 1e-3f);
    // Starts between the two shapes, as the ball ends at x = 8.5, and so reaches the box's face at
    // x = 3.
    side = Physics::Raycast(Ray({8, 0, -1}, Vector3::left()));
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->point.x, 3, 1e-3f);
    ExpectNear(side->normal, Vector3::right(), 1e-4f);
}
