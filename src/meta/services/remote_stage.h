#pragma once
// The remote stage document and its request address.

#include <string>
#include <string_view>
#include <vector>

#include "core/run/stage.h"
#include "meta/characters/character.h"

namespace velmora {

/// The document: stages retune or extend the run controller's list, flights retune the characters.
struct RemoteStage {
    std::vector<Stage> stages;
    std::vector<Character> flights;

    template <class V>
    void Fields(V& v) {
        v("stages", stages);
        v("flights", flights);
    }
};

struct RemoteData {
    static constexpr int kRandomMin = 1000000;  ///< each of the two numbers of the query
    static constexpr int kRandomMax = 8000000;  ///< exclusive

    /// `url` + "?p=" + two random 7-digit numbers, so that no cache answers the request.
    static std::string URLAntiCacheRandomizer(std::string_view url);
};

}  // namespace velmora
