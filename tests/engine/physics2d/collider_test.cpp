/*
 * Checks 2D collider shapes through point, circle and ray queries, and through bodies that rest on
 * them or carry them. The query tests share one layout of a box, a circle and a concave cup, built
 * by Shapes inside the Harness callback; the others make their own. Points are mostly chosen just
 * inside or just outside an outline, so a shape treated as its bounds or its hull would fail.
 * Changes to a shape are often queried with no step between, as they must show at once.
 */
#include "engine/physics2d/collider2d.h"

#include <array>

#include "physics2d_fixture.h"
#include "support/log_capture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

/// A U of width 3 and height 3 with a notch 1 wide from y 1 up, its corner at the origin of its object.
const std::vector<Vector2> kCup = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

/// A box on layer 0 at the origin, a circle on layer 8 at (5, 0) and the cup on layer 9 at (10, 0).
struct Shapes {
    Ref<BoxCollider2D> box;
    Ref<CircleCollider2D> circle;
    Ref<PolygonCollider2D> cup;

    // The order of creation matters: queries that return several colliders list them in the order
    // they joined, here box, circle, cup.
    void Build(Scene& scene) {
        box = MakeWall(scene, "box", {0, 0}, {2, 2}).GetComponent<BoxCollider2D>();
        SceneObject& ball = scene.CreateObject("circle");
        ball.transform().position({5, 0, 0});
        ball.layer(8);
        circle = ball.Add<CircleCollider2D>();
        circle->radius(1);
        SceneObject& u = scene.CreateObject("cup");
        u.transform().position({10, 0, 0});
        u.layer(9);
        cup = u.Add<PolygonCollider2D>();
        // The outline is in the object's own space. With the object at x 10 the notch lies between
        // x 11 and 12, from y 1 up.
        cup->points(kCup);
    }
};

const char* NameOf(const Collider2D* collider) {
    // A miss becomes "none" so that it can be compared as a string. The pointer leads into the
    // object's own name, so it is good only while the object lives.
    return collider != nullptr ? collider->object().name.c_str() : "none";
}

TEST_F(Physics2DTest, PointQueriesFindEachShapeWithinItsOutlineAndLayer) {
    // Declared ahead of the Harness because the scene callback captures it by reference and fills
    // it.
    Shapes shapes;
    Harness game([&](Scene& scene) { shapes.Build(scene); }, Physics2DModules());
    struct Case {
        Vector2 point;
        LayerMask mask;
        const char* found;
    };
    // (5.75, 0.75) is about 1.06 from the circle's middle: outside its radius of 1, yet inside its
    // bounding square. The notch likewise lies inside the cup's bounds but outside its outline.
    const Case cases[] = {
        {{0.9f, 0.9f}, Physics2D::kDefaultRaycastLayers, "box"},
        {{0.9f, 0.9f}, LayerMask::Of(8), "none"},
        {{1.1f, 0}, Physics2D::kDefaultRaycastLayers, "none"},
        {{5.7f, 0.7f}, LayerMask::Of(8), "circle"},  // 0.99 from the middle
        {{5.75f, 0.75f}, LayerMask::Everything(), "none"},
        {{10.5f, 2.5f}, LayerMask::Of(9), "cup"},       // the left arm
        {{11.5f, 0.5f}, LayerMask::Of(9), "cup"},       // the floor
        {{11.5f, 2}, LayerMask::Everything(), "none"},  // the notch
        {{11.5f, 2}, LayerMask::Of(0), "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_STREQ(NameOf(Physics2D::OverlapPoint(c.point, c.mask)), c.found);
    }
    // The collider's own query takes world points too: x 12.5 is in the right arm, 11.5 in the
    // notch.
    EXPECT_TRUE(shapes.cup->OverlapPoint({12.5f, 2.5f}));
    EXPECT_FALSE(shapes.cup->OverlapPoint({11.5f, 2.5f}));
}

TEST_F(Physics2DTest, CircleQueriesFindWhatTheCircleTouchesInJoiningOrder) {
    Shapes shapes;
    Harness game([&](Scene& scene) { shapes.Build(scene); }, Physics2DModules());
    // The box ends at x 1. A circle of radius 0.6 reaches 0.9 from the middle 1.5 and touches it,
    // but only 1.1 from 1.7.
    EXPECT_STREQ(NameOf(Physics2D::OverlapCircle({1.5f, 0}, 0.6f)), "box");
    EXPECT_STREQ(NameOf(Physics2D::OverlapCircle({1.7f, 0}, 0.6f)), "none");
    EXPECT_STREQ(NameOf(Physics2D::OverlapCircle({11.5f, 2}, 0.45f)), "none");  // inside the notch
    // The point is 0.5 from either arm and 1 above the notch's floor, so the result changes as the
    // radius passes 0.5.
    EXPECT_STREQ(NameOf(Physics2D::OverlapCircle({11.5f, 2}, 0.55f)), "cup");

    std::vector<Collider2D*> both = Physics2D::OverlapCircleAll({3, 0}, 2.5f);
    ASSERT_EQ(both.size(), 2u);
    // The circle is nearer to the query's middle, 1 away against 2 for the box, yet the box comes
    // first: the order is that of joining, not of distance.
    EXPECT_EQ(both[0], shapes.box.get());
    EXPECT_EQ(both[1], shapes.circle.get());
    EXPECT_EQ(Physics2D::OverlapCircleAll({3, 0}, 2.5f, LayerMask::Of(8)),
              std::vector<Collider2D*>{shapes.circle});
}

TEST_F(Physics2DTest, NonAllocQueriesWriteNoMoreThanTheBufferHolds) {
    Harness game(
        [&](Scene& scene) {
            for (int i = 0; i < 12; ++i) MakeWall(scene, "pile", {0, 0}, {1, 1});
            MakeWall(scene, "ignored", {0, 0}, {1, 1}).layer(2);
            MakeWall(scene, "trigger", {0, 0}, {1, 1}, true);
        },
        Physics2DModules());
    std::array<Collider2D*, 10> buffer{};
    // Thirteen colliders match, twelve walls and the trigger, but the result is the number
    // written, so it stops at the buffer's size of 10.
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, buffer), 10);
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 0.1f, buffer), 10);
    std::array<Collider2D*, 20> large{};
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, large), 13);  // not "Ignore Raycast"
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 0}, 0.1f, large, LayerMask::Of(2)), 1);
    // Each query writes from index 0, over what the one before it left there.
    EXPECT_STREQ(NameOf(large[0]), "ignored");
    Physics2D::queriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, large), 12);
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({5, 5}, large), 0);
}

TEST_F(Physics2DTest, RaysHitTheNearestColliderAndOnesTheyStartIn) {
    Shapes shapes;
    Harness game([&](Scene& scene) { shapes.Build(scene); }, Physics2DModules());
    // The direction has length 2, but the distance is still in world units: from x -5 to the face
    // at -1 is 4.
    auto hit = Physics2D::Raycast({-5, 0.5f}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, shapes.box);
    ExpectNear(hit->point, {-1, 0.5f}, 1e-5f);
    ExpectNear(hit->normal, {-1, 0}, 1e-5f);
    EXPECT_NEAR(hit->distance, 4, 1e-4f);

    // A range of 20 ends at x 15, beyond the cup, which ends at 13. At y 0 the ray runs along the
    // cup's bottom edge, and that counts as a hit.
    std::vector<RaycastHit2D> all = Physics2D::RaycastAll({-5, 0}, {1, 0}, 20, LayerMask::Everything());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].collider, shapes.circle);
    EXPECT_EQ(all[2].collider, shapes.cup);
    // This ray ends at x -1.1, just short of the box.
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 3.9f));

    auto inside = Physics2D::Raycast({0, 0}, {0, 1});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->collider, shapes.box);
    EXPECT_EQ(inside->distance, 0);
    Physics2D::queriesStartInColliders(false);
    // Now the box the ray starts in is passed over, and nothing else lies above it within 5.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 5));
}

TEST_F(Physics2DTest, ABallRestsInTheNotchOfAConcaveOutlineNotOnItsHull) {
    Ref<Rigidbody2D> ball;
    Harness game(
        [&](Scene& scene) {
            scene.CreateObject("cup").Add<PolygonCollider2D>().points(kCup);
            SceneObject& b = scene.CreateObject("ball");
            b.transform().position({1.5f, 5, 0});
            b.Add<CircleCollider2D>().radius(0.4f);
            ball = b.Add<Rigidbody2D>();
        },
        Physics2DModules());
    game.Step(150, kStep);
    // The notch's floor at y 1 plus the radius 0.4 gives 1.4. On the convex hull, closed across
    // the top at y 3, the ball would rest at 3.4.
    EXPECT_NEAR(ball->position().y, 1.4f, 0.03f);
    EXPECT_NEAR(ball->position().x, 1.5f, 0.05f);
}

TEST_F(Physics2DTest, AnOutlineOfTooFewPointsOrCrossingEdgesIsRefused) {
    Ref<PolygonCollider2D> polygon;
    Harness game([&](Scene& scene) { polygon = scene.CreateObject("poly").Add<PolygonCollider2D>(); },
                 Physics2DModules());
    // The outline the collider starts with, kept to show that a refused one leaves it unchanged.
    std::vector<Vector2> square = polygon->points();
    LogCapture log;
    const std::vector<std::vector<Vector2>> refused = {
        {},
        {{0, 0}, {1, 0}},
        {{0, 0}, {1, 0}, {1, 0}, {0, 0}},  // two distinct points
        {{0, 0}, {1, 1}, {2, 2}},          // on one line
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},  // a bow tie
        {{0, 0}, {1, 0}, {std::nanf(""), 1}},
    };
    // Each refused outline returns false and logs exactly one error, which the count below relies
    // on.
    for (const auto& points : refused) EXPECT_FALSE(polygon->points(points));
    EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(refused.size()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fewer than 3 distinct points"));
    EXPECT_EQ(polygon->points(), square);
    EXPECT_TRUE(Physics2D::OverlapPoint({0.4f, 0.4f}));
    // Clockwise, with a repeated closing point, is fine.
    EXPECT_TRUE(polygon->points({{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}));
    // The new square covers 0 to 2 on both axes, and the query sees it without a step.
    EXPECT_TRUE(Physics2D::OverlapPoint({1.9f, 1.9f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({-0.4f, -0.4f}));
}

TEST_F(Physics2DTest, ShapesFollowTheirObjectsPlacementScaleAndOffset) {
    Ref<BoxCollider2D> box;
    Ref<CircleCollider2D> circle;
    Harness game(
        [&](Scene& scene) {
            SceneObject& b = scene.CreateObject("box");
            b.transform().position({2, 3, 7});
            b.transform().eulerAngles({0, 0, 45});
            box = b.Add<BoxCollider2D>();
            SceneObject& c = scene.CreateObject("circle");
            c.transform().localScale({2, 3, 1});
            circle = c.Add<CircleCollider2D>();
            circle->offset({10, 0});
        },
        Physics2DModules());
    Bounds turned = box->bounds();
    ExpectNear(turned.center, {2, 3}, 1e-5f);
    EXPECT_FLOAT_EQ(turned.center.z, 7);
    // A unit box turned by 45 degrees is as wide as its diagonal, about 1.414. Its bounds are flat
    // in z and lie at the object's depth.
    EXPECT_NEAR(turned.size().x, std::sqrt(2.0f), 1e-4f);
    EXPECT_FLOAT_EQ(turned.size().z, 0);
    // This is 0.6 from the middle: beyond the half width of 0.5, within the half diagonal of about
    // 0.707.
    EXPECT_TRUE(Physics2D::OverlapPoint({2.6f, 3}));  // along the diagonal

    // The offset is scaled with the object; the radius by the larger scale.
    EXPECT_STREQ(NameOf(Physics2D::OverlapPoint({21.4f, 0})), "circle");
    EXPECT_NEAR(circle->bounds().size().x, 3, 1e-4f);
    circle->transform().position({0, 10, 0});
    EXPECT_STREQ(NameOf(Physics2D::OverlapPoint({21.4f, 10})), "circle");
    circle->radius(0.1f);
    // The radius is now 0.1 * 3 = 0.3, so the circle ends at x 20.3.
    EXPECT_STREQ(NameOf(Physics2D::OverlapPoint({21.4f, 10})), "none");

    circle->enabled(false);
    // A disabled collider has empty bounds, and its own point query fails even at its middle.
    EXPECT_EQ(circle->bounds().size(), Vector3());
    EXPECT_FALSE(circle->OverlapPoint({20, 10}));

    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        // The height differs each time, so the shape changes before each step and a warning tied
        // to each change would come three times.
        box->size({0, 1.0f + i});  // no area: it touches nothing, and says so once
        game.Step(1, kStep);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_FALSE(Physics2D::OverlapPoint(Vector2(box->transform().position())));
}

TEST_F(Physics2DTest, ACollidersOnAChildMoveWithTheBodyAboveIt) {
    Ref<Rigidbody2D> body;
    Ref<Collider2D> arm;
    Harness game(
        [&](Scene& scene) {
            SceneObject& root = scene.CreateObject("root");
            body = root.Add<Rigidbody2D>();
            SceneObject& child = scene.CreateObject("arm", &root.transform());
            child.transform().localPosition({2, 0, 0});
            arm = child.Add<CircleCollider2D>();
        },
        Physics2DModules());
    // The collider belongs to the body on the parent object, as its own object has none.
    EXPECT_EQ(arm->attachedRigidbody(), body.get());
    // The arm is the body's only shape, so the centre of mass is the arm's middle, not the root's
    // origin.
    ExpectNear(body->centerOfMass(), {2, 0}, 1e-5f);
    game.Step(25, kStep);
    // Gravity acts at the centre of mass and does not turn the body, so the arm stays exactly 2 to
    // its right.
    Vector2 at = body->position() + Vector2(2, 0);
    EXPECT_LT(at.y, -0.5f);
    EXPECT_EQ(Physics2D::OverlapPoint(at), arm.get());
    body->enabled(false);  // the arm becomes a static collider where it stands
    EXPECT_EQ(arm->attachedRigidbody(), nullptr);
    game.Step(5, kStep);
    EXPECT_EQ(Physics2D::OverlapPoint(Vector2(arm->transform().position())), arm.get());
}

}  // namespace
