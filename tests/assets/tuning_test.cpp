// The tuning file as the game reads it: the stages and the characters ("flights") in the form of the remote
// stage document. Every key must be a field name, because a misspelt key is read as the field's default
// without a word, and the numbers must keep what the run, the tutorial and the character menu rely on.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/file.h"

namespace {

// Checks the tuning document in two layers: first its shape, by comparing records with tables of
// field names and kinds, then the relations between its numbers. Document parses the file once and
// List hands out its stages or flights, recording a failure and giving an empty list when one is
// missing. Get and Flag read single fields without throwing and turn a bad value into a fallback.
// The two tests of the numbers lean on that: they don't name a misspelt key, they only see its
// fallback, while the test of the fields names it.
enum class Kind { Integer, Number, Flag, Text, List, Object };
using Fields = std::map<std::string, Kind>;

// A field added to or removed from the stage records must change here as well, since both unknown
// and missing keys fail. The lists and objects are checked here only for their kind; their
// contents have tables of their own.
const Fields kStageFields = {
    {"id", Kind::Integer},
    {"airportIndex", Kind::Integer},
    {"playerSpeedMultiplier", Kind::Number},
    {"playerTorqueMultiplier", Kind::Number},
    {"speedBoostMultiplier", Kind::Number},
    {"speedBoostDuration", Kind::Number},
    {"freezeDuration", Kind::Number},
    {"aircraftsForFreeze", Kind::Integer},
    {"aircraftSpawnStart", Kind::Number},
    {"aircraftBurstCount", Kind::Integer},
    {"aircraftBurstDelta", Kind::Number},
    {"aircraftSpeedMultiplier", Kind::Number},
    {"levels", Kind::List},
    {"bossLevel", Kind::Object},
};

// The same three counts that AircraftOf adds up; a new kind of aircraft would have to be added in
// both places.
const Fields kLevelFields = {
    {"bigPlaneCount", Kind::Integer},
    {"smallPlaneCount", Kind::Integer},
    {"helicopterCount", Kind::Integer},
};

// One object per stage, not a list. It repeats the speed, boost and spawn fields of the stage and
// adds the missiles, but has no freeze fields, so the freeze checks read those from the stage.
const Fields kBossFields = {
    {"bigPlaneCount", Kind::Integer},
    {"smallPlaneCount", Kind::Integer},
    {"helicopterCount", Kind::Integer},
    {"playerSpeedMultiplier", Kind::Number},
    {"playerTorqueMultiplier", Kind::Number},
    {"speedBoostMultiplier", Kind::Number},
    {"speedBoostDuration", Kind::Number},
    {"missileSpawnStart", Kind::Number},
    {"missileSpawnDelay", Kind::Number},
    {"maxMissiles", Kind::Integer},
    {"missileSize", Kind::Number},
    {"missileCooldown", Kind::Number},
    {"missileLifetime", Kind::Number},
    {"missileSpeedMultiplier", Kind::Number},
    {"missileTorqueMultiplier", Kind::Number},
    {"missileCatchupMultiplier", Kind::Number},
    {"aircraftSpawnStart", Kind::Number},
    {"aircraftBurstCount", Kind::Integer},
    {"aircraftBurstDelta", Kind::Number},
    {"aircraftSpeedMultiplier", Kind::Number},
};

// The data fields of a character; its models and material come from the scene, not from this file.
const Fields kFlightFields = {
    {"name", Kind::Text},
    {"defaultCharacter", Kind::Flag},
    {"productID", Kind::Text},
    {"index", Kind::Integer},
    {"order", Kind::Integer},
    {"canBuyForCoin", Kind::Flag},
    {"coinPrice", Kind::Integer},
    {"canUnlockWithAds", Kind::Flag},
    {"adWatchPrice", Kind::Integer},
    {"unlocked", Kind::Flag},
    {"hidden", Kind::Flag},
    {"speedMultiplier", Kind::Number},
    {"extraTagCount", Kind::Integer},
    {"extraTagOnlyHelicopters", Kind::Flag},
    {"extraTagOnlyBigPlanes", Kind::Flag},
    {"extraTagOnlySmallPlanes", Kind::Flag},
    {"unlockFromStage", Kind::Integer},
    {"untagEnabled", Kind::Flag},
    {"bonus", Kind::Flag},
    {"bonusDay", Kind::Integer},
};

// Exact counts, not minimums: adding a stage or a character to the file means changing these too.
constexpr int kStageCount = 20;
constexpr int kCharacterCount = 20;
// Airport indices run from 0 to one less than this.
constexpr int kAirportCount = 5;
// What a newcomer holds after the tutorial and one won run with its rewarded video; the same as after
// three won runs without videos. The first character for coins must cost no more.
constexpr int kCoinsAfterTutorialAndOneWin = 50 + 20 + 40;

// Number takes whole numbers as well, so 1 passes for a multiplier. Integer is strict: 1.0 is
// stored as floating point and fails.
bool IsKind(const nlohmann::json& value, Kind kind) {
    switch (kind) {
        case Kind::Integer:
            return value.is_number_integer();
        case Kind::Number:
            return value.is_number();
        case Kind::Flag:
            return value.is_boolean();
        case Kind::Text:
            return value.is_string();
        case Kind::List:
            return value.is_array();
        case Kind::Object:
            return value.is_object();
    }
    // The switch has no default, so a compiler can warn when a new kind lacks its case; this
    // return covers values outside the enumerators.
    return false;
}

// Reports each key that names no field, each field left out and each value of the wrong kind.
void ExpectFields(const nlohmann::json& record, const Fields& fields, const std::string& where) {
    if (!record.is_object()) {
        ADD_FAILURE() << where << " is not an object";
        return;
    }
    // Goes from the record to the table and, further down, back from the table to the record. A
    // misspelt key fails twice: "levls" is reported as unknown and "levels" as lacking.
    for (const auto& [key, value] : record.items()) {
        const auto field = fields.find(key);
        if (field == fields.end()) {
            ADD_FAILURE() << where << " has the unknown key \"" << key << '"';
        } else {
            EXPECT_TRUE(IsKind(value, field->second)) << where << ": \"" << key << "\" is " << value.dump();
        }
    }
    for (const auto& [key, kind] : fields)
        EXPECT_TRUE(record.contains(key)) << where << " lacks \"" << key << '"';
}

const nlohmann::json& Document() {
    static const nlohmann::json document = [] {
        const std::optional<std::string> text = engine::ReadFile("assets/stages.json");
        if (!text) return nlohmann::json();
        // Parsing without exceptions gives a discarded value for broken text, which List then
        // refuses because it isn't an object.
        return nlohmann::json::parse(*text, nullptr, false);
    }();
    return document;
}

// The document's list under `key`, or an empty list (with a test failure) when it lacks one.
const nlohmann::json& List(const char* key) {
    // Static because the function returns a reference; a local array would be gone by the time the
    // caller reads it.
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json& document = Document();
    if (!document.is_object() || !document.contains(key) || !document[key].is_array()) {
        ADD_FAILURE() << "assets/stages.json is missing, does not parse or has no list \"" << key << '"';
        return empty;
    }
    return document[key];
}

// A missing or non-integer field reads as the lowest int, so that it fails whatever lower bound
// the caller checks. A check with only an upper bound would let it through.
int Get(const nlohmann::json& record, const char* key) {
    // One branch is a temporary, so the expression yields a value of its own, and binding it to a
    // const reference keeps it alive to the end of the function.
    const nlohmann::json& value = record.contains(key) ? record[key] : nlohmann::json();
    return value.is_number_integer() ? value.get<int>() : std::numeric_limits<int>::min();
}

// Missing and non-boolean fields read as false, so a check that a flag is off can't tell off from
// absent; the test of the fields does.
bool Flag(const nlohmann::json& record, const char* key) {
    return record.contains(key) && record[key].is_boolean() && record[key].get<bool>();
}

// The aircraft a level or boss level asks for; a negative count adds none in the game.
int AircraftOf(const nlohmann::json& level, const std::string& where) {
    int total = 0;
    for (const char* key : {"bigPlaneCount", "smallPlaneCount", "helicopterCount"}) {
        const int count = Get(level, key);
        EXPECT_GE(count, 0) << where << ": " << key;
        // Clamped so that a negative count can't cancel real aircraft: 2, -1 and 0 make 2, not 1.
        // It also keeps the lowest int that Get returns for a missing field out of the sum, where
        // it could overflow.
        total += std::max(count, 0);
    }
    EXPECT_GE(total, 1) << where << " asks for no aircraft, so it can never be completed";
    return total;
}

TEST(Tuning, EveryRecordNamesExactlyItsFields) {
    const nlohmann::json& stages = List("stages");
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const std::string where = "stage " + std::to_string(i + 1);
        ExpectFields(stages[i], kStageFields, where);
        // ExpectFields has already reported a record that isn't an object, so there is nothing
        // more to look into.
        if (!stages[i].is_object()) continue;
        // A missing list or one of the wrong kind was reported above too; this guard only keeps
        // the loop from indexing it.
        if (stages[i].contains("levels") && stages[i]["levels"].is_array()) {
            const nlohmann::json& levels = stages[i]["levels"];
            for (std::size_t l = 0; l < levels.size(); ++l) {
                ExpectFields(levels[l], kLevelFields, where + " level " + std::to_string(l + 1));
            }
        }
        if (stages[i].contains("bossLevel"))
            ExpectFields(stages[i]["bossLevel"], kBossFields, where + " boss level");
    }
    const nlohmann::json& flights = List("flights");
    for (std::size_t i = 0; i < flights.size(); ++i) {
        ExpectFields(flights[i], kFlightFields, "flight " + std::to_string(i + 1));
    }
}

TEST(Tuning, StagesKeepWhatTheRunAndTheTutorialNeed) {
    const nlohmann::json& stages = List("stages");
    // Fatal, because the loop below indexes up to this count. When the list is missing, List
    // returns an empty one and the test ends here.
    ASSERT_EQ(stages.size(), std::size_t{kStageCount});
    std::set<int> airports;
    // Starting at 0 makes the first comparison a check against negative indices as well.
    int previousAirport = 0;
    for (int i = 0; i < kStageCount; ++i) {
        const nlohmann::json& stage = stages[i];
        const std::string where = "stage " + std::to_string(i + 1);
        // Fatal again: the lines below index these members directly, which is undefined on a const
        // object without them.
        ASSERT_TRUE(stage.is_object() && stage.contains("levels") && stage["levels"].is_array() &&
                    stage.contains("bossLevel") && stage["bossLevel"].is_object())
            << where;
        // Ids count from 1 while the loop counts from 0, so the stages must stand in the file in
        // the order of their ids.
        EXPECT_EQ(Get(stage, "id"), i + 1) << where << ": remote retuning finds stages by id";

        const nlohmann::json& levels = stage["levels"];
        EXPECT_GE(levels.size(), 3u) << where;
        EXPECT_LE(levels.size(), 5u) << where;
        std::vector<int> counts;
        for (std::size_t l = 0; l < levels.size(); ++l) {
            counts.push_back(AircraftOf(levels[l], where + " level " + std::to_string(l + 1)));
        }
        if (i == 0) {
            // The tutorial lands the first level's one aircraft, then the second level's two.
            ASSERT_GE(counts.size(), 3u);
            // These are totals over the three kinds of aircraft, so which kind the tutorial uses
            // is left open.
            EXPECT_EQ(counts[0], 1);
            EXPECT_EQ(counts[1], 2);
        }

        const int boss = AircraftOf(stage["bossLevel"], where + " boss level");
        const int forFreeze = Get(stage, "aircraftsForFreeze");
        EXPECT_GE(forFreeze, 1) << where;
        // A freeze earned by the landing that wins the stage is shown and never used.
        EXPECT_NE(boss, forFreeze) << where << ": the freeze comes with the last landing";
        // Earlier stages may need more landings for a freeze than their boss level has: 4 aircraft
        // against 6 passes there. In the last stage it fails, and so do equal numbers; only a
        // larger boss count leaves aircraft to freeze.
        if (i == kStageCount - 1) {
            EXPECT_GT(boss, forFreeze) << "the last boss level leaves no aircraft for the freeze";
        }

        const int airport = Get(stage, "airportIndex");
        EXPECT_GE(airport, previousAirport) << where << " goes back to an easier airport";
        EXPECT_LT(airport, kAirportCount) << where;
        airports.insert(airport);
        previousAirport = airport;
    }
    // Together with the order and the bounds checked in the loop, this makes the indices start at
    // 0 and climb without a gap: 0, 1, 3, 4 leaves out 2 and gives four distinct airports instead
    // of five.
    EXPECT_EQ(airports.size(), std::size_t{kAirportCount}) << "every airport layout is played";
}

TEST(Tuning, CharactersKeepTheirUnlockRules) {
    const nlohmann::json& flights = List("flights");
    ASSERT_EQ(flights.size(), std::size_t{kCharacterCount});
    // Maps a product to the day it is given. Changing a gift means changing this map along with
    // the character's bonus fields.
    const std::map<std::string, int> giftDays = {{"com.tornquill.velmora.flight17", 3},
                                                 {"com.tornquill.velmora.flight20", 7}};
    std::set<int> indices;
    // Stays at the highest int when no character is sold for coins, so the comparison at the end
    // fails then too.
    int cheapest = std::numeric_limits<int>::max();
    for (int i = 0; i < kCharacterCount; ++i) {
        const nlohmann::json& flight = flights[i];
        // Built from the position in the list, so reordering the characters in the file breaks the
        // check of productID.
        const std::string id = "com.tornquill.velmora.flight" + std::to_string(i + 1);
        ASSERT_TRUE(flight.is_object()) << id;
        EXPECT_EQ(flight.value("productID", std::string()), id);
        // insert reports false for a value already present. Two characters without a readable
        // index also clash, as both read as the lowest int.
        EXPECT_TRUE(indices.insert(Get(flight, "index")).second)
            << id << ": the menu finds characters by index";
        EXPECT_FALSE(Flag(flight, "hidden")) << id;

        const bool first = i == 0;
        // Compares with the position instead of asking for true, so it demands the flag on the
        // first character and refuses it on the others.
        EXPECT_EQ(Flag(flight, "defaultCharacter"), first) << id;
        EXPECT_EQ(Flag(flight, "unlocked"), first) << id;
        if (first) {
            // The count is of extra ones: 1 on top of the usual one makes the two that are
            // carried.
            EXPECT_GE(Get(flight, "extraTagCount"), 1) << "the tutorial asks the default to carry two";
        }
        EXPECT_GE(Get(flight, "extraTagCount"), 0) << id;
        EXPECT_LE(Get(flight, "extraTagCount"), 3) << id << ": the menu's tag bar is full at 3";

        const auto gift = giftDays.find(id);
        const bool coins = Flag(flight, "canBuyForCoin");
        const bool videos = Flag(flight, "canUnlockWithAds");
        // Works both ways: a gift must be marked as a bonus, and a character outside the map must
        // not be.
        EXPECT_EQ(Flag(flight, "bonus"), gift != giftDays.end()) << id;
        if (gift != giftDays.end()) {
            EXPECT_EQ(Get(flight, "bonusDay"), gift->second) << id;
            // Gifts come by the day alone, so neither coins nor videos may unlock them.
            EXPECT_FALSE(coins || videos) << id << " is a daily gift";
        } else if (!first) {
            // The first character is exempt because it is unlocked from the start; the others
            // outside the gifts need at least one way in.
            EXPECT_TRUE(coins || videos) << id << " can never be unlocked";
        }
        if (coins) {
            const int price = Get(flight, "coinPrice");
            EXPECT_GT(price, 0) << id;
            // Prices go in tens: 110 passes, 115 doesn't.
            EXPECT_EQ(price % 10, 0) << id;
            cheapest = std::min(cheapest, price);
        }
        // Independent of the coin check, so a character may offer both ways and then has to
        // satisfy the rules of each.
        if (videos) {
            EXPECT_GE(Get(flight, "adWatchPrice"), 1) << id;
        }
    }
    // The limit is 50 + 20 + 40 = 110, so with prices in tens a cheapest character at 110 just
    // passes and one at 120 fails. Only the cheapest counts; the others may cost more.
    EXPECT_LE(cheapest, kCoinsAfterTutorialAndOneWin) << "the first purchase takes more than three runs";
}

}  // namespace
