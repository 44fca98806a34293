/*
 * Puts the game in its heaviest state through the save and the screens, then picks out the
 * costliest frame. StartTheBusiestBossLevel has to succeed first. MostDrawCalls then refills the
 * sky through KeepItBusy before each step and reads the graphics module's stats after it.
 */
#include "support/play/busiest_frame.h"

#include <algorithm>

#include "core/flight/aircraft_manager.h"
#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "engine/scene/loop.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/ui_manager.h"

namespace velmora::testing {

namespace {

constexpr AircraftType kTypes[] = {AircraftType::Plane, AircraftType::Jet, AircraftType::Helicopter};

}  // namespace

bool StartTheBusiestBossLevel(GameFixture& game) {
    GameSave& save = SaveManager::LoadedSave();
    save.initialTutorialSeen = true;
    save.stageIndex = 19;
    save.levelIndex = 5;  // the stage's level count: the boss level is current
    SaveManager::SaveCurrentLoadedSave();
    game.Reboot();
    engine::GraphicsModule* graphics = engine::Loop::Find<engine::GraphicsModule>();
    engine::GraphicsDevice* device = graphics->device();
    // Detached after the reboot, from the module the new boot made, and given back below even when
    // the level did not start.
    graphics->device(nullptr);
    game.Run(1.5);
    game.Click("PlayButton");
    for (int tap = 0; tap < 20 && !MissionController::Instance()->enabled(); ++tap) {
        game.Run(0.5);
        game.Click(kCentre);
    }
    game.Run(4);  // past the first missiles' start
    graphics->device(device);
    return MissionController::Instance()->enabled();
}

void KeepItBusy() {
    AircraftManager& manager = *AircraftManager::Instance();
    // The limit of 90 attempts ends the loop even if spawning does not raise the count.
    for (int i = 0; manager.ActiveHostageCount() < kBusiestAircraft && i < 3 * kBusiestAircraft; ++i)
        manager.SpawnHostage(kTypes[i % 3], false);
    UIManager::Instance()->LifeBar()->lives(LifeBar::kStartLives);
}

engine::GraphicsModule::Stats MostDrawCalls(GameFixture& game, int frames) {
    engine::GraphicsModule::Stats most;
    for (int f = 0; f < frames; ++f) {
        KeepItBusy();
        game.Step();
        const engine::GraphicsModule::Stats stats = engine::Loop::Find<engine::GraphicsModule>()->stats();
        // Copies the whole record, so its other figures belong to the same frame. With 120, 180
        // and 180 calls the second frame stays, as a tie does not replace it.
        if (stats.drawCalls > most.drawCalls) most = stats;
    }
    return most;
}

}  // namespace velmora::testing
