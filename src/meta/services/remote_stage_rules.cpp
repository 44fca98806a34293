// What a stage document may ask of the game: the range of every tuning value, and aircraft in every level.
// The same rules hold for the shipped stage file and for a server's reply, so that no document can leave a
// run with nothing to spawn, throw the craft off the field or make every later launch unplayable.

#include <fmt/format.h>

#include <algorithm>
#include <type_traits>

#include "meta/services/remote_stage.h"

namespace velmora {

namespace {

using Range = RemoteStage::Range;

// Wide enough for any retune that keeps the game what it is, from a quarter of today's pace to a few times
// it; narrow enough that no value can stop a run. docs/tuning.md gives the reasons.
constexpr Range kRanges[] = {
    {"airportIndex", 0, 4},  // the five airport layouts
    {"playerSpeedMultiplier", 0.5, 2},
    {"playerTorqueMultiplier", 0.5, 2},
    {"speedBoostMultiplier", 1, 3},
    {"speedBoostDuration", 0, 30},
    {"freezeDuration", 0, 60},
    {"aircraftsForFreeze", 0, 100},
    {"aircraftSpawnStart", 0, 60},
    {"aircraftBurstCount", 1, 20},
    {"aircraftBurstDelta", 0.5, 60},
    {"aircraftSpeedMultiplier", 0.25, 3},
    {"bigPlaneCount", 0, RemoteStage::kMaxAircraftPerLevel},
    {"smallPlaneCount", 0, RemoteStage::kMaxAircraftPerLevel},
    {"helicopterCount", 0, RemoteStage::kMaxAircraftPerLevel},
    {"missileSpawnStart", 0, 120},
    {"missileSpawnDelay", 0, 60},
    {"maxMissiles", 0, 10},
    {"missileSize", 5, 100},
    {"missileCooldown", 0, 60},
    {"missileLifetime", 1, 60},
    {"missileSpeedMultiplier", 0.25, 2},
    {"missileTorqueMultiplier", 0, 1},  // 1, a newly created boss level's, turns a missile at once
    {"missileCatchupMultiplier", 1, 4},
    {"speedMultiplier", 0.25, 3},  // a character's
    {"extraTagCount", 0, 10},
    {"unlockFromStage", 0, 1000},
};

/// Checks each number of a record against its range; the first one outside names itself in `fault`.
struct RangeChecker {
    std::string where;
    std::string& fault;

    template <class F>
    void operator()(std::string_view key, const F& value) {
        if constexpr (std::is_arithmetic_v<F> && !std::is_same_v<F, bool>) {
            const Range* range = RemoteStage::RangeOf(key);
            if (!fault.empty() || !range) return;
            if (value < range->lowest || value > range->highest)
                fault = fmt::format("{}: \"{}\" is {}, outside {} to {}", where, key, value, range->lowest,
                                    range->highest);
        }
    }
};

template <class T>
std::string OutOfRange(const T& record, std::string where) {
    std::string fault;
    RangeChecker checker{std::move(where), fault};
    const_cast<T&>(record).Fields(checker);  // Fields only names the fields; the checker only reads them
    return fault;
}

bool AsksForNone(const AircraftCounts& counts) {
    return counts.HostageCount() <= 0;
}

bool AsksTooMany(const AircraftCounts& counts) {
    return counts.HostageCount() > RemoteStage::kMaxAircraftPerLevel;
}

std::string StageFault(const Stage& stage, std::size_t s) {
    const std::string name = fmt::format("stage {}", s + 1);
    if (std::string fault = OutOfRange(stage, name); !fault.empty()) return fault;
    for (std::size_t l = 0; l < stage.levels.size(); ++l) {
        const Level& level = stage.levels[l];
        const std::string levelName = fmt::format("{} level {}", name, l + 1);
        if (std::string fault = OutOfRange(level, levelName); !fault.empty()) return fault;
        if (AsksForNone(level)) return levelName + " asks for no aircraft";
        if (AsksTooMany(level))
            return fmt::format("{} asks for more than {} aircraft", levelName,
                               RemoteStage::kMaxAircraftPerLevel);
    }
    const std::string bossName = "the boss level of " + name;
    if (std::string fault = OutOfRange(stage.bossLevel, bossName); !fault.empty()) return fault;
    if (AsksForNone(stage.bossLevel)) return bossName + " asks for no aircraft";
    if (AsksTooMany(stage.bossLevel))
        return fmt::format("{} asks for more than {} aircraft", bossName, RemoteStage::kMaxAircraftPerLevel);
    return {};
}

}  // namespace

const RemoteStage::Range* RemoteStage::RangeOf(std::string_view key) {
    const auto* found = std::find_if(std::begin(kRanges), std::end(kRanges),
                                     [key](const Range& range) { return range.key == key; });
    return found == std::end(kRanges) ? nullptr : found;
}

std::string RemoteStage::Fault() const {
    for (std::size_t s = 0; s < stages.size(); ++s) {
        if (std::string fault = StageFault(stages[s], s); !fault.empty()) return fault;
    }
    for (std::size_t f = 0; f < flights.size(); ++f) {
        if (std::string fault = OutOfRange(flights[f], fmt::format("flight {}", f + 1)); !fault.empty())
            return fault;
    }
    return {};
}

}  // namespace velmora
