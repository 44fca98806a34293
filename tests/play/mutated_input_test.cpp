// Everything the game reads from outside its code, mutated at random: saves, the preference store, the
// remote stage document, the remote settings with their rule records, and class sources. Each mutated
// input is read as the game reads it; none may crash or take long, and a stage document let through must
// leave every stage playable. Beside the mutants, the inputs that once broke the game. The brief form runs in
// CI; VELMORA_MUTATIONS sets how many of each for a long run.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/game_save.h"
#include "core/save/save_reader.h"
#include "engine/base/file.h"
#include "engine/base/json_record.h"
#include "engine/base/preferences.h"
#include "meta/characters/character.h"
#include "meta/services/remote_stage.h"
#include "meta/services/rule_records.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "tools/fennick/class_parser.h"

namespace velmora::testing {
namespace {

using Clock = std::chrono::steady_clock;

/// The longest any one input may take to read, sanitizers included.
constexpr double kMostSeconds = 2.0;

/// Bytes that matter to the readers: structure, quotes, escapes, digits, signs, exponents and line ends.
constexpr std::string_view kTelling = "{}[]\":,\\/0123456789-+.eE \t\r\nuntf#<>()=;";
/// Whole tokens that test the edges of numbers, strings and nesting.
const std::vector<std::string> kTokens = {
    "1e999",
    "3e38",
    "1e30",
    "4.321e3",
    "-3",
    "0",
    "{\"error\":\"login required\"}",
    "-1e999",
    "2147483648",
    "-2147483649",
    "9223372036854775808",
    "1e-400",
    "-0",
    "NaN",
    "null",
    "true",
    "[]",
    "{}",
    "\"\"",
    "\"\\u0000\"",
    "\"\\ud800\"",
    "\xff\xfe",
    "[[[[[[[[[[[[[[[[[[[[",
    "{\"a\":",
    "    {",
    "}\n",
    "class X\n{\n",
    "    public int A { get; set; }\n",
    "#region R\n",
    "\r\n",
    "//",
    "/*",
    "<T>",
    "get;",
    "(",
    ")",
};

std::string Slurp(const std::string& path) {
    std::optional<std::string> text = engine::ReadFile(path);
    EXPECT_TRUE(text) << path;
    return text.value_or("");
}

/// One to eight random edits of `seed`: flipped bits, telling or random bytes put in or over, cuts,
/// repeated or moved runs, edge tokens, and truncation.
std::string Mutate(const std::string& seed, std::mt19937& random) {
    std::string text = seed;
    const auto at = [&] { return text.empty() ? std::size_t{0} : random() % (text.size() + 1); };
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits; ++e) {
        const std::size_t i = at();
        const std::size_t length = 1 + random() % 64;
        switch (random() % 9) {
            case 0:
                if (i < text.size()) text[i] = static_cast<char>(text[i] ^ (1 << (random() % 8)));
                break;
            case 1:
                if (i < text.size()) text[i] = kTelling[random() % kTelling.size()];
                break;
            case 2:
                text.insert(i, 1, kTelling[random() % kTelling.size()]);
                break;
            case 3:
                text.insert(i, 1, static_cast<char>(random()));
                break;
            case 4:
                text.erase(i, length);
                break;
            case 5:
                text.insert(i, text.substr(at(), length));
                break;
            case 6:
                text.insert(i, kTokens[random() % kTokens.size()]);
                break;
            case 7:
                text.resize(i);
                break;
            case 8: {
                const std::string run = text.substr(at(), length);
                text.insert(at(), run.size() > 8 ? run : run + run + run);
                break;
            }
        }
    }
    return text;
}

struct Counts {
    int accepted = 0;
    double slowest = 0;
};

/// Reads `mutations` mutants of `seed` with `read`, which says whether it took the input; fails on any
/// that takes longer than kMostSeconds, and prints counts and time.
Counts Hammer(const char* what, const std::string& seed,
              const std::function<bool(const std::string&)>& read) {
    const char* configured = std::getenv("VELMORA_MUTATIONS");
    const int mutations = configured && std::atoi(configured) > 0 ? std::atoi(configured) : 2000;
    std::mt19937 random(11);
    Counts counts;
    EXPECT_TRUE(read(seed)) << what << ": the unmutated input must be read";
    const Clock::time_point start = Clock::now();
    for (int m = 0; m < mutations; ++m) {
        const std::string text = Mutate(seed, random);
        const Clock::time_point before = Clock::now();
        counts.accepted += read(text);
        const double seconds = std::chrono::duration<double>(Clock::now() - before).count();
        counts.slowest = std::max(counts.slowest, seconds);
        if (seconds > kMostSeconds) {
            ADD_FAILURE() << what << ": mutation " << m << " took " << seconds << " s:\n" << text;
            break;
        }
    }
    std::printf("%s: %d mutations, %d read as valid, %.1f s in all, slowest %.2f ms\n", what, mutations,
                counts.accepted, std::chrono::duration<double>(Clock::now() - start).count(),
                counts.slowest * 1000);
    return counts;
}

TEST(MutatedInputs, Saves) {
    LogCapture quiet;
    GameSave seed;
    seed.coins = 1234;
    seed.lastTimePlayed = "12/29/2026 18:00:00";
    seed.characterData = {{"character.one", 2, true}, {"character.two", 0, false}};
    seed.selectedCharacterID = "character.one";
    Hammer("saves", engine::json::ToText(seed),
           [](const std::string& text) { return SaveReading::Of(text).has_value(); });
    // Values of the kinds that once cost a player the whole field or list, and objects that are no save.
    struct Case {
        const char* text;
        bool read;
        int coins;
    };
    for (const Case& c : {Case{R"({"coins":4321.0})", true, 4321}, Case{R"({"coins":4.321e3})", true, 4321},
                          Case{R"({"coins":1e300,"score":1})", true, 2147483647},
                          Case{R"({"coins":7,"characterData":[null,{"productID":"a"},1e999]})", false, 0},
                          Case{R"({"coins":7,"characterData":[null,{"productID":"a"},[]]})", true, 7},
                          Case{"{}", false, 0}, Case{R"({"error":"login required"})", false, 0}}) {
        std::optional<SaveReading> reading = SaveReading::Of(c.text);
        EXPECT_EQ(reading.has_value(), c.read) << c.text;
        if (reading) {
            EXPECT_EQ(reading->save.coins, c.coins) << c.text;
        }
    }
}

TEST(MutatedInputs, Preferences) {
    LogCapture quiet;
    TempFolder folder;
    const std::string path = folder / std::string(engine::Preferences::kFileName);
    Hammer("preferences", R"({"rated":1,"volume":0.75,"language":"de","days":[1,2],"nested":{"a":null}})",
           [&](const std::string& text) {
               std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
               engine::Preferences store;
               const bool read = store.Open(folder.path());
               std::remove((path + ".damaged").c_str());  // a damaged store is moved aside; one at a time
               (void)store.GetInt("rated");
               (void)store.GetFloat("volume");
               (void)store.GetString("language");
               store.SetInt("rated", store.GetInt("days") + 1);
               return read;
           });
}

TEST(MutatedInputs, RemoteStageDocuments) {
    LogCapture quiet;
    std::string seed = Slurp("assets/stages.json");
    ASSERT_EQ(seed.substr(seed.find_last_not_of(" \n"), 1), "}");
    seed.erase(seed.find_last_not_of(" \n"));
    seed += R"(, "flights": [{"productID": "character.one", "speedMultiplier": 1.2, "extraTagCount": 1}]})";
    const std::vector<Stage> shipped = RemoteStage::Parse(seed).value_or(RemoteStage{}).stages;
    ASSERT_FALSE(shipped.empty());
    const std::deque<Stage> local(shipped.begin(), shipped.end());
    // Whatever a document does, a merge it was let through leaves every stage playable.
    const auto playable = [](const std::deque<Stage>& stages) {
        RemoteStage merged;
        merged.stages.assign(stages.begin(), stages.end());
        return merged.Fault();
    };
    Hammer("remote stage documents", seed, [&](const std::string& text) {
        std::optional<RemoteStage> document = RemoteStage::Parse(text);
        if (!document) return false;
        std::deque<Stage> stages = local;
        document->MergeStages(stages);
        EXPECT_EQ(playable(stages), "") << text;
        std::vector<Character> characters(2);
        characters[0].productID = "character.one";
        characters[1].productID = "character.two";
        document->MergeFlights(characters);
        return true;
    });
    // The documents that once stalled a run or broke it, from the server or the shipped file.
    for (const char* text : {
             R"({"stages":[{"id":1,"levels":[{"helicopterCount":0}]}]})",
             R"({"stages":[{"id":1,"levels":[{}],"bossLevel":{"helicopterCount":0,"smallPlaneCount":0}}]})",
             R"({"stages":[{"id":1,"playerSpeedMultiplier":3e38}]})",
             R"({"stages":[{"id":1,"aircraftBurstCount":-3}]})",
             R"({"stages":[{"id":1,"freezeDuration":1e999}]})",
             R"({"stages":[{"id":1,"bossLevel":{"missileTorqueMultiplier":1e30}}]})",
             R"({"flights":[{"productID":"character.one","speedMultiplier":3e38}]})",
             R"({})",
             R"({"error":"login required"})",
         }) {
        EXPECT_FALSE(RemoteStage::Parse(text)) << text;
    }
}

TEST(MutatedInputs, RemoteSettingsAndRuleRecords) {
    LogCapture quiet;
    const std::string seed =
        R"({"game_over":"{\"rateusCount\":3,\"notifCount\":5,\"rateusActive\":true}",)"
        R"("soft_boot":"{\"rateusCount\":2,\"rateusActive\":false}","hard_boot":"{\"rateusCount\":4}",)"
        R"("stage_complete":"{\"rateusActive\":true}","after_tutorial":"{\"notification\":true}",)"
        R"("banner":"{}","ads_active":true,"app_version":"1.0","notif_enable_session_count":3})";
    Hammer("remote settings", seed, [](const std::string& text) {
        std::optional<engine::json::Value> values = engine::json::Parse(text, "the remote settings");
        if (!values || !values->is_object()) return false;
        for (const auto& [key, value] : values->items()) {
            if (!value.is_string()) continue;
            const std::string record = value.get<std::string>();
            GameOverRM gameOver;
            RateUsRM rateUs;
            AfterTutorailRM afterTutorial;
            engine::json::FromText(record, gameOver, key);
            engine::json::FromText(record, rateUs, key);
            engine::json::FromText(record, afterTutorial, key);
        }
        return true;
    });
}

TEST(MutatedInputs, ClassSources) {
    Hammer("class sources", Slurp("tests/tools/data/hangar_view.cs"),
           [](const std::string& text) { return Fennick::ClassParser::Parse(text) != nullptr; });
}

}  // namespace
}  // namespace velmora::testing
