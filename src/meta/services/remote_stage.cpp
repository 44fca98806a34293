#include "meta/services/remote_stage.h"

#include <algorithm>
#include <type_traits>

#include "engine/base/json_record.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace velmora {

namespace {

namespace json = engine::json;

// The record reader keeps a field's value when the document's value does not fit it; a document from
// outside is taken whole or not at all, so every value present is checked first.
template <class T>
bool Fits(const json::Value& value);

struct FitChecker {
    const json::Value& object;
    bool ok = true;

    template <class F>
    void operator()(std::string_view key, F&) {
        auto it = object.find(std::string(key));
        if (ok && it != object.end()) ok = Fits<F>(*it);
    }
};

template <class T>
bool Fits(const json::Value& value) {
    if constexpr (json::Record<T>) {
        if (!value.is_object()) return false;
        T record{};
        FitChecker checker{value};
        record.Fields(checker);
        return checker.ok;
    } else if constexpr (json::detail::kIsVector<T>) {
        if (!value.is_array()) return false;
        return std::all_of(value.begin(), value.end(),
                           [](const json::Value& element) { return Fits<typename T::value_type>(element); });
    } else {
        T probe{};
        return json::FromValue(value, probe);
    }
}

long long AircraftAsked(const AircraftCounts& counts) {
    auto positive = [](int count) { return static_cast<long long>(std::max(count, 0)); };
    return positive(counts.bigPlaneCount) + positive(counts.smallPlaneCount) +
           positive(counts.helicopterCount);
}

bool AsksTooMuch(const Stage& stage) {
    auto tooMany = [](const AircraftCounts& counts) {
        return AircraftAsked(counts) > RemoteStage::kMaxAircraftPerLevel;
    };
    return tooMany(stage.bossLevel) || std::any_of(stage.levels.begin(), stage.levels.end(), tooMany);
}

void Retune(Stage& local, const Stage& remote) {
    local.aircraftSpeedMultiplier = remote.aircraftSpeedMultiplier;
    local.playerSpeedMultiplier = remote.playerSpeedMultiplier;
    local.playerTorqueMultiplier = remote.playerTorqueMultiplier;
    local.aircraftBurstCount = remote.aircraftBurstCount;
    local.aircraftBurstDelta = remote.aircraftBurstDelta;
    local.aircraftSpawnStart = remote.aircraftSpawnStart;
    local.speedBoostDuration = remote.speedBoostDuration;
    local.speedBoostMultiplier = remote.speedBoostMultiplier;
    local.airportIndex = remote.airportIndex;
    local.aircraftsForFreeze = remote.aircraftsForFreeze;
    local.freezeDuration = remote.freezeDuration;

    // The missile timing (missileSpawnStart, missileSpawnDelay) stays local.
    BossLevel& boss = local.bossLevel;
    const BossLevel& from = remote.bossLevel;
    boss.aircraftSpeedMultiplier = from.aircraftSpeedMultiplier;
    boss.bigPlaneCount = from.bigPlaneCount;
    boss.helicopterCount = from.helicopterCount;
    boss.maxMissiles = from.maxMissiles;
    boss.missileCatchupMultiplier = from.missileCatchupMultiplier;
    boss.missileCooldown = from.missileCooldown;
    boss.missileLifetime = from.missileLifetime;
    boss.missileSize = from.missileSize;
    boss.missileSpeedMultiplier = from.missileSpeedMultiplier;
    boss.missileTorqueMultiplier = from.missileTorqueMultiplier;
    boss.playerSpeedMultiplier = from.playerSpeedMultiplier;
    boss.playerTorqueMultiplier = from.playerTorqueMultiplier;
    boss.smallPlaneCount = from.smallPlaneCount;
    boss.aircraftBurstCount = from.aircraftBurstCount;
    boss.aircraftBurstDelta = from.aircraftBurstDelta;
    boss.aircraftSpawnStart = from.aircraftSpawnStart;
    boss.speedBoostDuration = from.speedBoostDuration;
    boss.speedBoostMultiplier = from.speedBoostMultiplier;

    const std::size_t shared = std::min(local.levels.size(), remote.levels.size());
    for (std::size_t i = 0; i < shared; ++i) {
        local.levels[i].bigPlaneCount = remote.levels[i].bigPlaneCount;
        local.levels[i].helicopterCount = remote.levels[i].helicopterCount;
        local.levels[i].smallPlaneCount = remote.levels[i].smallPlaneCount;
    }
}

}  // namespace

std::optional<RemoteStage> RemoteStage::Parse(std::string_view text) {
    constexpr std::string_view kSource = "the remote stage data";
    std::optional<json::Value> value = json::Parse(text, kSource);
    if (!value) return std::nullopt;
    if (!Fits<RemoteStage>(*value)) {
        engine::Log::Error("Ignored {}: not an object, or a value of the wrong type or out of range",
                           kSource);
        return std::nullopt;
    }
    RemoteStage document;
    json::FromValue(*value, document);
    if (std::any_of(document.stages.begin(), document.stages.end(), AsksTooMuch)) {
        engine::Log::Error("Ignored {}: a level asks for more than {} aircraft", kSource,
                           kMaxAircraftPerLevel);
        return std::nullopt;
    }
    return document;
}

void RemoteStage::MergeStages(std::deque<Stage>& localStages) const {
    for (const Stage& remote : stages) {
        auto local = std::find_if(localStages.begin(), localStages.end(),
                                  [&](const Stage& stage) { return stage.id == remote.id; });
        if (local == localStages.end())
            localStages.push_back(remote);
        else
            Retune(*local, remote);
    }
}

std::string RemoteData::URLAntiCacheRandomizer(std::string_view url) {
    const int first = engine::Random::Range(kRandomMin, kRandomMax);
    const int second = engine::Random::Range(kRandomMin, kRandomMax);
    return std::string(url) + "?p=" + std::to_string(first) + std::to_string(second);
}

}  // namespace velmora
