// A continue bought with a video on the real scene: the crash that takes the last life opens the offer in
// the middle of a pile-up, and the aircraft that were about to collide when it opened cost nothing right
// after the craft's return; later crashes cost lives again.

#include <gtest/gtest.h>

#include "core/flight/aircraft.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/ad_manager.h"
#include "support/play/game_fixture.h"
#include "support/play/play_through.h"

namespace velmora::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

/// The grace after a lost life in which an aircraft crash costs none.
constexpr double kGrace = 1.5;

bool Active(const engine::Component* c) {
    return c != nullptr && c->object().activeSelf();
}

class ContinueOfferTest : public ::testing::Test {
protected:
    ContinueOfferTest() : person(game) {}

    /// Two free aircraft flying at each other from `gap` apart, either side of (x, z), off the craft's way
    /// straight up the middle of the view: they touch in about (gap − 21) / 35 seconds.
    void CollisionCourse(float x, float z, float gap) {
        AircraftManager& manager = *AircraftManager::Instance();
        for (int side : {-1, 1}) {
            ASSERT_TRUE(manager.SpawnHostage(AircraftType::Helicopter, false));
            Hostage& h = *manager.activeHostages.back();
            h.transform().SetPositionAndRotation(Vector3(x + side * gap / 2, 0, z),
                                                 Quaternion::Euler(0, side < 0 ? 90.0f : 270.0f, 0));
        }
    }

    GameFixture game;
    PlayThrough person;
};

TEST_F(ContinueOfferTest, TheAircraftAboutToCollideWhenTheOfferOpenedCostNoLifeAfterTheCraftsReturn) {
    person.PastTheTutorial();
    ASSERT_TRUE(person.StartARun());
    game.Run(3);
    LifeBar& lives = *UIManager::Instance()->LifeBar();
    lives.lives(1);
    game.Run(kGrace + 0.5);

    // One pair touches at once and takes the last life; the other is half a second from touching.
    CollisionCourse(-60, 0, 22);
    CollisionCourse(60, 0, 40);
    for (double waited = 0; !Active(UIManager::ContinueUI()) && waited < 2; waited += 1.0 / 60) game.Step();
    ASSERT_TRUE(Active(UIManager::ContinueUI())) << "the crash did not take the last life";

    game.Run(0.5);
    ASSERT_TRUE(game.Click("Continue/Watch"));
    game.services.rewardedVideo->Watch(true);
    for (double waited = 0; Active(UIManager::ContinueUI()) && waited < 5; waited += 1.0 / 60) game.Step();
    ASSERT_FALSE(Active(UIManager::ContinueUI())) << "the countdown did not bring the craft back";
    ASSERT_TRUE(GameManager::Player()->object().activeSelf());
    ASSERT_EQ(lives.lives(), LifeBar::kStartLives);

    const int before = AircraftManager::Instance()->ActiveHostageCount();
    game.Run(kGrace - 0.1);
    EXPECT_LT(AircraftManager::Instance()->ActiveHostageCount(), before) << "the second pair collided";
    EXPECT_EQ(lives.lives(), LifeBar::kStartLives) << "a life lost within the grace after the return";

    // Once the grace is over, a collision costs a life again.
    game.Run(0.2);
    CollisionCourse(-60, 0, 22);
    game.Run(0.5);
    EXPECT_EQ(lives.lives(), LifeBar::kStartLives - 1);
    EXPECT_TRUE(MissionController::Instance()->enabled());
}

}  // namespace
}  // namespace velmora::testing
