/*
 * Checks how RemoteVariables combines three sources of rule values: the scene's own, the
 * preference cache and an update from the remote settings service. Most tests share a fixture that
 * boots a small game, pushes values through the fake service, steps the game so they are handled,
 * then compares the fields in memory with the cached keys. Rebooting the game and sending no
 * update shows what the cache alone restores. The last test needs no game and checks the spacing
 * arithmetic.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/base/preferences.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "meta/services/remote_variables.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/log_capture.h"

using engine::Preferences;
using velmora::RemoteVariables;
using velmora::testing::FakeServices;
using velmora::testing::Harness;
using velmora::testing::LogCapture;

namespace {

// Preference keys, not service keys: the list has level_complete, while the service sends
// stage_complete, which must not appear in the store.
constexpr const char* kCacheKeys[] = {"game_over", "soft_boot", "hard_boot", "level_complete",
                                      "after_tutorial"};

/// The scene: one RemoteVariables with the scene's own values, on a preference store in the data folder.
struct RemoteRules : ::testing::Test {
    // Must stay declared above the game, whose initializer calls services.Module(); members are
    // built in declaration order.
    FakeServices services;
    Harness game{[](engine::Scene& scene) {
                     // The store is opened before the component is added, so the component never
                     // exists without it.
                     Preferences::Shared().Open(engine::Loop::dataFolder());
                     auto& rules = scene.CreateObject("Rules").Add<RemoteVariables>();
                     rules.gameOver = {.rateusCount = 5, .notifCount = 2, .rateusActive = true};
                     rules.softBoot = {.rateusCount = 4, .rateusActive = true};
                     rules.afterTutorailRM.notification = true;
                 },
                 {services.Module()}};

    RemoteVariables& rules() { return *RemoteVariables::Instance(); }
    void Update(engine::json::Value values) {
        services.remoteSettings->Update(std::move(values));
        game.Step(2);
    }
};

}  // namespace

TEST_F(RemoteRules, OfflineKeepsTheSceneValuesAndCachesNothing) {
    game.Step(3);
    EXPECT_EQ(rules().gameOver.rateusCount, 5);
    EXPECT_TRUE(rules().afterTutorailRM.notification);
    for (const char* key : kCacheKeys) EXPECT_FALSE(Preferences::Shared().HasKey(key)) << key;
}

TEST_F(RemoteRules, FirstUpdateTakesAndCachesEveryRecordAndTheNextLaunchStartsFromTheCache) {
    // Records arrive in both accepted forms, a nested object and a JSON text; the unknown field x
    // must not spoil its neighbours.
    Update({{"game_over", {{"rateusCount", 7}, {"notifCount", 3}, {"rateusActive", false}, {"x", 1}}},
            {"stage_complete", "{\"rateusCount\":3}"},
            {"notif_enable_session_count", 9},
            {"ads_active", true}});
    EXPECT_EQ(rules().gameOver.rateusCount, 7);
    EXPECT_EQ(rules().gameOver.notifCount, 3);
    EXPECT_EQ(rules().stageComplete.rateusCount, 3);
    EXPECT_FALSE(rules().stageComplete.rateusActive);
    EXPECT_EQ(rules().notifEnableSessionCount, 9);
    EXPECT_TRUE(rules().adsActive);
    EXPECT_EQ(rules().softBoot.rateusCount, 4);  // not on the service: the scene's value, and cached
    for (const char* key : kCacheKeys) EXPECT_TRUE(Preferences::Shared().HasKey(key)) << key;
    EXPECT_FALSE(Preferences::Shared().HasKey("stage_complete"));
    EXPECT_FALSE(Preferences::Shared().HasKey("banner"));

    // A second update in the same launch changes nothing.
    Update({{"game_over", "{\"rateusCount\":1}"}});
    EXPECT_EQ(rules().gameOver.rateusCount, 7);

    // The next launch, offline, starts from the cache over the scene's values.
    game.Reboot();
    game.Step(2);
    EXPECT_EQ(rules().gameOver.rateusCount, 7);
    // The scene sets true here, so false can only have come from the cache.
    EXPECT_FALSE(rules().gameOver.rateusActive);
    EXPECT_EQ(rules().stageComplete.rateusCount, 3);
    EXPECT_EQ(rules().softBoot.rateusCount, 4);
}

TEST_F(RemoteRules, ATextThatDoesNotParseKeepsTheLastGoodRecordAndItsCache) {
    Update({{"game_over", "{\"rateusCount\":8}"}});
    // A launch takes just its first update, so without this reboot the pages below would be
    // ignored and prove nothing.
    game.Reboot();
    game.Step();
    // A network's login page in place of every record: nothing is replaced, in memory or in the cache.
    const std::string page = "<html>Sign in to continue</html>";
    LogCapture log;
    Update({{"game_over", page},
            {"soft_boot", page},
            {"after_tutorial", page},
            {"notif_enable_session_count", 4}});
    EXPECT_EQ(rules().gameOver.rateusCount, 8);
    EXPECT_EQ(rules().softBoot.rateusCount, 4);
    EXPECT_TRUE(rules().afterTutorailRM.notification);
    EXPECT_EQ(rules().notifEnableSessionCount, 4);  // the other steps still ran
    // One error for each of the three pages; the valid number adds none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    // The cache holds the text as the service sent it, without the omitted fields filled in.
    EXPECT_EQ(Preferences::Shared().GetString("game_over"), "{\"rateusCount\":8}");
    game.Reboot();
    game.Step();
    EXPECT_EQ(rules().gameOver.rateusCount, 8);
}

TEST_F(RemoteRules, ASecondInstanceDestroysItselfAndTheFirstStays) {
    RemoteVariables* first = &rules();
    // A Ref rather than a raw pointer, because the object is destroyed during the steps below and
    // must still be queried afterwards.
    engine::Ref<RemoteVariables> second = &game.scene().CreateObject("Again").Add<RemoteVariables>();
    game.Step(2);
    EXPECT_EQ(RemoteVariables::Instance(), first);
    EXPECT_FALSE(second.get());
}

TEST(RuleSpacing, APromptFallsOnWholeNonZeroMultiplesWhateverTheSpacingsSign) {
    struct Case {
        int count;
        int spacing;
        bool falls;
    };
    // Zero on either side gives false, so 7 on 0 must not divide. INT_MIN on -1 is a whole
    // multiple, yet a plain % overflows there; INT_MIN as spacing cannot be negated within int.
    for (Case c : {Case{3, 3, true}, Case{6, 3, true}, Case{4, 3, false}, Case{6, -3, true},
                   Case{5, -1, true}, Case{7, 0, false}, Case{0, 3, false}, Case{0, -1, false},
                   Case{INT_MIN, -1, true}, Case{INT_MAX, INT_MIN, false}}) {
        EXPECT_EQ(velmora::FallsOnSpacing(c.count, c.spacing), c.falls) << c.count << " on " << c.spacing;
    }
}
