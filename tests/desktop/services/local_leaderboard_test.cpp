/*
 * Drives a score and achievement store through a booted game and checks what it keeps, logs and
 * answers. The fixture's factory builds the store on a JSON path in the data folder, gives it to
 * the services module and keeps a plain pointer for the tests. Reports are recorded at once, but
 * their callbacks wait for a frame, so tests step the game before reading the collected answers. A
 * reboot or a second store on the same path shows what was written to disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "desktop/services/local_leaderboard.h"
#include "engine/services/services_module.h"
#include "support/harness.h"
#include "support/log_capture.h"

using namespace engine;
using velmora::desktop::LocalLeaderboard;
using velmora::testing::Harness;
using velmora::testing::LogCapture;

namespace {

/// Boots with a local leaderboard in the data folder, so that its answers are delivered.
class LocalLeaderboardTest : public ::testing::Test {
protected:
    LocalLeaderboard* board = nullptr;
    std::string path;
    // This member must come after board and path: its constructor runs the factory, which assigns
    // both, and their own initialisers would otherwise run later and wipe the values.
    Harness game{{}, {[this] {
                     path = Loop::dataFolder() + "/leaderboard.json";
                     ServiceSet set;
                     auto made = std::make_unique<LocalLeaderboard>(path);
                     // The module ends up owning the store. Taking the pointer inside the factory
                     // renews it at a reboot, so tests can go on using board afterwards.
                     board = made.get();
                     set.leaderboard = std::move(made);
                     return std::make_unique<ServicesModule>(std::move(set));
                 }}};

    std::vector<bool> answers;
    Leaderboard::Done Note() {
        return [this](bool success) { answers.push_back(success); };
    }
};

}  // namespace

TEST_F(LocalLeaderboardTest, ReportedScoresAndAchievementsSurviveTheNextBoot) {
    EXPECT_TRUE(board->authenticated()) << "the local player needs no sign-in";
    for (std::int64_t score : {5, 12, 9, 12}) board->ReportScore(score, "best_rescued", Note());
    board->ReportScore(3, "other_board", Note());
    board->ReportAchievement("stage_2", 50, Note());
    board->ReportAchievement("stage_2", 20, Note());
    board->ReportAchievement("stage_3", 100, Note());
    EXPECT_TRUE(answers.empty()) << "answered in a later frame";
    game.Step();
    // Eight answers: four scores on the first board, one on the second and three achievements. The
    // lower progress of 20 is also answered with success, though 50 stays.
    EXPECT_EQ(answers, std::vector<bool>(8, true));

    game.Reboot();
    // Equal scores are kept as separate entries, so 12 appears twice.
    EXPECT_EQ(board->scores("best_rescued"), (std::vector<std::int64_t>{12, 12, 9, 5}));
    EXPECT_EQ(board->scores("other_board"), (std::vector<std::int64_t>{3}));
    EXPECT_EQ(board->progress("stage_2"), 50) << "progress only grows";
    EXPECT_EQ(board->progress("stage_3"), 100);
    EXPECT_TRUE(board->scores("unknown").empty());
}

TEST_F(LocalLeaderboardTest, StartsAsTheGameSetsItUpAndLogsReportsOnlyWithItsDebugLogOn) {
    EXPECT_TRUE(board->debugLog());
    {
        LogCapture log;
        board->ReportScore(5, "best", Note());
        EXPECT_TRUE(log.Contains(LogLevel::Info, "leaderboard: score 5 reported to best"));
    }
    board->Initialize({});
    board->DebugLog(false);
    board->Activate();
    EXPECT_TRUE(board->initialized());
    EXPECT_TRUE(board->active());
    LogCapture log;
    board->ReportScore(6, "best", Note());
    board->ReportAchievement("first", 50, Note());
    // The capture holds no line of whatever level, yet the next check finds the score stored: the
    // switch affects logging alone.
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(board->scores("best"), (std::vector<std::int64_t>{6, 5}));
}

TEST_F(LocalLeaderboardTest, OnlyTheBestScoresAreKept) {
    for (std::int64_t score = 1; score <= 15; ++score) board->ReportScore(score, "board", {});
    std::vector<std::int64_t> best = board->scores("board");
    ASSERT_EQ(best.size(), LocalLeaderboard::kScoresKept);
    EXPECT_EQ(best.front(), 15);
    // Fifteen distinct scores go in; 15 down to 6 remain, which makes ten.
    EXPECT_EQ(best.back(), 6);
}

TEST_F(LocalLeaderboardTest, AnUnreadableFileStartsEmptyAndAnUnwritableOneFailsTheReport) {
    struct Case {
        const char* what;
        std::string content;
        int logLines;
        std::vector<std::int64_t> kept;
    };
    std::vector<Case> cases = {
        {"not JSON", "{scores", 1, {}},
        {"not an object", "[1, 2]", 1, {}},
        {"entries of the wrong shape are skipped",
         R"({"scores": {"b": [4, "x", 2.5, 7], "c": 3}})",
         0,
         {7, 4}},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the store reads it.
        std::ofstream(path) << c.content;
        LogCapture log;
        LocalLeaderboard read(path);
        EXPECT_EQ(log.lines().size(), static_cast<std::size_t>(c.logLines)) << c.what;
        EXPECT_EQ(read.scores("b"), c.kept) << c.what;
    }

    std::filesystem::remove(path);
    std::filesystem::create_directory(path);  // a folder where the file should be
    LogCapture log;
    board->ReportScore(1, "b", Note());
    game.Step();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}
