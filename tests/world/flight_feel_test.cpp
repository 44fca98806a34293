// How the flight answers a player in the whole game, at the frame rates a player really gets: the same drag
// turns the craft the same way at 25 and at 144 frames a second, a quick downward swipe releases the tow,
// a pad that one towed aircraft touches takes every towed aircraft of its type one after another, and every
// bullet hit shows its sparks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/combat/enemy.h"
#include "core/combat/fight.h"
#include "core/combat/fight_controller.h"
#include "core/field/environment_manager.h"
#include "core/field/landing_spot.h"
#include "core/flight/aircraft.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/save/save_manager.h"
#include "engine/base/mathf.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "meta/characters/character.h"
#include "meta/characters/character_manager.h"
#include "support/play/game_fixture.h"
#include "utility/misc/effect.h"

namespace velmora::testing {
namespace {

class FlightFeelTest : public ::testing::Test {
protected:
    /// Past the tutorial, from the start menu's Play and the tap that starts a run of the first stage.
    void StartARun() {
        SaveManager::LoadedSave().initialTutorialSeen = true;
        SaveManager::SaveCurrentLoadedSave();
        game.Reboot();
        game.Run(1.5);
        ASSERT_TRUE(game.Click("PlayButton")) << "the start menu's Play button";
        game.Run(0.5);
        game.Click(kCentre);
        game.Run(0.5);
        player = GameManager::Player();
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->canMove);
    }
    /// The heading of the craft's body, in degrees.
    float Yaw() const { return player->aircraft->body->rotation().eulerAngles().y; }

    /// Holds the pointer down and slides it at `pixelsASecond` square across the craft's heading, to its
    /// right, for `seconds` in frames of `fps`, as a thumb that keeps the craft turning does. Returns the
    /// craft's turn in degrees a second, measured after the first fifth of a second.
    float TurnRate(double fps, float pixelsASecond, double seconds = 1) {
        const double frame = 1.0 / fps;
        engine::Vector2 pointer = kCentre;
        engine::Input::FeedMouseMove(pointer);
        engine::Input::FeedMouseButton(0, true);
        float turned = 0;
        double measured = 0;
        const double settle = 0.2;
        for (double t = 0; t < settle + seconds - 1e-9; t += frame) {
            const float yaw = Yaw() * engine::Mathf::Deg2Rad;
            pointer +=
                engine::Vector2(std::cos(yaw), -std::sin(yaw)) * pixelsASecond * static_cast<float>(frame);
            engine::Input::FeedMouseMove(pointer);
            const float before = Yaw();
            game.harness().Step(1, frame);
            if (t >= settle - 1e-9) {
                turned += engine::Mathf::DeltaAngle(before, Yaw());
                measured += frame;
            }
        }
        engine::Input::FeedMouseButton(0, false);
        game.harness().Step(1, frame);
        return turned / static_cast<float>(measured);
    }

    GameFixture game;
    Player* player = nullptr;
};

TEST_F(FlightFeelTest, TheSameDragTurnsTheCraftTheSameAtEveryFrameRate) {
    StartARun();
    struct Drag {
        const char* what;
        float pixelsASecond;
    };
    // A fast thumb turns the craft as fast as it can turn; a slow one turns it by how far the thumb moves.
    for (const Drag drag : {Drag{"fast", 1200}, Drag{"slow", 150}}) {
        std::vector<float> rates;
        for (const double fps : {25.0, 30.0, 60.0, 144.0}) {
            rates.push_back(TurnRate(fps, drag.pixelsASecond));
            std::printf("%s drag at %g frames a second: %.1f degrees a second\n", drag.what, fps,
                        rates.back());
            game.Run(0.5);  // the thumb lifted a moment
        }
        const float reference = rates[2];  // at 60 frames a second
        EXPECT_GT(reference, 50) << drag.what;
        for (const float rate : rates) EXPECT_NEAR(rate / reference, 1, 0.03) << drag.what;
    }
}

TEST_F(FlightFeelTest, AQuickDownwardSwipeReleasesTheTowAtEveryFrameRate) {
    StartARun();
    std::vector<Character>& characters = CharacterManager::Instance()->characters;
    const auto swiper =
        std::find_if(characters.begin(), characters.end(), [](const Character& c) { return c.untagEnabled; });
    ASSERT_NE(swiper, characters.end()) << "a character that may let its tow go";
    player->ApplyCharacter(&*swiper);
    AircraftManager& manager = *AircraftManager::Instance();

    struct Swipe {
        double fps;
        int frames;  ///< the frames from the press to the release, both fed between frames
    };
    // 400 pixels down, well past the fifth of the screen's height a swipe needs.
    for (const Swipe swipe :
         {Swipe{25, 1}, Swipe{25, 2}, Swipe{30, 1}, Swipe{60, 1}, Swipe{144, 1}, Swipe{144, 3}}) {
        if (player->HasTaggedHostages()) player->DropHostages();  // left by a case that failed
        ASSERT_TRUE(manager.SpawnHostage(AircraftType::Plane, false));
        Hostage& h = *manager.activeHostages.back();
        game.Step();
        player->PickUpHostage(h);
        game.Run(0.6);  // past the pause after a tag and the one after a release
        ASSERT_TRUE(h.pickedUp) << "tagged at " << swipe.fps;

        const double frame = 1.0 / swipe.fps;
        const engine::Vector2 from{288, 700}, to{288, 300};
        engine::Input::FeedMouseMove(from);
        engine::Input::FeedMouseButton(0, true);
        for (int i = 1; i <= swipe.frames; ++i) {
            if (i > 1) game.harness().Step(1, frame);
            engine::Input::FeedMouseMove(from + (to - from) * (static_cast<float>(i) / swipe.frames));
        }
        engine::Input::FeedMouseButton(0, false);
        game.harness().Step(4, frame);
        EXPECT_FALSE(player->HasTaggedHostages())
            << "a swipe over " << swipe.frames << " frames at " << swipe.fps << " frames a second";
        EXPECT_FALSE(h.pickedUp);
    }
}

TEST_F(FlightFeelTest, ATowedAircraftThatTouchesItsPadLandsItsWholeKindOneEveryOneAndAHalfSeconds) {
    StartARun();
    const EnvironmentManager& environment = *EnvironmentManager::Instance();
    LandingSpot* pad = nullptr;
    for (const engine::Ref<LandingSpot>& spot : environment.landingSpots)
        if (spot && spot->object().activeInHierarchy() && !spot->restrictLandAngle) pad = spot.get();
    ASSERT_NE(pad, nullptr) << "the first airport has a pad that takes aircraft from every side";

    // Three of the pad's kind and one of another kind in tow.
    AircraftManager& manager = *AircraftManager::Instance();
    const AircraftType other = pad->type == AircraftType::Plane ? AircraftType::Jet : AircraftType::Plane;
    std::vector<Hostage*> tow;
    for (const AircraftType type : {pad->type, pad->type, other, pad->type}) {
        ASSERT_TRUE(manager.SpawnHostage(type, false));
        tow.push_back(manager.activeHostages.back().get());
    }
    game.Step();
    for (Hostage* h : tow) player->PickUpHostage(*h);
    // Each flies to its place beside the craft, and the pause after a tag runs out.
    auto placed = [&] {
        return std::all_of(tow.begin(), tow.end(),
                           [](Hostage* h) { return h->Reposition == engine::Vector3::zero(); });
    };
    for (int i = 0; i < 600 && !placed(); ++i) game.Step();
    game.Run(0.5);
    ASSERT_TRUE(placed());
    ASSERT_EQ(player->pickedUpHostages.size(), 4u);

    // The second of them is put down over the pad, far from the craft.
    const engine::Vector3 mark = pad->MarkedLandSpot();
    const engine::Vector3 onPad(mark.x, 0, mark.z);
    ASSERT_GT((player->transform().position() - onPad).magnitude(), 60) << "the craft is nowhere near";
    Aircraft& toucher = *tow[1]->aircraft;
    toucher.body->position(onPad);
    toucher.transform().position(onPad);
    for (int i = 0; i < 10 && toucher.state == AircraftState::Flying; ++i) game.Step();
    const double accepted = engine::Time::time();

    const std::vector<Hostage*> kind{tow[0], tow[1], tow[3]};
    for (Hostage* h : kind) EXPECT_EQ(h->aircraft->state, AircraftState::Landing);
    EXPECT_EQ(tow[2]->aircraft->state, AircraftState::Flying) << "another kind stays in tow";
    ASSERT_EQ(player->pickedUpHostages.size(), 1u);

    // Each waits where it was accepted, and sets off for the pad 1.5 s after the one before it.
    std::vector<engine::Vector3> waitsAt;
    std::vector<engine::Quaternion> waitsFacing;
    for (Hostage* h : kind) {
        waitsAt.push_back(h->aircraft->body->position());
        waitsFacing.push_back(h->aircraft->body->rotation());
    }
    std::vector<double> setOff(kind.size(), -1);
    while (engine::Time::time() - accepted < 4) {
        game.Step();
        for (std::size_t i = 0; i < kind.size(); ++i) {
            const engine::Rigidbody& body = *kind[i]->aircraft->body;
            const bool moved = (body.position() - waitsAt[i]).magnitude() > 1e-3f ||
                               engine::Quaternion::Angle(body.rotation(), waitsFacing[i]) > 0.01f;
            if (setOff[i] < 0 && moved) setOff[i] = engine::Time::time() - accepted;
        }
    }
    const double frame = Harness::kFrame;
    for (std::size_t i = 0; i < kind.size(); ++i)
        EXPECT_NEAR(setOff[i], 1.5 * static_cast<double>(i), 2 * frame) << "the aircraft landing " << i + 1;
}

TEST_F(FlightFeelTest, EveryBulletHitShowsSparksThoughTheLastOnesStillFly) {
    StartARun();
    Player& craft = *player;
    FightController& controller = *FightController::Instance();
    Fight fight;
    fight.enemyAmount = 2;
    fight.duration = 60;
    controller.StartFight(fight);
    controller.StartMoving();
    ASSERT_EQ(controller.activeEnemies.size(), 2u);

    // Both hang still ahead, one behind the other in the line of fire: the craft's shots, half a second
    // apart, bring down one and then the other.
    const engine::Vector3 at = craft.transform().position();
    float distance = 60;
    for (const engine::Ref<Enemy>& enemy : controller.activeEnemies) {
        const engine::Vector3 position = at + engine::Vector3(0, 0, distance);
        enemy->aircraft->body->position(position);
        enemy->aircraft->body->rotation(engine::Quaternion::identity());
        enemy->transform().SetPositionAndRotation(position, engine::Quaternion::identity());
        enemy->targetRot = engine::Quaternion::identity();
        enemy->aircraft->engine.maxSpeed = 0;
        distance += 20;
    }
    auto* hit = engine::Assets::Load<Gadrin::Effect>("effects/Craft Bullet Hit");
    ASSERT_NE(hit, nullptr);
    hit->Init();
    engine::ParticleSystem* sparks = nullptr;
    for (const engine::Ref<engine::ParticleSystem>& system : hit->m_effects)
        if (system->object().name == "Sparks") sparks = system.get();
    ASSERT_NE(sparks, nullptr);

    std::vector<double> hits, bursts;
    int killed = 0, count = 0;
    for (int i = 0; i < 150 && hits.size() < 2; ++i) {
        game.Step();
        if (controller.enemiesKilled > killed) hits.push_back(engine::Time::time());
        if (sparks->particleCount() > count) bursts.push_back(engine::Time::time());
        killed = controller.enemiesKilled;
        count = sparks->particleCount();
    }
    ASSERT_EQ(hits.size(), 2u);
    ASSERT_LT(hits[1] - hits[0], 1) << "the second hit comes while the first one's sparks still play";
    EXPECT_EQ(bursts, hits) << "sparks fly at each hit";
}

}  // namespace
}  // namespace velmora::testing
