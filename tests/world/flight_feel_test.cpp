// How the flight answers a player in the whole game: a pad that one towed aircraft touches takes every towed
// aircraft of its type, one after another.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/field/environment_manager.h"
#include "core/field/landing_spot.h"
#include "core/flight/aircraft.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/save/save_manager.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "support/play/game_fixture.h"

namespace velmora::testing {
namespace {

constexpr engine::Vector2 kCentre{288, 512};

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
    GameFixture game;
    Player* player = nullptr;
};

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

}  // namespace
}  // namespace velmora::testing
