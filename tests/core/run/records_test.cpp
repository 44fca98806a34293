/*
 * Checks the plain records behind a run without booting a scene: the aircraft list a level
 * produces, the shuffle it can be ordered by, the progress of an operation, and the reading of
 * stages from JSON. Random order comes from the engine's shared generator, so the tests seed it
 * and compare counts or sorted copies where the order is not the point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/run/operation.h"
#include "core/run/stage.h"
#include "engine/base/json_record.h"
#include "engine/base/random.h"

using namespace velmora;

namespace {

// Builds one task per flag, with aircraft types 0, 1, 2, 0 and so on by index.
std::vector<Task> TasksDone(std::vector<bool> done) {
    std::vector<Task> tasks;
    for (std::size_t i = 0; i < done.size(); ++i)
        tasks.push_back(Task{static_cast<AircraftType>(i % 3), done[i], true});
    return tasks;
}

}  // namespace

TEST(Level, HostagesHoldEachTypeByItsCountInSomeOrder) {
    engine::Random::InitState(7);
    struct Case {
        int big, small, helicopters;
        int planes, jets, helis;
    };
    // The last case shows that a count of -2 adds nothing, and takes nothing away from the other
    // types.
    for (const Case& c : {Case{2, 0, 1, 2, 0, 1}, Case{0, 3, 0, 0, 3, 0}, Case{-2, 1, 1, 0, 1, 1}}) {
        Level level;
        level.bigPlaneCount = c.big;
        level.smallPlaneCount = c.small;
        level.helicopterCount = c.helicopters;
        const std::vector<AircraftType> list = level.Hostages();
        EXPECT_EQ(std::count(list.begin(), list.end(), AircraftType::Plane), c.planes);
        EXPECT_EQ(std::count(list.begin(), list.end(), AircraftType::Jet), c.jets);
        EXPECT_EQ(std::count(list.begin(), list.end(), AircraftType::Helicopter), c.helis);
        EXPECT_EQ(static_cast<int>(list.size()), c.planes + c.jets + c.helis);
    }
    EXPECT_EQ(Level{}.Hostages(), std::vector<AircraftType>{AircraftType::Helicopter}) << "a new level";
    // A boss level has one aircraft without any setup.
    EXPECT_EQ(BossLevel{}.HostageCount(), 1);
}

TEST(Level, ShuffleListEmptiesItsInputAndKeepsEveryElement) {
    engine::Random::InitState(3);
    std::vector<int> input{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> shuffled = AircraftCounts::ShuffleList(input);
    EXPECT_TRUE(input.empty());
    // Sorting a copy keeps the shuffled order for the comparison below, and shows any lost or
    // doubled element.
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    // Drawn from the engine's one generator: the same seed gives the same order.
    engine::Random::InitState(3);
    // The first call emptied its input, so the second needs a fresh list.
    std::vector<int> again{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(AircraftCounts::ShuffleList(again), shuffled);
}

TEST(Operation, CompletionCountsTasksAndTheGoalsItCarries) {
    MissionOperation none;
    // With no tasks nothing is left open, so the operation counts as completed although its
    // proportion is 0. Completion can't be read from the proportion alone.
    EXPECT_TRUE(none.AllTasksCompleted());
    EXPECT_EQ(none.CompletedProportion(), 0);

    MissionOperation done{TasksDone({true, true})};
    EXPECT_TRUE(done.AllTasksCompleted());
    EXPECT_FLOAT_EQ(done.CompletedProportion(), 1);

    MissionOperation third{TasksDone({false, true, false})};
    EXPECT_FALSE(third.AllTasksCompleted());
    EXPECT_EQ(third.CompletedTaskCount(), 1);
    EXPECT_FLOAT_EQ(third.CompletedProportion(), 1.0f / 3);

    // A goal that is not reached holds the operation open, and its share joins the mean.
    done.TimeTask = TimeTask{10, 5};
    EXPECT_FALSE(done.AllTasksCompleted());
    // The two finished tasks count together as one share of 1, and the time goal adds 5 / 10 =
    // 0.5, so the mean is (1 + 0.5) / 2 = 0.75. Counting each task separately would give 2.5 / 3.
    EXPECT_FLOAT_EQ(done.CompletedProportion(), 0.75f);
    done.TimeTask->TimeElapsed = 10;
    EXPECT_TRUE(done.AllTasksCompleted());
    // A required distance of zero gives 0 and not a division by zero.
    EXPECT_EQ(DistanceTask{}.CompletedProportion(), 0) << "nothing required";
}

TEST(Operation, RemoveCompletedKeepsTheOthersInOrder) {
    MissionOperation operation{TasksDone({true, false, false, true, false, true})};
    // Indices 1, 2 and 4 are the open tasks. They get three different types because the helper
    // gives 1 and 4 the same one, which would hide a swap.
    operation.Tasks[1].AircraftType = AircraftType::Jet;
    operation.Tasks[2].AircraftType = AircraftType::Fighter;
    operation.Tasks[4].AircraftType = AircraftType::Plane;
    operation.RemoveCompleted();
    ASSERT_EQ(operation.Tasks.size(), 3u);
    EXPECT_EQ(operation.Tasks[0].AircraftType, AircraftType::Jet);
    EXPECT_EQ(operation.Tasks[1].AircraftType, AircraftType::Fighter);
    EXPECT_EQ(operation.Tasks[2].AircraftType, AircraftType::Plane);
}

TEST(Stage, ReadsRemoteTuningByFieldNameAndKeepsWhatIsMissing) {
    Stage stage;
    ASSERT_TRUE(engine::json::FromText(
        R"({"id":4,"speedBoostDuration":3.5,"levels":[{"bigPlaneCount":2},{"helicopterCount":0}],)"
        R"("bossLevel":{"maxMissiles":2,"missileCooldown":0.5}})",
        stage));
    EXPECT_EQ(stage.id, 4);
    EXPECT_FLOAT_EQ(stage.speedBoostDuration, 3.5f);
    // The text has no multiplier and no burst count, so both keep the values of a new stage.
    EXPECT_FLOAT_EQ(stage.speedBoostMultiplier, 1.5f);
    EXPECT_EQ(stage.aircraftBurstCount, 4);
    ASSERT_EQ(stage.levels.size(), 2u);
    // Two big planes from the text plus the default helicopter make 3. The second level sets its
    // helicopters to 0 and ends up empty.
    EXPECT_EQ(stage.levels[0].HostageCount(), 3) << "the helicopter of a new level stays";
    EXPECT_EQ(stage.levels[1].HostageCount(), 0);
    EXPECT_EQ(stage.bossLevel.maxMissiles, 2);
    EXPECT_FLOAT_EQ(stage.bossLevel.missileLifetime, 15);

    Stage back;
    ASSERT_TRUE(engine::json::FromText(engine::json::ToText(stage), back));
    // Comparing the texts covers each written field at once and needs no equality operator on the
    // stage.
    EXPECT_EQ(engine::json::ToText(back), engine::json::ToText(stage));
}
