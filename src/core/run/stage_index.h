#pragma once
// Which stage and level a stored index plays.

#include <cstddef>

#include "core/run/stage.h"

namespace velmora {

/// The stage to play for the save's `stored` index: itself when it lies in a list of `stageCount`, else 0.
/// The index is judged at each read and never rewritten, because the cached remote stages are appended after
/// the run controller wakes and may make a stored index valid again.
int PlayableStageIndex(int stored, std::size_t stageCount);
/// The level to play: 0 up to the number of levels (which is the boss level) plays as stored, else 0.
int PlayableLevelIndex(int stored, const Stage& stage);
/// The level at `index`, never one past the last: on the boss level the first, and for a stage without
/// levels a level that asks for nothing.
Level& LevelToRead(Stage& stage, int index);

}  // namespace velmora
