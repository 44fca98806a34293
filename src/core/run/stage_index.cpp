/*
 * Turns stored stage and level indices into usable ones, falling back to the first entry.
 */
#include "core/run/stage_index.h"

namespace velmora {

int PlayableStageIndex(int stored, std::size_t stageCount) {
    return stored >= 0 && static_cast<std::size_t>(stored) < stageCount ? stored : 0;
}

int PlayableLevelIndex(int stored, const Stage& stage) {
    return stored >= 0 && stored <= static_cast<int>(stage.levels.size()) ? stored : 0;
}

Level& LevelToRead(Stage& stage, int index) {
    if (index >= 0 && index < static_cast<int>(stage.levels.size()))
        return stage.levels[static_cast<std::size_t>(index)];
    if (!stage.levels.empty()) return stage.levels.front();
    static Level none;
    // The static is shared by all callers and returned writable, so each call resets what an
    // earlier one changed.
    none = Level{};
    none.helicopterCount = 0;
    return none;
}

}  // namespace velmora
