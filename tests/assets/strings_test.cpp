// The string table as the game reads it: every source text carries a translation in each of the eleven
// languages, none of them empty, each with exactly the source's placeholders (a lost or altered "{0}" shows
// raw braces or drops the number, a lone brace breaks formatting), and no two sources share a lookup key
// (the game keeps only the first of them).

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/file.h"
#include "engine/base/letter_case.h"

namespace {

// Parses the string table once through Table, and the three tests over it reach the list of
// entries through Entries, which records the failure itself when there is none, so a test just
// returns. SourceOf and Placeholders turn an entry into comparable values, and LookupKey gives the
// form two sources must not share. A further test pins Placeholders against fixed texts without
// touching the file, so a fault in the reader can be told from a fault in the table. Checks inside
// the loops are non-fatal, so one run lists the faults of many entries.
constexpr std::array<std::string_view, 11> kLanguages = {"en", "es", "fr", "ru", "zhHans", "zhHant",
                                                         "ko", "ja", "pt", "de", "it"};

// A missing file gives a null value and a text that doesn't parse gives a discarded one, since
// parse is told not to throw. Neither is an object, so Entries reports both the same way.
const nlohmann::json& Table() {
    static const nlohmann::json table = [] {
        const std::optional<std::string> text = engine::ReadFile("assets/strings.json");
        if (!text) return nlohmann::json();
        return nlohmann::json::parse(*text, nullptr, false);
    }();
    return table;
}

// The entries of the table, or nothing (with a test failure) when the document lacks its list.
const nlohmann::json* Entries() {
    const nlohmann::json& table = Table();
    // The order matters: contains must pass before the key is read, because indexing a const
    // object with an absent key is undefined. An empty list counts as a failure too, or the loops
    // would pass without checking anything.
    if (!table.is_object() || !table.contains("list") || !table["list"].is_array() || table["list"].empty()) {
        ADD_FAILURE() << "assets/strings.json is missing, does not parse or has no \"list\" of entries";
        return nullptr;
    }
    // Points into the static document, so it stays valid for the whole run and nobody frees it.
    return &table["list"];
}

// An absent or non-string source reads as empty, which lets the callers go on; the test of the
// languages reports it.
std::string SourceOf(const nlohmann::json& entry) {
    return entry.contains("original") && entry["original"].is_string() ? entry["original"].get<std::string>()
                                                                       : std::string();
}

// The placeholders of a format template in sorted order ("{{" and "}}" are literal braces), or nothing
// when a brace stands alone.
std::optional<std::vector<std::string>> Placeholders(std::string_view text) {
    std::vector<std::string> found;
    // Takes one brace construct per turn. In "{{0}" the first two braces are skipped as a literal,
    // then the last one has no partner and the result is nothing.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (text[i] != '{') continue;
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        // Looks for either brace, so a second opening brace before the closing one, as in "{0{1}",
        // is refused instead of being swallowed into the placeholder.
        const std::size_t end = text.find_first_of("{}", i + 1);
        if (end == std::string_view::npos || text[end] != '}') return std::nullopt;
        // Keeps the braces and any format part, so "{0:00}" and "{0}" count as different
        // placeholders.
        found.emplace_back(text.substr(i, end - i + 1));
        // Leaves i on the closing brace and the loop steps past it; otherwise that brace would be
        // read as a lone one.
        i = end;
    }
    // Translations may reorder placeholders: "{1} : {0}" and "{0} : {1}" both give "{0}", "{1}".
    // Repeats stay in the list, so dropping one of two equal placeholders still shows.
    std::sort(found.begin(), found.end());
    return found;
}

// The lookup key of a source text: lower case with all white space removed.
std::string LookupKey(std::string_view source) {
    // "Play Now" and "PLAYNOW" both become "playnow".
    std::string key = engine::ToLower(source);
    std::erase_if(key, [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    });
    return key;
}

TEST(StringTable, PlaceholdersAreReadLikeTheFormatter) {
    using List = std::vector<std::string>;
    struct Case {
        const char* text;
        // Nothing here means a lone brace is expected, which differs from an empty list, a sound
        // text without placeholders.
        std::optional<List> expected;
    };
    const Case cases[] = {
        {"PLAY", List{}},
        {"PERFECT {0} +{1}", List{"{0}", "{1}"}},
        {"{1} : {0}", List{"{0}", "{1}"}},
        {"{0:00}:{0:00}", List{"{0:00}", "{0:00}"}},
        {"{{0}} {0}", List{"{0}"}},
        {"DAY {0", std::nullopt},
        {"DAY 0}", std::nullopt},
        {"{{0}", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Placeholders(c.text), c.expected) << c.text;
}

TEST(StringTable, EverySourceHasEachLanguageOnceAndNoneEmpty) {
    const nlohmann::json* entries = Entries();
    if (!entries) return;
    for (const nlohmann::json& entry : *entries) {
        const std::string source = SourceOf(entry);
        EXPECT_FALSE(source.empty()) << "an entry without a source text: " << entry.dump();
        if (!entry.contains("translations") || !entry["translations"].is_array()) {
            ADD_FAILURE() << '"' << source << "\" has no list of translations";
            continue;
        }
        // Counted per entry, so that a language given twice is caught as well as one left out.
        std::map<std::string, int> count;
        for (const nlohmann::json& translation : entry["translations"]) {
            const bool wellFormed = translation.is_object() && translation.contains("lang") &&
                                    translation["lang"].is_string() && translation.contains("text") &&
                                    translation["text"].is_string();
            // Skipping here keeps the typed reads below from throwing on a missing or non-string
            // value.
            if (!wellFormed) {
                ADD_FAILURE() << '"' << source << "\" has a malformed translation: " << translation.dump();
                continue;
            }
            const std::string lang = translation["lang"].get<std::string>();
            const std::string text = translation["text"].get<std::string>();
            ++count[lang];
            EXPECT_TRUE(std::ranges::find(kLanguages, lang) != kLanguages.end())
                << '"' << source << "\" has a translation in the unknown language \"" << lang << '"';
            EXPECT_TRUE(text.find_first_not_of(" \t\n") != std::string::npos)
                << '"' << source << "\" has an empty " << lang << " translation";
        }
        // Indexing the map adds a zero for a language never seen, so a missing one fails as 0 and
        // a doubled one as 2.
        for (std::string_view lang : kLanguages) {
            EXPECT_EQ(count[std::string(lang)], 1) << '"' << source << "\": " << lang << " translations";
        }
    }
}

TEST(StringTable, TranslationsKeepTheSourcePlaceholders) {
    const nlohmann::json* entries = Entries();
    if (!entries) return;
    for (const nlohmann::json& entry : *entries) {
        const std::string source = SourceOf(entry);
        const std::optional<std::vector<std::string>> expected = Placeholders(source);
        EXPECT_TRUE(expected) << "a lone brace in the source \"" << source << '"';
        // Without a readable source there is nothing to compare with, and a missing list is
        // already reported by the test of the languages.
        if (!expected || !entry.contains("translations") || !entry["translations"].is_array()) continue;
        for (const nlohmann::json& translation : entry["translations"]) {
            if (!translation.is_object() || !translation.contains("text") ||
                !translation["text"].is_string()) {
                continue;  // reported by the test of the languages
            }
            const std::string text = translation["text"].get<std::string>();
            // Compares optionals: a translation with a lone brace yields nothing, which never
            // equals the list the source gave.
            EXPECT_EQ(Placeholders(text), expected)
                << '"' << source << "\" in " << translation.value("lang", std::string("?")) << ": \"" << text
                << '"';
        }
    }
}

TEST(StringTable, NoTwoSourcesShareALookupKey) {
    const nlohmann::json* entries = Entries();
    if (!entries) return;
    std::map<std::string, std::string> firstSource;
    for (const nlohmann::json& entry : *entries) {
        const std::string source = SourceOf(entry);
        // emplace leaves an existing key alone, so on a clash the iterator points at the earlier
        // source and the message can name both.
        const auto [it, added] = firstSource.emplace(LookupKey(source), source);
        EXPECT_TRUE(added) << '"' << source << "\" is looked up like \"" << it->second
                           << "\" before it, so it is never used";
    }
}

}  // namespace
