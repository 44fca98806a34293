#pragma once
// The remote stage document and its request address.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/run/stage.h"
#include "engine/base/json.h"
#include "meta/characters/character.h"

namespace velmora {

/// The tuning of a character that a document may carry, under the Character's own key names; the other keys
/// of a flight are ignored.
struct RemoteFlight {
    std::string productID;
    float speedMultiplier = 1;
    int extraTagCount = 0;
    bool extraTagOnlyHelicopters = false;
    bool extraTagOnlyBigPlanes = false;
    bool extraTagOnlySmallPlanes = false;
    int unlockFromStage = 0;
    bool untagEnabled = false;
    bool defaultCharacter = false;

    template <class V>
    void Fields(V& v) {
        v("productID", productID);
        v("speedMultiplier", speedMultiplier);
        v("extraTagCount", extraTagCount);
        v("extraTagOnlyHelicopters", extraTagOnlyHelicopters);
        v("extraTagOnlyBigPlanes", extraTagOnlyBigPlanes);
        v("extraTagOnlySmallPlanes", extraTagOnlySmallPlanes);
        v("unlockFromStage", unlockFromStage);
        v("untagEnabled", untagEnabled);
        v("defaultCharacter", defaultCharacter);
    }
};

/// The document: stages retune or extend the run controller's list, flights retune the characters. The game's
/// own stage file has the same form and is held to the same rules, so that whatever a server sends could
/// also have shipped.
struct RemoteStage {
    /// The most aircraft one level or boss level may ask for: a sky can hold no more, and a count beyond
    /// any tuning would make every later launch build that many tasks.
    static constexpr int kMaxAircraftPerLevel = 50;

    /// The lowest and highest value a tuning key may hold, whichever record holds it (a stage's
    /// aircraftBurstCount and its boss level's are held to the same range). Every range holds the value of a
    /// newly created record, since an absent key stands for it. docs/tuning.md lists them.
    struct Range {
        std::string_view key;
        double lowest;
        double highest;
    };
    /// The range of `key`, or nullptr when it names no tuning value (identifiers, texts and switches).
    static const Range* RangeOf(std::string_view key);

    std::vector<Stage> stages;
    std::vector<RemoteFlight> flights;

    template <class V>
    void Fields(V& v) {
        v("stages", stages);
        v("flights", flights);
    }

    /// The document that `value` holds, or nothing with `fault` saying what is wrong; logs nothing. Valid is
    /// an object with "stages" or "flights" or both, every value present of its field's type and within its
    /// range, and every level and boss level asking for 1 to kMaxAircraftPerLevel aircraft. Absent keys keep
    /// the newly-created values; keys that name no field are ignored.
    static std::optional<RemoteStage> Read(const engine::json::Value& value, std::string& fault);
    /// The document of `text` as Read gives it, or nothing, with one error line naming the fault.
    static std::optional<RemoteStage> Parse(std::string_view text);
    /// What makes the read document unplayable, or "" when nothing does: a value outside its range, or a
    /// level asking for no aircraft or too many. Stages are named by their place in the document.
    std::string Fault() const;

    /// Retunes the stages that the document names, in its order, and appends those with new identifiers to
    /// `localStages` (whose elements stay in place). Levels are never added or removed.
    void MergeStages(std::deque<Stage>& localStages) const;
    /// Retunes the characters that the flights name (the game's former identifier prefix read as today's);
    /// unlock state, prices and unlock ways are never taken from the document.
    void MergeFlights(std::vector<Character>& localCharacters) const;
};

struct RemoteData {
    static constexpr int kRandomMin = 1000000;  ///< each of the two numbers of the query
    static constexpr int kRandomMax = 8000000;  ///< exclusive

    /// `url` + "?p=" + two random 7-digit numbers, so that no cache answers the request.
    static std::string URLAntiCacheRandomizer(std::string_view url);
};

}  // namespace velmora
