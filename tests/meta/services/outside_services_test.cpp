/*
 * Checks how the leaderboard, analytics and social components pass calls on to their outside
 * services, using fakes that record what reaches them. The fixture puts the three components in
 * one scene. The tests call the static functions, run frames so that answers can come back, and
 * compare the fakes' records and the Info log. Signing in changes the outcome: scores are passed
 * on without it, while views and achievements are not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "meta/services/leader_board.h"
#include "meta/services/qz_analytics.h"
#include "meta/services/social_manager.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/log_capture.h"

using engine::LogLevel;
using engine::ProgressionStatus;
using velmora::LeaderBoard;
using velmora::QZAnalytics;
using velmora::SocialManager;
using velmora::testing::FakeServices;
using velmora::testing::Harness;
using velmora::testing::LogCapture;

namespace {

struct OutsideServices : ::testing::Test {
    // Declared before the harness, so the fakes exist when its module is made and outlive the game
    // that uses them.
    FakeServices services;
    Harness game{[](engine::Scene& scene) {
                     auto& root = scene.CreateObject("Services");
                     // Only stages 3 and 5 have an achievement, which lets a later test ask for
                     // stage 4 and expect nothing.
                     root.Add<LeaderBoard>().achievements = {{3, "stage.three"}, {5, "stage.five"}};
                     root.Add<QZAnalytics>();
                     root.Add<SocialManager>();
                 },
                 {services.Module()}};

    // Keeps the Info lines in order and drops other levels, so comparing the whole list also
    // catches an extra or misplaced message.
    std::vector<std::string> Info(const LogCapture& log) {
        std::vector<std::string> lines;
        for (const auto& line : log.lines())
            if (line.level == LogLevel::Info) lines.push_back(line.text);
        return lines;
    }
};

}  // namespace

TEST_F(OutsideServices, TheLeaderboardServiceStartsBeforeTheFirstFrameWithoutSigningIn) {
    EXPECT_TRUE(services.leaderboard->setUp.empty()) << "waking starts nothing";
    game.Step();
    // The comparison fixes the order of the three setup calls as well as their number. Three more
    // frames must not repeat them.
    EXPECT_EQ(services.leaderboard->setUp,
              (std::vector<std::string>{"initialise", "debug log off", "activate"}));
    EXPECT_FALSE(services.leaderboard->signedIn);
    game.Step(3);
    EXPECT_EQ(services.leaderboard->setUp.size(), 3u) << "once";
}

TEST_F(OutsideServices, ScoresAreReportedSignedInOrNotAndTheOutcomeIsLogged) {
    LogCapture log;
    LeaderBoard::ReportScore(12, "best");
    game.Step(2);
    ASSERT_EQ(services.leaderboard->scores.size(), 1u);
    EXPECT_EQ(services.leaderboard->scores[0].score, 12);
    EXPECT_EQ(services.leaderboard->scores[0].leaderboardId, "best");
    // The score reaches the service although nobody has signed in. The service's refusal is logged
    // first, then the score line.
    EXPECT_EQ(Info(log), (std::vector<std::string>{"Failed to report score", "New Score:12"}));

    LeaderBoard::ShowLeaderboard();
    LeaderBoard::ShowAchievements();
    LeaderBoard::Instance()->UnlockAchievement(3);
    game.Step(2);
    EXPECT_EQ(services.leaderboard->leaderboardViews, 0);
    EXPECT_TRUE(services.leaderboard->achievements.empty());  // not signed in: nothing reported
}

TEST_F(OutsideServices, SigningInOnceThenViewsAndAchievementsWork) {
    LogCapture log;
    LeaderBoard::AuthenticateToGameCenter();
    game.Step(2);
    EXPECT_EQ(Info(log), std::vector<std::string>{"Authentication successful"});
    log.Clear();
    LeaderBoard::AuthenticateToGameCenter();
    // Already signed in, so neither repeated call logs a second success.
    LeaderBoard::AuthenticateToGameCenter();
    game.Step(2);
    EXPECT_TRUE(Info(log).empty());

    LeaderBoard::ShowLeaderboard();
    LeaderBoard::ShowAchievements();
    LeaderBoard::Instance()->UnlockAchievement(5);
    LeaderBoard::Instance()->UnlockAchievement(4);  // no such entry: nothing
    game.Step(2);
    EXPECT_EQ(services.leaderboard->leaderboardViews, 1);
    EXPECT_EQ(services.leaderboard->achievementViews, 1);
    // Two unlocks were asked for, but only stage 5 has an entry, so one report is made, at 100
    // percent.
    ASSERT_EQ(services.leaderboard->achievements.size(), 1u);
    EXPECT_EQ(services.leaderboard->achievements[0].achievementId, "stage.five");
    EXPECT_EQ(services.leaderboard->achievements[0].percent, 100.0);
    EXPECT_EQ(Info(log), (std::vector<std::string>{"Achievement unclocked - stage.five",
                                                   "Successfully reported achievement stage.five"}));
}

TEST_F(OutsideServices, AnalyticsAndSocialEventsReachTheirServices) {
    game.Step(2);
    EXPECT_TRUE(services.analytics->initialized);
    EXPECT_EQ(services.social->activations, 1);  // started when it woke, then activated

    QZAnalytics::SendProgression(ProgressionStatus::Fail, 3);
    SocialManager::LogAppEvent(SocialManager::kGameEnd);
    using Event = velmora::testing::FakeAnalytics::Event;
    // The stage number 3 becomes the text "stage_3", below the fixed first part "game".
    const std::vector<Event> expected{{ProgressionStatus::Fail, "game", "stage_3"}};
    EXPECT_EQ(services.analytics->progressions, expected);
    EXPECT_EQ(services.social->events, std::vector<std::string>{"game_end"});

    engine::Loop::ApplicationPause(true);
    game.Step();
    // Going into the background does not activate the service; coming back does, which takes the
    // count from 1 to 2.
    EXPECT_EQ(services.social->activations, 1);
    engine::Loop::ApplicationPause(false);
    game.Step();
    EXPECT_EQ(services.social->activations, 2);
}
