/*
 * Runs the small scene helpers inside a real engine loop. Each test builds its objects in the
 * callback given to Harness, keeps Ref handles to them outside it, then steps frames of a known
 * length and checks what the helpers left behind. The components defined here supply the input:
 * steady movement, a count of physics steps, and a saveable behaviour. Some tests also work on
 * global state such as Time and Input, so the order of steps and checks inside a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_module.h"
#include "engine/physics2d/physics2d_module.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "support/harness.h"
#include "utility/misc/base_behaviour.h"
#include "utility/misc/position_saver.h"
#include "utility/misc/position_tracker.h"
#include "utility/misc/reusable_joint.h"
#include "utility/misc/template_object.h"
#include "utility/misc/time_scaler.h"
#include "utility/misc/trigger_enter_handler.h"

using namespace engine;
using namespace Gadrin;
using velmora::testing::Harness;

namespace {

// At a time scale of 1 this equals the fixed step of 0.02 that the TimeScaler test expects, so a
// frame of this length advances physics by about one step.
constexpr double kStep = 0.02;

// Returns factories, not modules, so that each Harness can build instances of its own.
std::vector<std::function<std::unique_ptr<Module>()>> Modules() {
    return {[] { return std::make_unique<InputModule>(); }, [] { return std::make_unique<PhysicsModule>(); },
            [] { return std::make_unique<Physics2DModule>(); }};
}

/// Moves right by `speed` every frame.
struct Walker : Component {
    float speed = 0.3f;
    void Update() override { transform().position(transform().position() + Vector3{speed, 0, 0}); }
};

// Makes physics steps countable, so a test can tell whether any ran during a frame.
struct Counter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// Smallest concrete BaseBehaviour: it holds a single saved state, so a second SaveState()
// overwrites the first.
struct Saved : BaseBehaviour {
    TransfromState saved;
    int inits = 0;
    State& state() override { return saved; }
    void SaveState() override { saved.Save(*this); }
    // The cast is unchecked: the argument must be a TransfromState, as the one returned by state()
    // is.
    void LoadState(State& state) override { static_cast<TransfromState&>(state).Load(*this); }
    void Init() override {
        BaseBehaviour::Init();
        ++inits;
    }
};

// Holds the key for one frame. The release is fed after the step, so the game sees it only at the
// next Step, and anything that moves per frame has moved once by the time this returns.
void Press(Harness& game, KeyCode key) {
    Input::FeedKey(key, true);
    game.Step(1, kStep);
    Input::FeedKey(key, false);
}

}  // namespace

TEST(PositionTracker, RecordsEveryHalfUnitUpToItsCapAndRestartsOnR) {
    // Declared before the harness, so it outlives the tracker that writes into it through m_data.
    PositionTrackerData data;
    Ref<PositionTracker> tracker;
    Harness game(
        [&](Scene& scene) {
            SceneObject& walker = scene.CreateObject("walker");
            walker.Add<Walker>();
            tracker = walker.Add<PositionTracker>();
            tracker->m_data = &data;
            tracker->m_recordOnStart = true;
        },
        Modules());
    game.Step(10, kStep);
    // 0.3 a frame: a snapshot each time more than 0.5 has passed since the last, so every second frame.
    EXPECT_EQ(data.positions.size(), 5u);
    ASSERT_EQ(data.eulers.size(), 5u);
    // After one frame the distance is 0.3, which is not past 0.5; after two it is 0.6, which is.
    // Snapshots therefore lie 0.6 apart, not 0.5.
    EXPECT_NEAR(data.positions[1].x - data.positions[0].x, 0.6f, 1e-4f);

    // At one snapshot every second frame, 2100 frames would add about 1050 to the 5 already held,
    // enough to run into the cap.
    game.Step(2100, kStep);
    EXPECT_EQ(data.positions.size(), 1001u) << "the cap is checked before each append";

    // Read before the key press, because Press() steps a frame in which Walker moves another 0.3.
    // The new start point therefore lies 0.3 further on.
    Vector3 before = tracker->transform().position();
    Press(game, KeyCode::R);
    EXPECT_TRUE(tracker->isRecording());
    EXPECT_LE(data.positions.size(), 1u) << "a new recording empties the lists";
    EXPECT_NEAR(data.startPoint.x, before.x + 0.3f, 1e-3f);

    Press(game, KeyCode::S);
    EXPECT_FALSE(tracker->isRecording());
    // Counted after the press frame. The ten frames that follow cover 3 units, which would add
    // about five snapshots if recording went on.
    std::size_t count = data.positions.size();
    game.Step(10, kStep);
    EXPECT_EQ(data.positions.size(), count);
}

TEST(ReusableHingeJoint, BreaksAndComesBackWithItsSettingsAndHoldsAgain) {
    Ref<HingeJoint> hinge;
    // Built later than the harness, since its constructor needs the live hinge that the setup
    // callback creates.
    std::unique_ptr<ReusableHingeJoint> reusable;
    Harness game(
        [&](Scene& scene) {
            SceneObject& ball = scene.CreateObject("ball");
            ball.transform().position({0, 5, 0});
            ball.Add<SphereCollider>().radius(0.25f);
            ball.Add<Rigidbody>();
            hinge = ball.Add<HingeJoint>();
            // The pivot lies one unit to the left of the ball, so gravity swings the ball down
            // around the z axis unless the limits stop it.
            hinge->anchor = {-1, 0, 0};
            hinge->axis = Vector3::forward();
            hinge->useLimits = true;
            hinge->limits = {-10, 10, 0};
            hinge->motor = {45, 3, true};
        },
        Modules());
    reusable = std::make_unique<ReusableHingeJoint>(*hinge);
    EXPECT_FALSE(reusable->Restore()) << "the joint still exists";

    reusable->Break();
    // Break() only marks the joint for destruction; the frame has to end before the Ref reads as
    // empty.
    game.Step(1, kStep);
    EXPECT_FALSE(hinge) << "destroyed at the end of the frame";
    // These 25 frames last half a second. With gravity of 9.81 a free fall covers about 1.2 units
    // in that time, which takes the ball from 5 to below 4.
    game.Step(25, kStep);
    EXPECT_LT(game.scene().Find("ball")->transform().position().y, 4) << "a broken joint holds nothing";

    // The ball has dropped by now. It goes back to height 5 before the joint is rebuilt, because
    // the height check at the end counts from there.
    game.scene().Find("ball")->transform().position({0, 5, 0});
    ASSERT_TRUE(reusable->Restore());
    // A second call finds the rebuilt joint in place and refuses, just as the first call did with
    // the original.
    EXPECT_FALSE(reusable->Restore());
    auto& rebuilt = static_cast<HingeJoint&>(reusable->joint());
    EXPECT_NE(&rebuilt, hinge.get());
    EXPECT_EQ(rebuilt.anchor, (Vector3{-1, 0, 0}));
    EXPECT_EQ(rebuilt.axis, Vector3::forward());
    EXPECT_EQ(rebuilt.limits.min, -10);
    EXPECT_EQ(rebuilt.motor.targetVelocity, 45);
    EXPECT_TRUE(rebuilt.motor.freeSpin);
    EXPECT_FALSE(rebuilt.useLimits) << "the switches are a new joint's";
    EXPECT_FALSE(rebuilt.useMotor);

    // The limit values came back but their switch did not, so whoever restores a joint must turn
    // it on again before the limits hold.
    rebuilt.useLimits = true;
    game.Step(50, kStep);
    // Leaves the solver 3.5 degrees of overshoot past the limit of -10. With an arm of length 1, a
    // swing of 13.5 degrees lowers the ball by about 0.23, to 4.77, still above the height checked
    // next.
    EXPECT_GE(rebuilt.angle(), -13.5f);
    EXPECT_GT(game.scene().Find("ball")->transform().position().y, 4.7f) << "the rebuilt hinge holds";
}

TEST(TemplateObject, SpawnsOneCopyInItsOwnPlace) {
    Ref<TemplateObject> placeholder;
    Harness game(
        [&](Scene& scene) {
            SceneObject& original = scene.CreateTemplate("crate");
            // Differs from the placeholder's scale of 2, so the check on the copy shows which of
            // the two scales wins.
            original.transform().localScale({5, 5, 5});
            SceneObject& parent = scene.CreateObject("shelf");
            parent.transform().position({10, 0, 0});
            SceneObject& spot = scene.CreateObject("spot", &parent.transform());
            // With the shelf at x = 10 and no rotation on it, this puts the placeholder at (11, 2,
            // 3) in the world, where the copy is expected.
            spot.transform().localPosition({1, 2, 3});
            spot.transform().localRotation(Quaternion::Euler(0, 90, 0));
            spot.transform().localScale({2, 2, 2});
            placeholder = spot.Add<TemplateObject>();
            placeholder->m_template = &original;
        },
        Modules());
    placeholder->Spawn();
    // The repeated call must do nothing. A second copy would give the shelf three children instead
    // of the placeholder and one copy.
    placeholder->Spawn();
    ASSERT_TRUE(placeholder->instance);
    EXPECT_TRUE(placeholder->spawned);
    Transform& copy = placeholder->instance->transform();
    EXPECT_EQ(copy.parent(), placeholder->transform().parent());
    EXPECT_LT(Vector3::Distance(copy.position(), {11, 2, 3}), 1e-4f);
    EXPECT_LT(Quaternion::Angle(copy.rotation(), Quaternion::Euler(0, 90, 0)), 0.01f);
    EXPECT_EQ(copy.localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(game.scene().Find("shelf")->transform().childCount(), 2) << "one copy only";
}

TEST(BaseBehaviour, InitialisesOnceAndSwitchesOnlyOnAChange) {
    Ref<Saved> saved;
    Harness game(
        [&](Scene& scene) {
            SceneObject& object = scene.CreateObject("saved");
            object.transform().position({1, 2, 3});
            saved = object.Add<Saved>();
        },
        Modules());
    EXPECT_TRUE(saved->initialized);
    // Nothing here has called Init(), so the one run counted comes from the object waking in the
    // scene.
    EXPECT_EQ(saved->inits, 1);
    EXPECT_EQ(&saved->cachedTransform(), &saved->transform());

    // Switched off behind its back, it still believes the object active: SetActive(true) does nothing.
    saved->object().SetActive(false);
    saved->SetActive(true);
    EXPECT_FALSE(saved->object().activeSelf());
    // Brings the remembered state back in line with the object, so that the following
    // SetActive(true) counts as a change and takes effect.
    saved->SetActive(false);
    saved->SetActive(true);
    EXPECT_TRUE(saved->object().activeSelf());

    saved->SaveState();
    saved->transform().position({9, 9, 9});
    // state() hands back the very object that SaveState() filled, so this is a full round trip.
    saved->LoadState(saved->state());
    EXPECT_LT(Vector3::Distance(saved->transform().position(), {1, 2, 3}), 1e-5f);

    auto& copy = static_cast<Saved&>(BaseBehaviour::InstantiateWithId(42, *saved));
    EXPECT_EQ(copy.ID(), 42);
    EXPECT_EQ(copy.inits, 2) << "woke, then initialised once more";
}

TEST(PositionSaver, PutsBackParentAndPlacementAndSettlesBodies) {
    Ref<Rigidbody> body;
    Ref<Rigidbody2D> body2d;
    Ref<SceneObject> parent, other;
    Harness game(
        [&](Scene& scene) {
            parent = &scene.CreateObject("parent");
            other = &scene.CreateObject("other");
            other->transform().position({100, 0, 0});
            SceneObject& ball = scene.CreateObject("ball", &parent->transform());
            ball.transform().localPosition({1, 2, 3});
            ball.Add<SphereCollider>();
            body = ball.Add<Rigidbody>();
            SceneObject& disc = scene.CreateObject("disc");
            disc.transform().localPosition({0, 4, 0});
            body2d = disc.Add<Rigidbody2D>();
        },
        Modules());
    // Both savers take their record when constructed, so they must be made before the bodies start
    // to fall.
    RigidbodyPositionSaver saver(*body);
    Rigidbody2DPositionSaver saver2d(*body2d);
    // Gives both bodies speed and moves them away from the recorded places, so Restore() has
    // something to undo.
    game.Step(10, kStep);
    body->transform().SetParent(&other->transform());
    saver.Restore();
    saver2d.Restore();
    EXPECT_EQ(body->transform().parent(), &parent->transform());
    // Exact equality is expected even after the stay under a parent 100 units away: the local
    // position must come back unchanged.
    EXPECT_EQ(body->transform().localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(body->velocity(), Vector3::zero());
    EXPECT_NEAR(body2d->transform().position().y, 4, 1e-5f);
    EXPECT_FALSE(body2d->isKinematic());
    // Ten frames last 0.2 seconds, which at 9.81 gives about -1.96, well below -1 unless Restore()
    // had cleared it.
    EXPECT_LT(body2d->velocity().y, -1) << "the 2D body keeps its velocity";
}

TEST(TriggerEnterHandler, HandsTheEnteringColliderToItsEvent) {
    std::vector<std::string> heard;
    Ref<TriggerEnterHandler> handler;
    Harness game(
        [&](Scene& scene) {
            SceneObject& zone = scene.CreateObject("zone");
            zone.Add<BoxCollider>().isTrigger(true);
            handler = zone.Add<TriggerEnterHandler>();
            SceneObject& ball = scene.CreateObject("ball");
            // The ball overlaps the zone from the start and, having no gravity, stays there.
            ball.transform().position({0, 0.5f, 0});
            ball.Add<SphereCollider>();
            ball.Add<Rigidbody>().useGravity = false;
        },
        Modules());
    // Added before the first step: the enter event comes once, so a later listener would miss it.
    handler->onTriggerEnter().AddListener([&](Collider& other) { heard.push_back(other.object().name); });
    game.Step(3, kStep);
    // A single entry after three frames shows that a lasting overlap is not reported again.
    EXPECT_EQ(heard, std::vector<std::string>{"ball"});
}

TEST(TimeScaler, HoldsTheScaleAndAScaleOfZeroStopsThePhysicsWithoutHanging) {
    Ref<TimeScaler> scaler;
    Ref<Counter> counter;
    Harness game(
        [&](Scene& scene) {
            SceneObject& object = scene.CreateObject("scaler");
            scaler = object.Add<TimeScaler>();
            scaler->m_scale = 0.5f;
            counter = object.Add<Counter>();
        },
        Modules());
    game.Step(1, kStep);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    // The fixed step shrinks with the scale, 0.02 * 0.5 = 0.01, so the number of physics steps per
    // real second stays the same.
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.01f, 1e-6f);

    Time::timeScale(0);  // another pause is undone on the next frame
    game.Step(1, kStep);
    EXPECT_EQ(Time::timeScale(), 0.5f);

    scaler->m_scale = 0;
    game.Step(1, kStep);
    // Read after a frame has applied the zero scale, so steps from before the stop are not counted
    // against it.
    int steps = counter->steps;
    game.Step(20, kStep);
    EXPECT_EQ(Time::fixedDeltaTime(), 0);
    EXPECT_EQ(counter->steps, steps) << "no step length, no steps";

    // Coming back from zero needs the original step length to be remembered: scaling the current
    // value of 0 would give 0 for good.
    scaler->m_scale = 1;
    game.Step(10, kStep);
    EXPECT_NEAR(Time::fixedDeltaTime(), 0.02f, 1e-6f);
    EXPECT_GT(counter->steps, steps);
}
