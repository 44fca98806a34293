/*
 * Writes a late save, boots from it and taps through to the boss level, after which KeepItBusy can
 * refill the running game's sky and lives between frames.
 */
#include "support/play/busiest_level.h"

#include <cstdio>

#include "core/flight/aircraft_manager.h"
#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/ui_manager.h"
#include "support/play/game_fixture.h"

namespace velmora::testing {

namespace {

constexpr engine::Vector2 kCentre{288, 512};
const AircraftType kTypes[] = {AircraftType::Plane, AircraftType::Jet, AircraftType::Helicopter};

}  // namespace

void StartTheBusiestBossLevel(GameFixture& game) {
    GameSave& save = SaveManager::LoadedSave();
    save.initialTutorialSeen = true;
    save.stageIndex = 19;
    save.levelIndex = 5;  // the stage's level count: the boss level is current
    SaveManager::SaveCurrentLoadedSave();
    game.Reboot();
    game.Run(1.5);
    game.Click("PlayButton");
    // Fetched after the reboot, so that it belongs to the boot being played.
    MissionController& mission = *MissionController::Instance();
    for (int tap = 0; tap < 20 && !mission.enabled(); ++tap) {
        game.Run(0.5);
        game.Click(kCentre);
    }
    if (!mission.enabled()) std::fprintf(stderr, "the boss level did not start\n");
    game.Run(4);  // past the first missiles' start
}

void KeepItBusy() {
    AircraftManager& manager = *AircraftManager::Instance();
    // With 28 active and each spawn adding one, i = 0 and 1 add a Plane and a Jet; the limit of 90
    // tries ends the loop if the count does not rise.
    for (int i = 0; manager.ActiveHostageCount() < kBusiestAircraft && i < 3 * kBusiestAircraft; ++i)
        manager.SpawnHostage(kTypes[i % 3], false);
    UIManager::Instance()->LifeBar()->lives(LifeBar::kStartLives);
}

}  // namespace velmora::testing
