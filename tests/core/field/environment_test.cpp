// Ground themes: a stored index that no longer names a theme starts over at the first. Airports: the stage's
// index is clamped to the list. Pad highlights: only the active pads of the type.

#include <gtest/gtest.h>

#include "core/field/environment_manager.h"
#include "core/field/landing_spot.h"
#include "core/run/mission_controller.h"
#include "core/save/game_save.h"
#include "core/save/save_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/harness.h"

namespace velmora::testing {
namespace {

// Checks which ground theme, airport and pad highlights an environment manager settles on for a
// given index. The theme cases put an index into the save during boot and, after one step, expect
// the corrected value in both the manager and the save. The airport test changes the index of the
// run's only stage, calls SetLevelEnvironment again and compares flags kept in the order the pads
// were created.
struct ThemeCase {
    int stored;
    int expected;
};

class EnvironmentThemeTest : public ::testing::TestWithParam<ThemeCase> {};

TEST_P(EnvironmentThemeTest, TheStoredThemeIsUsedWhileTheListHoldsIt) {
    engine::Ref<EnvironmentManager> environment;
    Harness game([&](engine::Scene& scene) {
        // Written before the manager is added, so the manager cannot start from an older index.
        SaveManager::LoadedSave().groundMatIndex = GetParam().stored;
        EnvironmentManager& e = scene.CreateObject("Environment").Add<EnvironmentManager>();
        // Only the length of the list matters here: indices 0 to 2 are valid.
        e.groundMats.resize(3);
        environment = e;
    });
    game.Step();
    EXPECT_EQ(environment->groundMatIndex, GetParam().expected);
    EXPECT_EQ(SaveManager::LoadedSave().groundMatIndex, GetParam().expected);

    // Leaving the game-over screen four times from the first theme ends on the second.
    environment->groundMatIndex = 0;
    for (int i = 0; i < 4; ++i) environment->SetNextGroundMaterial();
    EXPECT_EQ(environment->groundMatIndex, 1);
}

// 2 is the last valid index and 3 the first beyond it. Values too high and too low both go to 0,
// unlike the airport index, which goes to the nearest end.
INSTANTIATE_TEST_SUITE_P(Themes, EnvironmentThemeTest,
                         ::testing::Values(ThemeCase{2, 2}, ThemeCase{3, 0}, ThemeCase{7, 0},
                                           ThemeCase{-1, 0}));

TEST(Environment, TheStagesAirportIsClampedToTheListAndOnlyActivePadsOfTheTypeLightUp) {
    engine::Ref<EnvironmentManager> environment;
    engine::Ref<MissionController> run;
    std::vector<engine::Ref<LandingSpot>> pads;
    Harness game([&](engine::Scene& scene) {
        MissionController& controller = scene.CreateObject("Run").Add<MissionController>();
        controller.stages.resize(1);
        run = controller;
        engine::SceneObject& field = scene.CreateObject("Environment");
        EnvironmentManager& e = field.Add<EnvironmentManager>();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& airport = scene.CreateObject("Airport", &field.transform());
            e.airports.emplace_back(airport);
            // Each airport has a big-plane pad and a helicopter pad.
            for (AircraftType type : {AircraftType::Plane, AircraftType::Helicopter}) {
                engine::SceneObject& spot = scene.CreateObject("Pad", &airport.transform());
                LandingSpot& pad = spot.Add<LandingSpot>();
                pad.type = type;
                pad.highlight = scene.CreateObject("Highlight", &spot.transform());
                pads.emplace_back(pad);
            }
        }
        environment = e;
    });
    game.Step();
    ASSERT_EQ(environment->landingSpots.size(), 6u) << "inactive pads are found too";
    const auto lit = [&] {
        std::vector<bool> on;
        // activeSelf is the highlight's own flag, so a pad lit by mistake under an inactive
        // airport still shows up as lit.
        for (auto& pad : pads) on.push_back(pad->highlight->activeSelf());
        return on;
    };
    EXPECT_EQ(lit(), std::vector<bool>(6, false));

    struct Case {
        int airportIndex;
        int active;
    };
    // With three airports 7 becomes 2, 1 stays and -3 becomes 0. The last case leaves the first
    // airport active, which the highlight check below relies on.
    for (const Case c : {Case{7, 2}, Case{1, 1}, Case{-3, 0}}) {
        run->stages[0].airportIndex = c.airportIndex;
        environment->SetLevelEnvironment();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(environment->airports[i]->activeSelf(), i == c.active) << c.airportIndex << " " << i;
    }

    environment->SetHighlightActive(AircraftType::Plane, true);
    // Entries 2 and 4 are plane pads too, but their airports are inactive; entry 1 is the active
    // airport's helicopter pad.
    EXPECT_EQ(lit(), (std::vector<bool>{true, false, false, false, false, false}));
    // The index has not changed since the last call, so the pads must go dark even when the same
    // airport is chosen again.
    environment->SetLevelEnvironment();
    EXPECT_EQ(lit(), std::vector<bool>(6, false)) << "a new airport starts with every pad dark";
}

}  // namespace
}  // namespace velmora::testing
