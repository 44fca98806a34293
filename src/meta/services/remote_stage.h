#pragma once
// The remote stage document and its request address.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/run/stage.h"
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

/// The document: stages retune or extend the run controller's list, flights retune the characters.
struct RemoteStage {
    /// A level asking for more aircraft than this would make every later launch run out of memory.
    static constexpr long long kMaxAircraftPerLevel = 10'000;

    std::vector<Stage> stages;
    std::vector<RemoteFlight> flights;

    template <class V>
    void Fields(V& v) {
        v("stages", stages);
        v("flights", flights);
    }

    /// The document of `text`, or nothing (logged) when it is not valid: not JSON, not an object, a value of
    /// the wrong type, a number that does not fit its field or is not finite, or a level (or boss level)
    /// asking for more than kMaxAircraftPerLevel aircraft. Absent keys keep the newly-created values.
    static std::optional<RemoteStage> Parse(std::string_view text);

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
