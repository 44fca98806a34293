#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/spring_joint2d.h"

#include <algorithm>

#include "physics2d_fixture.h"
#include "support/log_capture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

/// A bar of length 2 lying along x from the world's origin, hinged there to the world.
struct Bar {
    Ref<Rigidbody2D> body;
    Ref<HingeJoint2D> hinge;

    void Build(Scene& scene) {
        SceneObject& bar = MakeCrate(scene, "bar", {1, 0}, {2, 0.2f});
        body = bar.GetComponent<Rigidbody2D>();
        body->angularDrag(0);
        hinge = bar.Add<HingeJoint2D>();
        hinge->anchor({-1, 0});
    }
    /// Where the bar's hinged end is in the world, by the physics pose.
    Vector2 End() const {
        float turn = body->rotation() * Mathf::Deg2Rad;
        return body->position() - Vector2(std::cos(turn), std::sin(turn));
    }
};

/// The least and greatest joint angle over `steps` steps.
std::pair<float, float> Swing(Harness& game, const HingeJoint2D& hinge, int steps) {
    float low = Mathf::Infinity, high = -Mathf::Infinity;
    for (int i = 0; i < steps; ++i) {
        game.Step(1, kStep);
        low = std::min(low, hinge.jointAngle());
        high = std::max(high, hinge.jointAngle());
    }
    return {low, high};
}

TEST_F(Physics2DTest, AHingeHoldsItsAnchorAndItsLimitsInEitherOrder) {
    struct Case {
        bool useLimits;
        JointAngleLimits2D limits;
        float top;  ///< where gravity leaves the angle
        float tolerance;
    };
    // The bar falls clockwise, which raises the joint angle (the world's turn minus the bar's).
    // Free, it swings over to the other side, losing a little to the solver on the way.
    const Case cases[] = {{true, {-30, 60}, 60, 1}, {true, {30, -60}, 30, 1}, {false, {-30, 60}, 170, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limits.min << " " << c.limits.max);
        Bar bar;
        Harness game([&](Scene& scene) { bar.Build(scene); }, Physics2DModules());
        EXPECT_EQ(bar.hinge->connectedAnchor(), Vector2(0, 0));  // configured where the anchor is
        bar.hinge->limits(c.limits);
        bar.hinge->useLimits(c.useLimits);
        EXPECT_FLOAT_EQ(bar.hinge->limits().min, c.limits.min);  // kept as given
        auto [low, high] = Swing(game, *bar.hinge, 150);
        EXPECT_GT(low, -1);
        EXPECT_NEAR(high, c.top, c.tolerance);
        ExpectNear(bar.End(), {0, 0}, 0.01f);
    }
}

TEST_F(Physics2DTest, AHingeMotorTurnsAtItsSpeedAndTheAngleCountsFromWhenTheBodiesWereJoined) {
    Ref<HingeJoint2D> hinge;
    Ref<Rigidbody2D> wheel;
    Harness game(
        [&](Scene& scene) {
            SceneObject& w = MakeCrate(scene, "wheel", {3, 3});
            w.transform().eulerAngles({0, 0, 100});  // stands turned when it is joined
            wheel = w.GetComponent<Rigidbody2D>();
            wheel->gravityScale(0);
            hinge = w.Add<HingeJoint2D>();
        },
        Physics2DModules());
    EXPECT_FLOAT_EQ(hinge->referenceAngle(), -100);
    hinge->motor({90, 1000});
    hinge->useMotor(true);
    game.Step(50, kStep);
    EXPECT_NEAR(hinge->jointSpeed(), 90, 0.5f);
    EXPECT_NEAR(hinge->jointAngle(), 90 - 90 * 0.02f, 2);  // the motor takes a step to start
    EXPECT_NEAR(wheel->rotation(), 100 - hinge->jointAngle(), 1e-3f);
    ExpectNear(wheel->position(), {3, 3}, 1e-3f);
}

TEST_F(Physics2DTest, ASpringPullsTwoBodiesToItsDistance) {
    struct Case {
        float frequency, dampingRatio;
    };
    for (Case c : {Case{2, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.frequency);
        Ref<Rigidbody2D> a, b;
        Ref<SpringJoint2D> spring;
        Harness game(
            [&](Scene& scene) {
                a = MakeCrate(scene, "a", {0, 0}).GetComponent<Rigidbody2D>();
                b = MakeCrate(scene, "b", {5, 1}).GetComponent<Rigidbody2D>();
                spring = a->object().Add<SpringJoint2D>();
                spring->connectedBody(b);
            },
            Physics2DModules());
        Physics2D::gravity({0, 0});
        EXPECT_NEAR(spring->distance(), std::sqrt(26.0f), 1e-4f);  // where they stood when joined
        spring->distance(2);
        EXPECT_FALSE(spring->autoConfigureDistance());
        spring->frequency(c.frequency);
        spring->dampingRatio(c.dampingRatio);
        game.Step(250, kStep);
        EXPECT_NEAR((b->position() - a->position()).magnitude(), 2, 0.02f);
        EXPECT_NEAR(b->velocity().magnitude(), 0, 0.05f);
        // The pull is mutual: their middle stays.
        ExpectNear((a->position() + b->position()) * 0.5f, {2.5f, 0.5f}, 0.02f);
    }
}

TEST_F(Physics2DTest, ACopiedJointHoldsTheCopiedBodies) {
    Ref<SceneObject> model;
    Harness game(
        [&](Scene& scene) {
            SceneObject& pair = scene.CreateTemplate("pair");
            SceneObject& anchor = scene.CreateObject("anchor", &pair.transform());
            anchor.Add<Rigidbody2D>().bodyType(RigidbodyType2D::Static);
            SceneObject& weight = scene.CreateObject("weight", &pair.transform());
            weight.transform().localPosition({0, -2, 0});
            weight.Add<CircleCollider2D>();
            auto& spring = weight.Add<SpringJoint2D>();
            spring.connectedBody(anchor.GetComponent<Rigidbody2D>());
            spring.frequency(0);
            weight.Add<Rigidbody2D>();
            model = pair;
        },
        Physics2DModules());
    SceneObject& copy = Instantiate(*model, Vector3(10, 0, 0), Quaternion::identity());
    Transform* weight = copy.transform().Find("weight");
    auto* spring = weight->object().GetComponent<SpringJoint2D>();
    EXPECT_EQ(spring->connectedBody(), copy.transform().Find("anchor")->object().GetComponent<Rigidbody2D>());
    EXPECT_NEAR(spring->distance(), 2, 1e-4f);
    weight->object().GetComponent<Rigidbody2D>()->velocity({5, 0});
    game.Step(100, kStep);
    // Swung round its anchor on a rigid rope, never falling away.
    EXPECT_NEAR((Vector2(weight->position()) - Vector2(10, 0)).magnitude(), 2, 0.02f);
}

TEST_F(Physics2DTest, AJointLetsGoWhenABodyLeavesAndWarnsWithoutABody) {
    Ref<Rigidbody2D> weight;
    Ref<SceneObject> anchor;
    Ref<HingeJoint2D> loose;
    Harness game(
        [&](Scene& scene) {
            anchor = scene.CreateObject("anchor");
            anchor->Add<Rigidbody2D>().bodyType(RigidbodyType2D::Kinematic);
            SceneObject& w = MakeCrate(scene, "weight", {0, -1});
            weight = w.GetComponent<Rigidbody2D>();
            w.Add<HingeJoint2D>().connectedBody(anchor->GetComponent<Rigidbody2D>());
            loose = scene.CreateObject("loose").Add<HingeJoint2D>();
        },
        Physics2DModules());
    LogCapture log;
    game.Step(20, kStep);
    EXPECT_NEAR(weight->position().y, -1, 0.01f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "loose"));
    Destroy(*anchor);
    game.Step(20, kStep);
    EXPECT_LT(weight->position().y, -1.5f);  // falls free, the joint waiting for a body that is gone
    EXPECT_FLOAT_EQ(weight->GetComponent<HingeJoint2D>()->jointAngle(), 0);
}

}  // namespace
