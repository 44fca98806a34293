#pragma once
// The field and the flight of the game's scene, built for real and booted with physics, without the
// screens and the game's managers; the airports stay inactive. With VELMORA_FLIGHT_FRAMES naming a folder,
// the scene is also drawn offscreen and frames can be saved there as PNG.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "desktop/platform/platform.h"
#include "meta/characters/character_manager.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "world/world.h"

namespace velmora::testing {

/// What the tests read of the built scene.
struct FlightParts {
    engine::Ref<Player> player;
    engine::Ref<AircraftManager> aircraft;
    engine::Ref<EffectManager> effects;
    engine::Ref<CharacterManager> characters;
    engine::Ref<FightController> fight;
    MissilePool* missiles = nullptr;
    engine::Ref<EnvironmentManager> environment;
};

class FlightWorldTest : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;  ///< one frame is one physics step

    void SetUp() override;
    void TearDown() override;

    void Steps(int count) { harness->Step(count, kStep); }
    /// The craft flying as the first character, from its start.
    void Fly();
    /// Saves the last frame as `<folder>/<name>.png` when frames are drawn; prints the draw calls.
    void Frame(const std::string& name);
    bool drawing() const { return platform != nullptr; }

    FakeServices services;
    FlightParts parts;
    std::unique_ptr<desktop::Platform> platform;
    std::string frames;
    std::unique_ptr<Harness> harness;
};

}  // namespace velmora::testing
