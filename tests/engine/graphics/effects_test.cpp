// Particles, trails, clips and the camera shake as they age frame by frame, without drawing.

#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/animation.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/camera_shake.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "support/harness.h"
#include "support/log_capture.h"

using namespace engine;
using velmora::testing::Harness;

namespace {

/// Boots a scene with the graphics module and no device: everything ages, nothing is drawn.
class EffectsTest : public ::testing::Test {
protected:
    // Hands the harness one factory that makes a graphics module without a device. The build
    // callback has run by the time Boot returns, so a test can fill raw pointers in it and use
    // them on the next line; they point into the scene that `game` keeps alive.
    template <typename Build>
    void Boot(Build build) {
        game = std::make_unique<Harness>(build, std::vector<std::function<std::unique_ptr<Module>()>>{
                                                    [] { return std::make_unique<GraphicsModule>(); }});
    }

    // Gives the tests a common start: nothing plays until a test calls Play or Emit, a particle
    // lives one second and ten are born per second. A test overrides these fields inside its build
    // callback, before the first step.
    ParticleSystem& AddSystem(Scene& scene, const char* name, Transform* parent = nullptr) {
        ParticleSystem& system = scene.CreateObject(name, parent).Add<ParticleSystem>();
        system.main.playOnAwake = false;
        system.main.startLifetime = 1;
        system.emission.rateOverTime = 10;
        return system;
    }

    std::unique_ptr<Harness> game;
};

}  // namespace

// At 60 frames a second the steps reach 0.5, 1.1, 2.1 and about 2.77 seconds. The burst of 30
// comes at 1.0 and lives half a second, so it is still whole at 1.1.
TEST_F(EffectsTest, ASystemEmitsAtItsRateAndInBurstsThenStopsAfterItsDurationWhenItDoesNotLoop) {
    ParticleSystem* system = nullptr;
    Boot([&](Scene& scene) {
        system = &AddSystem(scene, "sparks");
        system->main.duration = 2;
        system->main.loop = false;
        system->main.startLifetime = 0.5f;
        system->emission.bursts.push_back({1.0f, 30});
    });
    EXPECT_TRUE(system->isStopped());
    system->Play();
    EXPECT_TRUE(system->isPlaying());
    game->Step(30);  // half a second: five from the rate
    EXPECT_NEAR(system->particleCount(), 5, 1);
    game->Step(36);  // past the burst at one second
    EXPECT_GE(system->particleCount(), 30);
    game->Step(60);  // the duration is over: no new particles, and the last ones die
    // Emission and life end at different times: particles born just before 2.0 live until about
    // 2.5. That is why the count is checked for zero only after forty more frames, at about 2.77
    // seconds.
    EXPECT_FALSE(system->isEmitting());
    game->Step(40);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(system->isStopped());
}

// The rate is zero, so every particle counted here comes from the burst at time zero and the
// counts can be exact. The lifetime of 0.2 seconds is much shorter than the cycle of one second,
// which leaves a stretch where the system is empty but still emitting.
TEST_F(EffectsTest, PlayingARunningSystemAgainStartsItsCycleOverAndItsBurstsFireAgain) {
    ParticleSystem* system = nullptr;
    Boot([&](Scene& scene) {
        system = &AddSystem(scene, "sparks");
        system->main.duration = 1;
        system->main.loop = false;
        system->main.startLifetime = 0.2f;
        system->emission.rateOverTime = 0;
        system->emission.bursts.push_back({0, 10});
    });
    system->Play();
    game->Step(1);
    EXPECT_EQ(system->particleCount(), 10);
    game->Step(18);  // 0.3 s: the burst has died, the cycle still runs
    ASSERT_EQ(system->particleCount(), 0);
    ASSERT_TRUE(system->isEmitting());
    // The cycle is about 0.32 seconds old here, well short of its end, so this Play meets a
    // running system. It has to set the time back to zero, or the burst at zero would count as
    // already fired.
    system->Play();
    EXPECT_NEAR(system->time(), 0, 1e-6f);
    game->Step(1);
    EXPECT_EQ(system->particleCount(), 10) << "the burst of a second play";
    // With the step above, the second burst is seven frames old, about 0.12 of its 0.2 seconds.
    // After one more frame it is still alive, so ten old and ten new particles make twenty.
    game->Step(6);
    system->Play();  // while the particles of the last are alive: they live on beside the new burst
    game->Step(1);
    EXPECT_EQ(system->particleCount(), 20);
}

TEST_F(EffectsTest, PauseFreezesASystemAndSimulationSpeedRunsItFaster) {
    ParticleSystem* slow = nullptr;
    ParticleSystem* fast = nullptr;
    Boot([&](Scene& scene) {
        slow = &AddSystem(scene, "slow");
        fast = &AddSystem(scene, "fast");
        // Both systems get a lifetime of ten seconds so that nothing dies during the test, not
        // even in the fast one, whose clock gains three seconds over the sixty frames. The counts
        // then measure emission alone: after half a second about 5 against 15.
        fast->main.simulationSpeed = 3;
        fast->main.startLifetime = 10;
        slow->main.startLifetime = 10;
    });
    slow->Play();
    fast->Play();
    game->Step(30);
    EXPECT_NEAR(fast->particleCount(), 3 * slow->particleCount(), 2);
    slow->Pause();
    EXPECT_TRUE(slow->isPaused());
    EXPECT_FALSE(slow->isPlaying());
    int frozen = slow->particleCount();
    // The front particle serves as a probe. No particle dies in this test, so the front stays the
    // same one, and its age can be compared exactly: a paused system must not add even a tiny step
    // to it.
    float age = slow->particles().front().age;
    game->Step(30);
    EXPECT_EQ(slow->particleCount(), frozen);
    EXPECT_EQ(slow->particles().front().age, age);
    slow->Play();  // resumes where it stood
    game->Step(1);
    EXPECT_GT(slow->particles().front().age, age);
}

// The first argument of Play and Stop says whether child systems follow. Play() and Clear()
// without arguments reach the child as well, while Play(false) leaves it alone. The child is found
// through the transform hierarchy, as "embers" is created under the parent's transform.
TEST_F(EffectsTest, PlayStopAndClearReachChildSystemsAndTheStartColourColoursNewParticles) {
    ParticleSystem* parent = nullptr;
    ParticleSystem* child = nullptr;
    Boot([&](Scene& scene) {
        parent = &AddSystem(scene, "explosion");
        child = &AddSystem(scene, "embers", &parent->transform());
    });
    // Set after the boot but before Play, so all particles of the parent are born with it. Twelve
    // frames at ten per second give about two particles, enough to look at one.
    parent->main.startColor = Color::red();
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    game->Step(12);
    ASSERT_GT(parent->particleCount(), 0);
    EXPECT_EQ(parent->particles().back().color, Color::red());
    EXPECT_GT(child->particleCount(), 0);
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    // Both systems have to be stopped before the last part. If the child were still playing from
    // the first Play, the check that Play(false) leaves it out would prove nothing.
    parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying()) << "without children only the system itself plays";
}

// One second is half of the two-second lifetime, so both curves are read at 0.5: alpha from 1 to 0
// gives 0.5, and size from 1 to 3 gives 2. The start speed is zero, so the velocity comes from
// gravity alone.
TEST_F(EffectsTest, ColourAndSizeFollowTheParticlesAgeAndGravityPullsThemDown) {
    ParticleSystem* system = nullptr;
    Boot([&](Scene& scene) {
        system = &AddSystem(scene, "smoke");
        system->main.startSpeed = 0;
        system->main.gravityModifier = 1;
        system->main.startLifetime = 2;
        system->colorOverLifetime.enabled = true;
        system->colorOverLifetime.color = Gradient::Blend(Color::white(), Color(1, 1, 1, 0));
        system->sizeOverLifetime.enabled = true;
        system->sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 3);
    });
    // Emit works without Play: the system was never started, yet its particle ages and falls as
    // the frames go by.
    system->Emit(1);
    game->Step(60);
    const Particle& p = system->particles().front();
    EXPECT_NEAR(p.color.a, 0.5f, 0.02f);
    EXPECT_NEAR(p.size, 2, 0.05f);
    EXPECT_LT(p.velocity.y, -9) << "a second of gravity";
}

TEST_F(EffectsTest, ATrailDropsPointsAsItsObjectMovesForgetsThemAfterItsTimeAndClears) {
    TrailRenderer* trail = nullptr;
    Boot([&](Scene& scene) {
        trail = &scene.CreateObject("craft").Add<TrailRenderer>();
        trail->time = 0.5f;
    });
    // The object moves one unit per frame, far enough to drop a point each time, and the point at
    // the start counts too. Ten frames take about 0.17 seconds, less than the trail's 0.5, so none
    // has faded when they are counted.
    for (int i = 0; i < 10; ++i) {
        trail->transform().position({static_cast<float>(i), 0, 0});
        game->Step();
    }
    EXPECT_EQ(trail->positionCount(), 10);
    trail->transform().position({0.01f, 0, 9});
    game->Step();
    trail->transform().position({0.02f, 0, 9});  // closer than the least distance to the last point
    game->Step();
    EXPECT_EQ(trail->positionCount(), 11);
    game->Step(30);  // half a second standing still: the old points fade away
    // The last point was dropped 31 frames ago, just over half a second. The bound allows one
    // point, so the test does not settle whether a resting object keeps one under it.
    EXPECT_LE(trail->positionCount(), 1);
    // A long move gives the trail something to lose, so that the zero after Clear means more than
    // a trail that was empty anyway.
    trail->transform().position({5, 0, 5});
    game->Step();
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    trail->emitting = false;
    trail->transform().position({9, 0, 9});
    game->Step();
    EXPECT_EQ(trail->positionCount(), 0);
}

// Calls Advance with chosen clock values instead of stepping frames, which lets time run
// backwards. A trail that removed faded points from the front and stopped at the first live one
// would fail here, because a faded point sits behind two that are still live.
TEST_F(EffectsTest, ATrailWhoseClockWentBackStillForgetsEachFadedPoint) {
    TrailRenderer* trail = nullptr;
    Boot([&](Scene& scene) {
        trail = &scene.CreateObject("craft").Add<TrailRenderer>();
        trail->time = 1;
    });
    // Drops whatever the boot may have left, so that the four points below are the whole list.
    trail->Clear();
    // Dropped at 10 and 10.5, then at 2 and 2.5 by a clock set back: the newest points are the oldest in
    // the list's order.
    const double drops[] = {10, 10.5, 2, 2.5};
    // The object moves one unit before each call, so the least distance between points never
    // suppresses one.
    for (int i = 0; i < 4; ++i) {
        trail->transform().position({static_cast<float>(i), 0, 0});
        trail->Advance(drops[i]);
    }
    ASSERT_EQ(trail->positionCount(), 4);
    // With emission off, Advance can remove points but adds none, so the lists below show fading
    // alone.
    trail->emitting = false;
    // At 3.2 the point of 2 is 1.2 seconds old and past the trail's one second, while the point of
    // 2.5 is 0.7 old. The points of 10 and 10.5 lie in the future, have a negative age and stay.
    trail->Advance(3.2);  // the point of 2 has faded, behind two that have not
    std::vector<double> left;
    for (const TrailRenderer::Point& point : trail->points()) left.push_back(point.time);
    EXPECT_EQ(left, (std::vector<double>{10, 10.5, 2.5}));
    // Now the ages are 1.2 for the point of 10, 0.7 for 10.5 and 8.7 for 2.5, so the middle one of
    // the list survives alone.
    trail->Advance(11.2);  // all but the point of 10.5
    ASSERT_EQ(trail->positionCount(), 1);
    EXPECT_EQ(trail->points().front().time, 10.5);
}

TEST_F(EffectsTest, ACameraShakeMovesOnlyTheViewInRealTimeAndReturnsExactlyToRest) {
    Camera* camera = nullptr;
    CameraShake* shake = nullptr;
    Boot([&](Scene& scene) {
        SceneObject& object = scene.CreateObject("Main Camera");
        object.transform().position({1, 200, 2});
        // Looking straight down puts the plane of the view on x and z. An offset across the view
        // therefore has no y part, which is what the check on offset().y relies on.
        object.transform().eulerAngles({90, 0, 0});
        camera = &object.Add<Camera>();
        shake = &object.Add<CameraShake>();
    });
    Vector3 rest = camera->transform().position();
    Time::timeScale(0);  // paused: the shake runs on real time
    shake->Shake(0.2f, 10);
    game->Step();
    EXPECT_TRUE(shake->shaking());
    EXPECT_GT(shake->offset().magnitude(), 0);
    EXPECT_LE(std::fabs(shake->offset().x), 10);
    EXPECT_NEAR(shake->offset().y, 0, 1e-5f) << "it moves across the view, not towards the ground";
    // Thirteen frames have now run, about 0.217 seconds, just past the shake's 0.2.
    game->Step(12);
    EXPECT_FALSE(shake->shaking());
    EXPECT_EQ(shake->offset().x, 0);
    EXPECT_EQ(shake->offset().z, 0);
    // Compared without tolerance on purpose: a shake that added its offsets to the transform and
    // took them off again could leave a rounding error, and the camera would creep away over many
    // shakes.
    Vector3 now = camera->transform().position();
    EXPECT_EQ(now.x, rest.x);
    EXPECT_EQ(now.y, rest.y);
    EXPECT_EQ(now.z, rest.z);
}

// A curve's path names a child of the animated object, so "Left" must match the child's name, and
// the empty path drives the object itself. A clip is as long as its last key: 0.5 seconds for
// ArrowsAppear.
TEST_F(EffectsTest, AClipPlaysByNameDrivesItsPathsAndEndsOnItsLastPose) {
    Animation* animation = nullptr;
    Transform* arrow = nullptr;
    Boot([&](Scene& scene) {
        SceneObject& root = scene.CreateObject("Arrows");
        arrow = &scene.CreateObject("Left", &root.transform()).transform();
        animation = &root.Add<Animation>();
        auto appear = std::make_shared<AnimationClip>();
        appear->SetCurve("Left", AnimatedProperty::PositionX, AnimationCurve::Linear(0, -10, 0.5f, 0));
        appear->SetCurve("Left", AnimatedProperty::ScaleY, AnimationCurve::Linear(0, 0, 0.5f, 2));
        animation->AddClip(appear, "ArrowsAppear");
        auto pop = std::make_shared<AnimationClip>();
        pop->wrapMode = WrapMode::Loop;
        pop->SetCurve("", AnimatedProperty::RotationZ, AnimationCurve::Linear(0, 0, 1, 90));
        animation->AddClip(pop, "ArrowsPop");
    });
    EXPECT_FLOAT_EQ(animation->GetClip("ArrowsAppear")->length(), 0.5f);
    EXPECT_TRUE(animation->Play("ArrowsAppear"));
    EXPECT_FLOAT_EQ(arrow->localPosition().x, -10) << "the first pose applies at once";
    // Fifteen frames are 0.25 seconds, halfway along the curve from -10 to 0, hence -5. Thirty
    // more pass the end, where the clip stops by itself and leaves the values of its last keys in
    // place.
    game->Step(15);
    EXPECT_NEAR(arrow->localPosition().x, -5, 0.2f);
    EXPECT_TRUE(animation->IsPlaying("ArrowsAppear"));
    game->Step(30);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ(arrow->localPosition().x, 0);
    EXPECT_FLOAT_EQ(arrow->localScale().y, 2);

    EXPECT_TRUE(animation->Play("ArrowsPop"));
    game->Step(90);  // a loop of one second, one and a half times round
    EXPECT_TRUE(animation->IsPlaying("ArrowsPop"));
    // After 1.5 seconds the loop is 0.5 into its second round, and half of 90 degrees is 45. A
    // clip that held its end pose would show 90.
    EXPECT_NEAR(animation->transform().localEulerAngles().z, 45, 2);

    // The capture has to exist before the failing Play, since it is the one that must see the
    // warning. ArrowsPop is still running at this point, so the check that it goes on is a real
    // one.
    velmora::testing::LogCapture log;
    EXPECT_FALSE(animation->Play("ArrowsLeave"));
    EXPECT_TRUE(animation->IsPlaying("ArrowsPop")) << "an unknown name changes nothing";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "ArrowsLeave"));
}

// Guards the removal of a dead particle from the list: the survivors must keep age, size and
// position together. At 0.6 seconds the size is 1 + 2 * 0.6 = 2.2 and the distance flown is 2 *
// 0.6 = 1.2; values mixed up with another particle's would break one of the three checks.
TEST_F(EffectsTest, AParticleThatDiesLeavesTheOthersAsTheyWere) {
    ParticleSystem* system = nullptr;
    Boot([&](Scene& scene) {
        system = &AddSystem(scene, "sparks");
        system->shape.enabled = false;  // from the centre, straight ahead
        system->main.startSpeed = 2;
        system->main.startLifetime = 1;
        system->sizeOverLifetime.enabled = true;
        system->sizeOverLifetime.size = AnimationCurve::Linear(0, 1, 1, 3);
    });
    system->Emit(1);
    game->Step(30);
    system->Emit(2);
    game->Step(36);  // the first is gone, the two after it are 0.6 s old
    ASSERT_EQ(system->particleCount(), 2);
    for (const Particle& p : system->particles()) {
        EXPECT_NEAR(p.age, 0.6f, 0.02f);
        EXPECT_NEAR(p.size, 1 + 2 * p.age / p.lifetime, 1e-4f);
        EXPECT_NEAR(p.position.magnitude(), 2 * p.age, 0.05f) << "each keeps its own flight";
    }
}

// EvaluateSteady is a shortcut for gradients whose colour keys all share the same red, green and
// blue; the alpha may still change. The second case shows that alpha inside a colour key does not
// matter, and the last that a gradient without colour keys is not steady.
TEST(GradientTest, AGradientOfOneColourBlendsToExactlyThatColourAtEveryTime) {
    const Color warm(1, 0.7f, 0.5f, 1);
    struct Case {
        Gradient gradient;
        bool steady;
    };
    const Case cases[] = {
        {Gradient({{warm, 0}, {warm, 1}}, {{1, 0}, {1, 0.35f}, {0, 1}}), true},
        {Gradient({{warm, 0}, {Color(1, 0.7f, 0.5f, 0), 0.4f}, {warm, 1}}, {{0, 0}, {1, 1}}), true},
        {Gradient::Constant(warm), true},
        {Gradient::Blend(Color::white(), warm), false},
        {Gradient({{warm, 0}, {Color(1, 0.7f, 0.6f, 1), 1}}, {}), false},
        {Gradient({}, {{1, 0}, {0, 1}}), false},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.gradient.SteadyColor(), c.steady);
        // The shortcut is checked on steady gradients alone, since on the others it has no single
        // colour to give.
        if (!c.steady) continue;
        // The step of 1/64 is exact in a float, so the loop hits 0 and 1 precisely and also tries
        // times before the first key and after the last. The results must be equal to the bit, so
        // that taking the shortcut can never change a picture.
        for (float t = -0.25f; t <= 1.25f; t += 1.0f / 64) {
            const Color steady = c.gradient.EvaluateSteady(t), full = c.gradient.Evaluate(t);
            EXPECT_TRUE(steady.r == full.r && steady.g == full.g && steady.b == full.b && steady.a == full.a)
                << "at " << t;
        }
    }
}
