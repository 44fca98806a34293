/*
 * Runs scenes for a number of fixed steps and then reads what the listeners wrote into the shared
 * contact log, together with where the bodies ended up. Each ContactLog appends to that one log,
 * which the fixture clears before every test, so a count covers all steps since the test began.
 * The first two tests watch triggers, solids and layers; the last two let a listener destroy or
 * deactivate an object in the middle of a callback and check who still hears of the contact.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "physics_fixture.h"

using namespace engine;
using namespace velmora::testing;

namespace {

// Carries its body along by a velocity in units per second, through MovePosition and not through
// the transform. Its object needs a Rigidbody, since the pointer is used as it comes.
struct Mover : Component {
    Vector3 velocity;
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        body->MovePosition(body->position() + velocity * Time::deltaTime());
    }
};

// Gives the first place of a line in the log, or the log's size when it is absent. A missing line
// therefore sorts after every present one, which is why the counts are checked before the order.
std::ptrdiff_t IndexOf(const std::string& line) {
    auto& lines = ContactLines();
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
}

}  // namespace

TEST_F(PhysicsTest, ATriggerOnAKinematicBodyEntersStaysAndLeavesSolidsAndTriggers) {
    Harness game(
        [&](Scene& scene) {
            SceneObject& sensor = scene.CreateObject("sensor");
            sensor.transform().position({-3, 0, 0});
            sensor.Add<SphereCollider>().isTrigger(true);
            sensor.Add<Rigidbody>().isKinematic(true);
            // At 5 units a second a step of 0.02 moves it 0.1, so 50 steps take it from x = -3 to
            // x = 2.
            sensor.Add<Mover>().velocity = {5, 0, 0};
            sensor.Add<ContactLog>();
            MakeBox(scene, "crate", {0, 0, 0}, {1, 1, 1}).Add<ContactLog>();
            MakeBox(scene, "zone", {6, 0, 0}, {2, 2, 2}, true).Add<ContactLog>();
        },
        PhysicsModules());
    game.Step(50, kStep);  // to x = 2: through the crate
    EXPECT_EQ(CountLines("sensor enter crate"), 1);
    EXPECT_EQ(CountLines("crate enter sensor"), 1);
    EXPECT_EQ(CountLines("sensor exit crate"), 1);
    EXPECT_EQ(CountLines("crate exit sensor"), 1);
    // Overlapping while |x| < 1: 2 units at 0.1 a step.
    EXPECT_GE(CountLines("sensor stay crate"), 17);
    // 2 / 0.1 makes about 20 steps of overlap; the range leaves room for the steps that report
    // enter and exit instead of stay.
    EXPECT_LE(CountLines("sensor stay crate"), 21);
    EXPECT_LT(IndexOf("sensor enter crate"), IndexOf("sensor stay crate"));
    EXPECT_LT(IndexOf("sensor stay crate"), IndexOf("sensor exit crate"));
    EXPECT_EQ(CountLines("crate hit sensor"), 0) << "a trigger never collides";

    game.Step(50, kStep);  // to x = 7: into the trigger zone
    // The zone begins at x = 5 and the sensor's radius is 0.5, so they meet from x = 4.5 on. At x
    // = 7 they still overlap, hence no exit.
    EXPECT_EQ(CountLines("sensor enter zone"), 1);
    EXPECT_EQ(CountLines("zone enter sensor"), 1);
    EXPECT_GT(CountLines("zone stay sensor"), 0);
    EXPECT_EQ(CountLines("zone exit sensor"), 0);
}

TEST_F(PhysicsTest, TheLayerMatrixKeepsLayersApartDownToEachColliderOfABody) {
    Ref<Rigidbody> ghost, ball, dumbbell, resting;
    Ref<Collider> upper;
    Ref<ContactLog> dumbbellLog;
    Harness game(
        [&](Scene& scene) {
            Physics::IgnoreLayerCollision(8, 9);
            // The ground's top is at y = 0, so a ball of radius 0.5 at rest on it has its centre
            // at y = 0.5.
            MakeBox(scene, "ground", {0, -0.5f, 0}, {40, 1, 40}).layer(9);
            // A trigger across the way down, from y = 2.5 to 3.5: the ball has to enter and leave
            // it, the ghost to pass unnoticed.
            MakeBox(scene, "gate", {0, 3, 0}, {40, 1, 40}, true).layer(9);
            SceneObject& passer = MakeBall(scene, "ghost", {-5, 5, 0});
            passer.layer(8);
            passer.Add<ContactLog>();
            ghost = passer.GetComponent<Rigidbody>();
            SceneObject& lander = MakeBall(scene, "ball", {5, 5, 0});
            lander.Add<ContactLog>();
            ball = lander.GetComponent<Rigidbody>();
            resting = MakeBall(scene, "resting", {-10, 0.5f, 0}).GetComponent<Rigidbody>();

            // Two balls on one body: the lower one on the ignored layer, the upper one not.
            SceneObject& root = scene.CreateObject("dumbbell");
            root.transform().position({10, 4, 0});
            dumbbell = root.Add<Rigidbody>();
            dumbbellLog = root.Add<ContactLog>();
            SceneObject& low = scene.CreateObject("low", &root.transform());
            low.transform().localPosition({0, -1, 0});
            low.Add<SphereCollider>();
            // The layer is set on the child, not on the root with the body, so the pair of layers
            // has to be judged for each collider.
            low.layer(8);
            SceneObject& high = scene.CreateObject("high", &root.transform());
            high.transform().localPosition({0, 1, 0});
            upper = high.Add<SphereCollider>();
        },
        PhysicsModules());
    // Asked in the reverse order of the call above: the pair has no direction.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 0));

    game.Step(100, kStep);
    EXPECT_LT(ghost->position().y, -5) << "fell through the ground";
    EXPECT_NEAR(ball->position().y, 0.5f, 0.02f);
    EXPECT_EQ(CountLines("ghost enter gate"), 0);
    EXPECT_EQ(CountLines("ghost hit ground"), 0);
    EXPECT_EQ(CountLines("ball enter gate"), 1);
    EXPECT_EQ(CountLines("ball exit gate"), 1);
    EXPECT_EQ(CountLines("ball hit ground"), 1);
    // The upper ball carries it: the lower one hangs through the ground.
    EXPECT_NEAR(dumbbell->position().y, -0.5f, 0.05f);
    ASSERT_EQ(CountLines("dumbbell hit ground"), 1);
    // The log sits on the root, but the contact names the child's collider that really touched.
    // The upper ball rests at y = 0.5, one unit above the body, which puts the body at -0.5.
    EXPECT_EQ(dumbbellLog->last.contacts.front().thisCollider.get(), upper.get());

    // Moving an object to another layer takes effect at once.
    resting->object().layer(8);
    // The ball has been lying still for 100 steps, so the new layer must also get a resting body
    // to fall.
    game.Step(50, kStep);
    EXPECT_LT(resting->position().y, -1);
}

namespace {

/// Destroys the other side's object when it is hit.
struct Smasher : Component {
    // The object is the one that carries the Rigidbody, even when the collider sits on a child:
    // the test below expects the root to be gone.
    void OnCollisionEnter(Collision& collision) override { Destroy(*collision.object); }
};

/// Deactivates its own object when it enters a trigger.
struct Quitter : Component {
    void OnTriggerEnter(Collider&) override { object().SetActive(false); }
};

}  // namespace

TEST_F(PhysicsTest, AListenerMayDestroyTheOtherSideAndTheRestAreSkipped) {
    Ref<SceneObject> ball;
    Harness game(
        [&](Scene& scene) {
            SceneObject& ground = MakeBox(scene, "ground", {0, -0.5f, 0}, {20, 1, 20});
            // Added before the ContactLog on purpose: the ground's own log is one of the later
            // listeners that must hear nothing.
            ground.Add<Smasher>();
            ground.Add<ContactLog>();
            // A body whose collider sits on a child, so that its compound goes too.
            SceneObject& root = scene.CreateObject("ball");
            root.transform().position({0, 2, 0});
            root.Add<Rigidbody>();
            root.Add<ContactLog>();
            scene.CreateObject("shell", &root.transform()).Add<SphereCollider>();
            ball = root;
        },
        PhysicsModules());
    // The ball's lower side starts 1.5 above the ground and takes about 28 steps to reach it, so
    // 60 leave ample time for the hit and the destruction.
    game.Step(60, kStep);
    EXPECT_FALSE(ball) << "destroyed at the end of the frame of the contact";
    EXPECT_EQ(ContactLines(), std::vector<std::string>{}) << "the listeners after the smasher are skipped";
    game.Step(10, kStep);  // the world goes on without it
    // The sphere takes in the whole scene; the ground's collider is all that may remain.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 30).size() == 1);
}

TEST_F(PhysicsTest, AListenerMayDeactivateItselfAndComesBackAsANewContact) {
    Ref<SceneObject> sensor;
    Harness game(
        [&](Scene& scene) {
            SceneObject& object = scene.CreateObject("sensor");
            object.Add<SphereCollider>().isTrigger(true);
            object.Add<Rigidbody>().isKinematic(true);
            // Comes before the ContactLog, so the object is already inactive when the log's turn
            // comes.
            object.Add<Quitter>();
            object.Add<ContactLog>();
            sensor = object;
            MakeBox(scene, "zone", {0, 0, 0}, {4, 4, 4}, true).Add<ContactLog>();
        },
        PhysicsModules());
    game.Step(3, kStep);
    EXPECT_FALSE(sensor->activeSelf());
    EXPECT_EQ(ContactLines(), std::vector<std::string>{}) << "neither its own log nor the zone heard of it";

    // Back inside the zone: a fresh contact, and no exit for the one it left behind.
    sensor->GetComponent<Quitter>()->enabled(false);
    sensor->SetActive(true);
    game.Step(3, kStep);
    EXPECT_EQ(CountLines("sensor enter zone"), 1);
    EXPECT_EQ(CountLines("zone enter sensor"), 1);
    EXPECT_EQ(CountLines("zone exit sensor"), 0);
    EXPECT_GE(CountLines("zone stay sensor"), 1);
}
