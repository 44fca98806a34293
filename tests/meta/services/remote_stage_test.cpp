/*
 * Tests the remote stage document in three layers: parsing, which accepts or refuses a text as a
 * whole; the range rules that parsing applies; and merging into the local stages. The Merge
 * fixture holds two local stages and sends each document through Parse and then MergeStages.
 * RangeProbe visits the records' own field lists, so the rules are checked against the fields that
 * exist. A last test checks the random query added to addresses.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/random.h"
#include "meta/services/remote_stage.h"
#include "support/log_capture.h"

using velmora::Level;
using velmora::RemoteData;
using velmora::RemoteStage;
using velmora::Stage;
using velmora::testing::LogCapture;

namespace {

Stage LocalStage(int id, int levels) {
    Stage stage;
    stage.id = id;
    stage.levels.resize(levels);
    // Gives each level its own count, 10, 11, 12 and so on, so a test can tell an untouched level
    // from a retuned one.
    for (int i = 0; i < levels; ++i) stage.levels[i].bigPlaneCount = 10 + i;
    stage.bossLevel.missileSpawnStart = 6;
    stage.bossLevel.missileSpawnDelay = 4;
    return stage;
}

struct Merge : ::testing::Test {
    // A deque, so that stages appended at the end leave references to the existing ones valid.
    std::deque<Stage> stages{LocalStage(1, 3), LocalStage(2, 1)};

    void Apply(const std::string& text) {
        std::optional<RemoteStage> document = RemoteStage::Parse(text);
        // Stops this helper before an empty optional is used; the calling test itself continues.
        ASSERT_TRUE(document) << text;
        document->MergeStages(stages);
    }
};

/// Names every number of a record that has no range, or whose newly created value lies outside it.
struct RangeProbe {
    std::vector<std::string> faults;
    template <class F>
    void operator()(std::string_view key, F& value) {
        // bool counts as arithmetic in C++, so it is excluded by name. For text, lists and nested
        // records the branch is dropped at compile time, since they have no number to compare.
        if constexpr (std::is_arithmetic_v<F> && !std::is_same_v<F, bool>) {
            const RemoteStage::Range* range = RemoteStage::RangeOf(key);
            // Returns before the null check below, so an id without a range is not reported.
            if (key == "id") return;  // an identity, not a tuning value
            if (!range)
                faults.push_back(std::string(key) + " has no range");
            else if (value < range->lowest || value > range->highest)
                faults.push_back(std::string(key) + "'s newly created value is outside its range");
        }
    }
};

}  // namespace

TEST(RemoteStageParse, RefusesAnyDocumentThatIsNotValidWhole) {
    // Some entries sit just past a limit. 4294967296 is 2^32 and would become 0 if cut to 32 bits.
    // A double ends near 1.8e308 and a float near 3.4e38, so 1e400 and 1e39 fail as numbers, while
    // 3e38 fits a float and is left to the range check. 2147483647 is the largest int, so adding
    // to it before checking would overflow.
    const char* refused[] = {
        "<html><body>Please sign in to the hotel network</body></html>",
        "[]",
        "{\"stages\":{}}",
        "{\"stages\":[{\"id\":\"3\"}]}",                             // wrong type
        "{\"stages\":[{\"id\":1.5}]}",                               // not a whole number
        "{\"stages\":[{\"id\":4294967296}]}",                        // does not fit an int
        "{\"stages\":[{\"freezeDuration\":1e400}]}",                 // not finite
        "{\"stages\":[{\"freezeDuration\":1e39}]}",                  // beyond a float
        "{\"stages\":[{\"levels\":[{\"helicopterCount\":true}]}]}",  // deep inside a level
        "{\"stages\":[{\"bossLevel\":{\"maxMissiles\":null}}]}",
        "{\"flights\":[{\"productID\":7}]}",
        "{\"flights\":[{\"speedMultiplier\":\"fast\"}]}",
        "{\"stages\":[{\"levels\":[{\"bigPlaneCount\":5000,\"smallPlaneCount\":5000,\"helicopterCount\":1}]}]"
        "}",
        "{\"stages\":[{\"bossLevel\":{\"helicopterCount\":2147483647}}]}",
        // Not a stage document at all, though JSON objects: a server's error, or nothing.
        "{}",
        "{\"error\":\"login required\"}",
        // Documents that would leave a run with nothing to do, or unplayable.
        "{\"stages\":[{\"id\":1,\"levels\":[{\"helicopterCount\":0}]}]}",
        "{\"stages\":[{\"id\":1,\"bossLevel\":{\"helicopterCount\":0}}]}",
        "{\"stages\":[{\"levels\":[{\"bigPlaneCount\":-3,\"helicopterCount\":4}]}]}",
        "{\"stages\":[{\"playerSpeedMultiplier\":3e38}]}",
        "{\"stages\":[{\"aircraftBurstCount\":-3}]}",
        "{\"stages\":[{\"aircraftBurstCount\":0}]}",
        "{\"stages\":[{\"bossLevel\":{\"aircraftBurstCount\":0}}]}",
        "{\"stages\":[{\"bossLevel\":{\"missileLifetime\":1e30}}]}",
        "{\"stages\":[{\"airportIndex\":-1}]}",
        "{\"flights\":[{\"productID\":\"a\",\"speedMultiplier\":1e20}]}",
    };
    for (const char* text : refused) {
        LogCapture log;
        EXPECT_FALSE(RemoteStage::Parse(text)) << text;
        // A refusal also has to leave an error in the log, not just an empty result.
        EXPECT_TRUE(log.Count(engine::LogLevel::Error) > 0) << text;
    }
}

// The limit case sets helicopterCount to 0 because an absent one counts as 1: 50 big planes would
// then make 51 aircraft and be refused.
TEST(RemoteStageParse, TakesAbsentKeysAsNewlyCreatedAndIgnoresUnknownOnes) {
    std::optional<RemoteStage> document = RemoteStage::Parse(
        "{\"extra\":1,\"stages\":[{\"id\":9,\"levels\":[{\"bigPlaneCount\":2}],\"note\":\"x\"}],"
        "\"flights\":[{\"productID\":\"a\",\"price\":1}]}");
    ASSERT_TRUE(document);
    ASSERT_EQ(document->stages.size(), 1u);
    EXPECT_EQ(document->stages[0].id, 9);
    EXPECT_EQ(document->stages[0].freezeDuration, Stage{}.freezeDuration);
    EXPECT_EQ(document->stages[0].levels[0].helicopterCount, 1);
    EXPECT_EQ(document->flights[0].speedMultiplier, 1);
    // Exactly the limit is fine, and so are empty lists.
    EXPECT_TRUE(RemoteStage::Parse(
        fmt::format("{{\"stages\":[{{\"levels\":[{{\"bigPlaneCount\":{},\"helicopterCount\":0}}]}}]}}",
                    RemoteStage::kMaxAircraftPerLevel)));
    // Both keys are present with nothing in them, which is accepted, while an object with neither
    // key is refused.
    EXPECT_TRUE(RemoteStage::Parse("{\"stages\":[],\"flights\":[]}"));
}

// An absent key stands for the newly created value, so a range must hold it; and a number without a range
// would let a document set it to anything.
TEST(RemoteStageRules, EveryTuningNumberHasARangeHoldingItsNewlyCreatedValue) {
    // One probe gathers the faults of the four record types. Fields hands it each key with a
    // reference to the value, so a number newly listed there without a range fails this test by
    // name.
    RangeProbe probe;
    Stage stage;
    stage.Fields(probe);
    Level level;
    level.Fields(probe);
    velmora::BossLevel boss;
    boss.Fields(probe);
    velmora::RemoteFlight flight;
    flight.Fields(probe);
    EXPECT_TRUE(probe.faults.empty()) << ::testing::PrintToString(probe.faults);
}

TEST(RemoteStageRules, TheFaultNamesTheStageTheLevelTheKeyAndTheRange) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // Range faults count stages and levels from 1, while type faults give a path counted from 0,
    // as in "stages[0]", and use the position, not the id 3. An empty level passes because its
    // helicopterCount defaults to 1, so asking for no aircraft takes an explicit 0. In the 30 and
    // 30 case each count is within 0 to 50, but the sum of 60, plus the default helicopter, is
    // over 50.
    const Case cases[] = {
        {R"({"stages":[{"levels":[{}]},{"levels":[{},{"bigPlaneCount":-3}]}]})",
         "Ignored the remote stage data: stage 2 level 2: \"bigPlaneCount\" is -3, outside 0 to 50"},
        {R"({"stages":[{"levels":[{}]},{"levels":[{"helicopterCount":0}]}]})",
         "Ignored the remote stage data: stage 2 level 1 asks for no aircraft"},
        {R"({"stages":[{"bossLevel":{"maxMissiles":1,"missileSpeedMultiplier":40}}]})",
         "the boss level of stage 1: \"missileSpeedMultiplier\" is 40, outside 0.25 to 2"},
        {R"({"stages":[{"levels":[{"smallPlaneCount":30,"bigPlaneCount":30}]}]})",
         "stage 1 level 1 asks for more than 50 aircraft"},
        {R"({"stages":[{"id":3,"freezeDuration":"9"}]})",
         "\"stages[0].freezeDuration\" is \"9\", not a value of its field's type"},
        {R"({"error":"login required"})", "holds neither \"stages\" nor \"flights\""},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(RemoteStage::Parse(c.text)) << c.text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.fault)) << c.text;
    }
}

TEST_F(Merge, RetunesKnownStagesWithoutAddingOrRemovingLevels) {
    // Levels are paired by position. Stage 1 has three and receives two, so its third is
    // untouched; stage 2 has one and receives two, so the second is dropped. The document also
    // sends 50 for both missile timings, far from the local 6 and 4, so that copying them would
    // show.
    Apply(R"({"stages":[
        {"id":1,"airportIndex":2,"freezeDuration":9,"aircraftBurstCount":7,
         "levels":[{"bigPlaneCount":1,"smallPlaneCount":2,"helicopterCount":3},{"bigPlaneCount":4}],
         "bossLevel":{"maxMissiles":5,"missileLifetime":3,"missileSpawnStart":50,"missileSpawnDelay":50}},
        {"id":2,"levels":[{"bigPlaneCount":7},{"bigPlaneCount":8}]}]})");
    ASSERT_EQ(stages.size(), 2u);
    const Stage& first = stages[0];
    EXPECT_EQ(first.airportIndex, 2);
    EXPECT_EQ(first.freezeDuration, 9);
    EXPECT_EQ(first.aircraftBurstCount, 7);
    ASSERT_EQ(first.levels.size(), 3u);
    EXPECT_EQ(first.levels[0].bigPlaneCount, 1);
    EXPECT_EQ(first.levels[0].smallPlaneCount, 2);
    EXPECT_EQ(first.levels[0].helicopterCount, 3);
    EXPECT_EQ(first.levels[1].bigPlaneCount, 4);
    EXPECT_EQ(first.levels[1].helicopterCount, 1);  // absent: the newly-created value
    EXPECT_EQ(first.levels[2].bigPlaneCount, 12);   // beyond the remote levels: kept
    EXPECT_EQ(first.bossLevel.maxMissiles, 5);
    EXPECT_EQ(first.bossLevel.missileLifetime, 3);
    EXPECT_EQ(first.bossLevel.missileSpawnStart, 6);  // the missile timing stays local
    EXPECT_EQ(first.bossLevel.missileSpawnDelay, 4);
    ASSERT_EQ(stages[1].levels.size(), 1u);  // the second remote level has nowhere to go
    EXPECT_EQ(stages[1].levels[0].bigPlaneCount, 7);
    EXPECT_EQ(stages[1].freezeDuration, Stage{}.freezeDuration);  // absent values merge too
}

TEST_F(Merge, AppendsNewStagesOnceAndTheLaterOfTwoWins) {
    // Both references are taken before 301 stages are appended and used afterwards, as a run in
    // progress would do.
    Stage& playing = stages[1];
    Level& level = playing.levels[0];
    std::string many = R"({"stages":[)";
    for (int id = 100; id < 400; ++id) many += "{\"id\":" + std::to_string(id) + "},";
    many += R"({"id":5,"freezeDuration":1},{"id":5,"freezeDuration":2}]})";
    Apply(many);
    // Two local stages, 300 with ids 100 to 399, and one for id 5 make 303. The second entry with
    // id 5 finds the stage the first one has just appended and retunes it to 2.
    ASSERT_EQ(stages.size(), 303u);
    EXPECT_EQ(stages.back().id, 5);
    EXPECT_EQ(stages.back().freezeDuration, 2);
    // The stage being played, and its level, are where they were (the sanitizer build checks the reads).
    EXPECT_EQ(&playing, &stages[1]);
    EXPECT_EQ(level.bigPlaneCount, 10);
    // The appended stage counts as known in a later merge too, so it is retuned and the size stays
    // 303.
    Apply(R"({"stages":[{"id":5,"freezeDuration":3}]})");
    EXPECT_EQ(stages.size(), 303u);
    EXPECT_EQ(stages.back().freezeDuration, 3);
}

TEST(RemoteData, AntiCacheQueryIsTwoSevenDigitNumbersBelowEightMillion) {
    // A fixed seed makes the draws repeat from run to run, so the comparison with the first
    // address cannot fail by chance.
    engine::Random::InitState(7);
    const std::string first = RemoteData::URLAntiCacheRandomizer("http://host:8080/x");
    for (int i = 0; i < 200; ++i) {
        const std::string url = RemoteData::URLAntiCacheRandomizer("http://host:8080/x");
        ASSERT_EQ(url.rfind("http://host:8080/x?p=", 0), 0u) << url;
        // The two numbers are written without a separator, so the second starts at index 7 of
        // these 14 characters. The prefix check above already ensures that the address is longer
        // than 14, which keeps the subtraction from wrapping.
        const std::string digits = url.substr(url.size() - 14);
        ASSERT_EQ(url.size(), std::string("http://host:8080/x?p=").size() + 14) << url;
        ASSERT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << url;
        // A first digit from 1 to 7 puts a seven-digit number between 1000000 and 7999999; the
        // same check is made on the second number at index 7.
        EXPECT_GE(digits[0], '1');
        EXPECT_LE(digits[0], '7');
        EXPECT_GE(digits[7], '1');
        EXPECT_LE(digits[7], '7');
        EXPECT_NE(url, first);
    }
}
