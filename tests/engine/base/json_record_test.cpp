/*
 * Checks the mapping between C++ records and JSON text. A record lists its fields once in a Fields
 * template, and the same list serves ToText, FromText and FromValue. The tests compare exact
 * output, round trips and the state of a record after bad input. They separate two kinds of
 * trouble: a value that does not fit its field is skipped silently, while text that cannot be
 * parsed or is not an object is refused with one error and changes nothing.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/json_record.h"
#include "support/log_capture.h"

using engine::LogLevel;
using velmora::testing::LogCapture;
namespace json = engine::json;

namespace {

// Enums are stored as their number, so Snow is written as 3 and the text "Snow" does not fit.
// Renumbering a value changes what saved text means.
enum class Theme { Desert = 0, Snow = 3 };

struct Character {
    std::string productID;
    int adsWatched = 0;
    bool unlocked = false;

    // The visitor gets each field by reference, so it can read or assign it. The order of the
    // calls is the order of keys in the output.
    template <class V>
    void Fields(V& v) {
        v("productID", productID);
        v("adsWatched", adsWatched);
        v("unlocked", unlocked);
    }
    bool operator==(const Character&) const = default;
};

// Several defaults are not zero, so a reader that cleared a field instead of leaving it alone
// would fail the comparison with Save{}.
struct Save {
    int best = 0;
    bool musicOn = true;
    std::string selected;
    Theme theme = Theme::Desert;
    float ratio = 0.5f;
    double elapsed = 0;
    std::uint8_t small = 7;
    std::int64_t big = 0;
    std::optional<int> bonus;
    std::vector<int> order;
    // Elements of vector<bool> are proxies rather than real bool references, so the reader cannot
    // treat them like other list elements.
    std::vector<std::vector<bool>> grid;
    std::vector<Character> characters;
    std::deque<int> queue;

    template <class V>
    void Fields(V& v) {
        v("best", best);
        v("musicOn", musicOn);
        v("selected", selected);
        v("theme", theme);
        v("ratio", ratio);
        v("elapsed", elapsed);
        v("small", small);
        v("big", big);
        v("bonus", bonus);
        v("order", order);
        v("grid", grid);
        v("characters", characters);
        v("queue", queue);
    }
    bool operator==(const Save&) const = default;
};

// Each field differs from its default, so one that is lost in writing or reading makes the round
// trip unequal. A new field in Save needs a non-default value here too.
Save Filled() {
    Save s;
    s.best = -12;
    s.musicOn = false;
    s.selected = "pilot \"Ada\"\n";
    s.theme = Theme::Snow;
    s.ratio = 0.1f;
    s.elapsed = 1.0 / 3.0;
    s.small = 255;
    s.big = std::numeric_limits<std::int64_t>::min();
    s.bonus = 4;
    s.order = {3, 1, 2};
    s.grid = {{true, false}, {}};
    s.characters = {{"b", 2, true}, {"a", 0, false}};
    s.queue = {5, 6};
    return s;
}

struct Reals {
    std::vector<float> f;
    std::vector<double> d;
    template <class V>
    void Fields(V& v) {
        v("f", f);
        v("d", d);
    }
};

// Holds what JSON cannot carry: a byte that is not valid UTF-8, a NaN and an infinity.
struct Odd {
    std::string name = "a\xFFz";
    float ratio = std::numeric_limits<float>::quiet_NaN();
    double speed = -std::numeric_limits<double>::infinity();
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("ratio", ratio);
        v("speed", speed);
    }
};

}  // namespace

TEST(JsonRecord, WritesCompactObjectsInFieldOrderAndReadsThemBack) {
    const Save saved = Filled();
    const std::string text = json::ToText(saved);
    EXPECT_EQ(
        text,
        "{\"best\":-12,\"musicOn\":false,\"selected\":\"pilot \\\"Ada\\\"\\n\",\"theme\":3,\"ratio\":0.1,"
        "\"elapsed\":0.3333333333333333,\"small\":255,\"big\":-9223372036854775808,\"bonus\":4,"
        "\"order\":[3,1,2],\"grid\":[[true,false],[]],\"characters\":[{\"productID\":\"b\","
        "\"adsWatched\":2,\"unlocked\":true},{\"productID\":\"a\",\"adsWatched\":0,\"unlocked\":false}],"
        "\"queue\":[5,6]}");
    Save loaded;
    EXPECT_TRUE(json::FromText(text, loaded));
    EXPECT_EQ(loaded, saved);
    // An unset optional is written as null rather than left out.
    EXPECT_NE(json::ToText(Save{}).find(",\"bonus\":null,"), std::string::npos);
}

TEST(JsonRecord, FloatsAndDoublesReadBackExactly) {
    // The extremes include the smallest denormals and the largest finite values, where too few
    // digits or a rounding slip would change the number or overflow it.
    Reals written{
        {0.1f, 1.0f / 3.0f, FLT_MAX, -FLT_MIN, FLT_TRUE_MIN, 16777216.0f, 3.4028e38f, 7.038531e-26f},
        {0.1, 1.0 / 3.0, DBL_MAX, DBL_TRUE_MIN, -0.0, 1e23}};
    Reals read;
    ASSERT_TRUE(json::FromText(json::ToText(written), read));
    EXPECT_EQ(read.f, written.f);
    EXPECT_EQ(read.d, written.d);
}

TEST(JsonRecord, MissingOrUnfitValuesLeaveTheFieldAlone) {
    // Several numbers lie one step outside their type: 256 for a uint8, 2147483648 for an int,
    // 9223372036854775808 for an int64. 1e39 is too large for a float, and 5.0 does not count as
    // an integer. One bad element spoils a whole list of plain values: [1,"2"] leaves order empty
    // rather than holding 1.
    const char* texts[] = {
        "{}",
        "{\"unknown\":1,\"best\":\"5\",\"musicOn\":1,\"selected\":5,\"theme\":\"Snow\"}",
        "{\"best\":5.0,\"ratio\":\"x\",\"small\":256,\"big\":9223372036854775808,\"bonus\":\"4\"}",
        "{\"best\":2147483648,\"ratio\":1e39,\"small\":-1,\"order\":{}}",
        "{\"best\":null,\"musicOn\":null,\"order\":[1,\"2\"],\"grid\":[[true],[0]],\"characters\":[1]}",
        "{\"best\":true,\"characters\":{\"productID\":\"a\"}}",
    };
    for (const char* text : texts) {
        LogCapture log;
        Save s;
        EXPECT_TRUE(json::FromText(text, s)) << text;
        EXPECT_EQ(s, Save{}) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << text;
    }
    // Fit fields beside unfit ones still read, and an unfit field inside a list entry spares the entry.
    Save s;
    EXPECT_TRUE(json::FromText(
        "{\"best\":\"x\",\"coins\":1,\"small\":8,\"bonus\":null,\"characters\":[{\"adsWatched\":\"x\","
        "\"productID\":\"c\"}]}",
        s));
    EXPECT_EQ(s.best, 0);
    EXPECT_EQ(s.small, 8);
    EXPECT_EQ(s.characters, std::vector<Character>({{"c", 0, false}}));
}

TEST(JsonRecord, BrokenOrDeepTextIsRefusedWithOneErrorAndTheRecordUntouched) {
    const std::string deep(65, '[');
    const std::string veryDeep(200000, '[');
    // The brackets are balanced, so depth is the only reason to refuse this: the object plus 64
    // arrays makes 65 levels. The accepted text at the end has 1 + 63 = 64.
    const std::string deepObject = "{\"a\":" + std::string(64, '[') + std::string(64, ']') + "}";
    // Valid JSON such as 42 or [1,2] is refused as well, because a record needs an object at the
    // top. 1e400 overflows even a double and fails the parse, whereas 1e39 only misfits a float
    // field.
    const std::string texts[] = {
        "",   "{",        "not json",      "{\"best\":1}trailing", "[1,2]",
        "42", "\"text\"", "{\"best\":01}", "\xFF\xFE{}",           "{\"elapsed\":1e400}",
        deep, veryDeep,   deepObject,
    };
    for (const std::string& text : texts) {
        LogCapture log;
        // Starting from filled fields shows a reset to defaults as well as a partial read.
        Save s = Filled();
        EXPECT_FALSE(json::FromText(text, s, "save.json")) << text.substr(0, 20);
        EXPECT_EQ(s, Filled());
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text.substr(0, 20);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "save.json"));
    }
    // Exactly the limit is fine.
    std::string limit = std::string(63, '[') + std::string(63, ']');
    EXPECT_TRUE(json::Parse("{\"a\":" + limit + "}").has_value());
}

TEST(JsonRecord, InvalidUtf8AndNonFiniteNumbersStillGiveValidJson) {
    const std::string text = json::ToText(Odd{});
    // The bad byte becomes U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(text, "{\"name\":\"a\xEF\xBF\xBDz\",\"ratio\":null,\"speed\":null}");
    Odd read;
    // NaN never equals itself, so a comparable number is needed to show that null leaves the field
    // alone.
    read.ratio = 2;
    EXPECT_TRUE(json::FromText(text, read));
    EXPECT_EQ(read.name, "a\xEF\xBF\xBDz");
    EXPECT_EQ(read.ratio, 2);
    // Values made in code can hold what text cannot.
    EXPECT_TRUE(json::FromValue(json::Value{{"ratio", std::numeric_limits<double>::infinity()}}, read));
    EXPECT_EQ(read.ratio, 2);
}
