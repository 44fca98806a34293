#pragma once
// The tuning of a stage and its levels, as placed in the scene and retuned by the remote stage data (whose
// keys are these field names).

#include <vector>

#include "core/flight/aircraft_type.h"
#include "engine/base/random.h"

namespace velmora {

/// How many aircraft of each kind a level asks to be rescued. Level and BossLevel share it.
struct AircraftCounts {
    int bigPlaneCount = 0;    ///< AircraftType::Plane
    int smallPlaneCount = 0;  ///< AircraftType::Jet
    int helicopterCount = 1;  ///< AircraftType::Helicopter

    int HostageCount() const;
    /// A new list each time: Plane bigPlaneCount times, then Jet, then Helicopter (a negative count adds
    /// none), shuffled by ShuffleList.
    std::vector<AircraftType> Hostages() const;
    /// A new list of the elements in random order; leaves `list` empty.
    template <typename T>
    static std::vector<T> ShuffleList(std::vector<T>& list);

    template <class V>
    void Fields(V& v) {
        v("bigPlaneCount", bigPlaneCount);
        v("smallPlaneCount", smallPlaneCount);
        v("helicopterCount", helicopterCount);
    }
};

template <typename T>
std::vector<T> AircraftCounts::ShuffleList(std::vector<T>& list) {
    // The engine's one generator, so that the same seed and input give the same game.
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    while (!list.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(list.size()));
        shuffled.push_back(std::move(list[static_cast<std::size_t>(index)]));
        list.erase(list.begin() + index);
    }
    return shuffled;
}

/// One level of a stage: its aircraft to rescue.
struct Level : AircraftCounts {};

/// The stage's last level, announced as "SURVIVE": its aircraft, its own tuning of the player and the
/// aircraft (which replaces the stage's while it is current) and its homing missiles.
struct BossLevel : AircraftCounts {
    float playerSpeedMultiplier = 1;
    float playerTorqueMultiplier = 1;
    float speedBoostMultiplier = 1.5f;
    float speedBoostDuration = 2.5f;
    float missileSpawnStart = 0;  ///< from the operation's start to the first missile
    float missileSpawnDelay = 2;  ///< from a launch to the next
    int maxMissiles = 1;          ///< in flight at once
    float missileSize = 35;       ///< scale of a missile's collision shape
    float missileCooldown = 1;    ///< from a missile's end to the next launch
    float missileLifetime = 15;   ///< flight time before a missile ends by itself
    float missileSpeedMultiplier = 1;
    float missileTorqueMultiplier = 1;
    float missileCatchupMultiplier = 1.5f;
    float aircraftSpawnStart = 0;
    int aircraftBurstCount = 4;
    float aircraftBurstDelta = 5;
    float aircraftSpeedMultiplier = 1;

    template <class V>
    void Fields(V& v) {
        AircraftCounts::Fields(v);
        v("playerSpeedMultiplier", playerSpeedMultiplier);
        v("playerTorqueMultiplier", playerTorqueMultiplier);
        v("speedBoostMultiplier", speedBoostMultiplier);
        v("speedBoostDuration", speedBoostDuration);
        v("missileSpawnStart", missileSpawnStart);
        v("missileSpawnDelay", missileSpawnDelay);
        v("maxMissiles", maxMissiles);
        v("missileSize", missileSize);
        v("missileCooldown", missileCooldown);
        v("missileLifetime", missileLifetime);
        v("missileSpeedMultiplier", missileSpeedMultiplier);
        v("missileTorqueMultiplier", missileTorqueMultiplier);
        v("missileCatchupMultiplier", missileCatchupMultiplier);
        v("aircraftSpawnStart", aircraftSpawnStart);
        v("aircraftBurstCount", aircraftBurstCount);
        v("aircraftBurstDelta", aircraftBurstDelta);
        v("aircraftSpeedMultiplier", aircraftSpeedMultiplier);
    }
};

/// One entry of the run controller's stage list. Times are seconds of game time, multipliers plain factors.
struct Stage {
    int id = 0;            ///< matches remote stage data
    int airportIndex = 0;  ///< which airport layout the environment activates
    float playerSpeedMultiplier = 1;
    float playerTorqueMultiplier = 1;
    float speedBoostMultiplier = 1.5f;
    float speedBoostDuration = 2.5f;
    float freezeDuration = 6;
    int aircraftsForFreeze = 5;    ///< landings on the boss level that earn the freeze
    float aircraftSpawnStart = 0;  ///< from an operation's start to its first burst
    int aircraftBurstCount = 4;    ///< most aircraft one burst spawns
    float aircraftBurstDelta = 5;  ///< between bursts
    float aircraftSpeedMultiplier = 1;
    std::vector<Level> levels;  ///< in play order
    BossLevel bossLevel;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("airportIndex", airportIndex);
        v("playerSpeedMultiplier", playerSpeedMultiplier);
        v("playerTorqueMultiplier", playerTorqueMultiplier);
        v("speedBoostMultiplier", speedBoostMultiplier);
        v("speedBoostDuration", speedBoostDuration);
        v("freezeDuration", freezeDuration);
        v("aircraftsForFreeze", aircraftsForFreeze);
        v("aircraftSpawnStart", aircraftSpawnStart);
        v("aircraftBurstCount", aircraftBurstCount);
        v("aircraftBurstDelta", aircraftBurstDelta);
        v("aircraftSpeedMultiplier", aircraftSpeedMultiplier);
        v("levels", levels);
        v("bossLevel", bossLevel);
    }
};

}  // namespace velmora
