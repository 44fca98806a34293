/*
 * Checks how a stored stage or level index becomes one that can be played, and which level object
 * is then read. The first two tests compare the returned numbers. The last compares addresses, so
 * it proves which element of the list is handed back and not merely an equal one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/run/stage_index.h"

using namespace velmora;

namespace {

Stage WithLevels(int count) {
    Stage stage;
    for (int i = 0; i < count; ++i) {
        Level level;
        level.bigPlaneCount = i + 1;
        stage.levels.push_back(level);
    }
    return stage;
}

}  // namespace

TEST(StageIndex, AStoredIndexOutsideItsListPlaysAsZero) {
    const std::vector<Stage> three(3);
    struct Case {
        int stored, plays;
    };
    for (const Case& c : {Case{0, 0}, Case{2, 2}, Case{3, 0}, Case{17, 0}, Case{-1, 0}})
        EXPECT_EQ(PlayableStageIndex(c.stored, three.size()), c.plays) << c.stored;
    EXPECT_EQ(PlayableStageIndex(4, 0), 0);

    const Stage two = WithLevels(2);
    // Unlike a stage index, a level index may equal the size of its list: 2 stays 2 here, while 3
    // falls to 0.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 0}, Case{-5, 0}})
        EXPECT_EQ(PlayableLevelIndex(c.stored, two), c.plays) << c.stored << " (2 is the boss level)";
}

TEST(StageIndex, AnIndexValidOnlyAfterTheRemoteStagesAreAppendedSurvives) {
    // The run controller wakes with the scene's two stages; the cached remote ones come after.
    std::vector<Stage> stages(2);
    const int stored = 3;
    EXPECT_EQ(PlayableStageIndex(stored, stages.size()), 0);
    stages.resize(5);
    EXPECT_EQ(PlayableStageIndex(stored, stages.size()), 3);
}

TEST(StageIndex, NoLevelIsReadPastTheLast) {
    Stage two = WithLevels(2);
    EXPECT_EQ(&LevelToRead(two, 1), &two.levels[1]);
    EXPECT_EQ(&LevelToRead(two, 2), &two.levels[0]) << "the boss level";
    EXPECT_EQ(&LevelToRead(two, 9), &two.levels[0]);
    Stage bossOnly;
    EXPECT_EQ(LevelToRead(bossOnly, 0).HostageCount(), 0);
    // This writes through the returned reference; the read after it must still see an empty level,
    // so nothing carries over between calls.
    LevelToRead(bossOnly, 0).helicopterCount = 4;
    EXPECT_EQ(LevelToRead(bossOnly, 0).HostageCount(), 0) << "the empty level stays empty";
}
