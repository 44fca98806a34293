/*
 * Turns the remote text into a RemoteStage, all or nothing, and applies its stages to the local
 * ones. Parse reads the JSON and hands it to Read, which has three gates in order: the document's
 * shape, the type of each value present, and the document's own Fault check. The type gate is the
 * mutual recursion of Fits and FitChecker, which walks the records' Fields and shares one path
 * string and one Misfit across all depths. MergeStages then retunes stages whose id is known and
 * appends the others.
 */
#include "meta/services/remote_stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <type_traits>

#include "engine/base/json_record.h"
#include "engine/base/log.h"
#include "engine/base/random.h"

namespace velmora {

namespace {

namespace json = engine::json;

// The record reader keeps a field's value when the document's value does not fit it; a document from
// outside is taken whole or not at all, so every value present is checked first. A misfit is reported by
// where it lies ("stages[2].freezeDuration") and what it holds.
struct Misfit {
    std::string where;
    std::string value;
};

template <class T>
bool Fits(const json::Value& value, std::string& where, Misfit& misfit);

// The visitor that a record's Fields calls for each field. A key the document lacks passes, a key
// no field names is never looked at, and after the first misfit the remaining fields are skipped,
// so the report names the first one.
struct FitChecker {
    const json::Value& object;
    std::string& where;
    Misfit& misfit;
    bool ok = true;

    template <class F>
    void operator()(std::string_view key, F&) {
        if (!ok) return;
        auto it = object.find(std::string(key));
        if (it == object.end()) return;
        // The path is extended for the nested check and cut back after it: "stages[2]" has length
        // 9, grows to "stages[2].freezeDuration", and returns to 9 for the next field.
        const std::size_t length = where.size();
        where += (where.empty() ? "" : ".") + std::string(key);
        ok = Fits<F>(*it, where, misfit);
        where.resize(length);
    }
};

template <class T>
bool Fits(const json::Value& value, std::string& where, Misfit& misfit) {
    bool fits = true;
    if constexpr (json::Record<T>) {
        if (!value.is_object()) {
            fits = false;
        } else {
            // This record exists just to list its fields through Fields; its values are not used.
            // A nested failure has already filled misfit, so the result is returned as it is.
            T record{};
            FitChecker checker{value, where, misfit};
            record.Fields(checker);
            return checker.ok;
        }
    } else if constexpr (json::detail::kIsVector<T>) {
        if (!value.is_array()) {
            fits = false;
        } else {
            for (std::size_t i = 0; i < value.size(); ++i) {
                const std::size_t length = where.size();
                where += fmt::format("[{}]", i);
                const bool element = Fits<typename T::value_type>(value[i], where, misfit);
                where.resize(length);
                if (!element) return false;
            }
            return true;
        }
    } else {
        // Whether a plain value fits is left to the reader itself, by converting into a throwaway,
        // so this check agrees with the later FromValue.
        T probe{};
        fits = json::FromValue(value, probe);
    }
    if (!fits) {
        std::string shown = json::Dump(value);
        if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
        misfit = {where, std::move(shown)};
    }
    return fits;
}

// Overwrites the tuning and leaves the stage's id and the fields not named here alone. The copy is
// unconditional: a field the document left out brings the value the remote record holds, not the
// local one.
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

    // Levels are paired by position and none are added or removed: with 5 local and 3 remote, the
    // last two keep their counts; with 3 and 5, the extra remote ones are ignored.
    const std::size_t shared = std::min(local.levels.size(), remote.levels.size());
    for (std::size_t i = 0; i < shared; ++i) {
        local.levels[i].bigPlaneCount = remote.levels[i].bigPlaneCount;
        local.levels[i].helicopterCount = remote.levels[i].helicopterCount;
        local.levels[i].smallPlaneCount = remote.levels[i].smallPlaneCount;
    }
}

}  // namespace

std::optional<RemoteStage> RemoteStage::Read(const json::Value& value, std::string& fault) {
    if (!value.is_object()) {
        fault = "not a JSON object";
        return std::nullopt;
    }
    if (!value.contains("stages") && !value.contains("flights")) {
        fault = "holds neither \"stages\" nor \"flights\"";
        return std::nullopt;
    }
    std::string where;
    Misfit misfit;
    // Must come before FromValue, which would quietly keep a default where a value does not fit.
    // For {"stages": 5} the fault reads: "stages" is 5, not a value of its field's type.
    if (!Fits<RemoteStage>(value, where, misfit)) {
        fault = fmt::format("\"{}\" is {}, not a value of its field's type", misfit.where, misfit.value);
        return std::nullopt;
    }
    RemoteStage document;
    json::FromValue(value, document);
    fault = document.Fault();
    if (!fault.empty()) return std::nullopt;
    return document;
}

std::optional<RemoteStage> RemoteStage::Parse(std::string_view text) {
    constexpr std::string_view kSource = "the remote stage data";
    std::optional<json::Value> value = json::Parse(text, kSource);
    if (!value) return std::nullopt;
    std::string fault;
    std::optional<RemoteStage> document = Read(*value, fault);
    if (!document) engine::Log::Error("Ignored {}: {}", kSource, fault);
    return document;
}

void RemoteStage::MergeStages(std::deque<Stage>& localStages) const {
    for (const Stage& remote : stages) {
        // The search covers stages appended earlier in this loop, so a repeated new id retunes the
        // first copy instead of adding another. Appending to a deque leaves references to its
        // elements valid, so pointers from GetLocalStage survive it.
        auto local = std::find_if(localStages.begin(), localStages.end(),
                                  [&](const Stage& stage) { return stage.id == remote.id; });
        if (local == localStages.end())
            localStages.push_back(remote);
        else
            Retune(*local, remote);
    }
}

// The two draws are joined without a separator, 12 and 34 giving "?p=1234". The "?" is added
// unconditionally, so url must not carry a query of its own.
std::string RemoteData::URLAntiCacheRandomizer(std::string_view url) {
    const int first = engine::Random::Range(kRandomMin, kRandomMax);
    const int second = engine::Random::Range(kRandomMin, kRandomMax);
    return std::string(url) + "?p=" + std::to_string(first) + std::to_string(second);
}

}  // namespace velmora
