/*
 * Checks how UTF-8 text changes case under a locale name, comparing whole strings with literals.
 * The upper-casing cases run from one table; lower-casing and malformed bytes have tests of their
 * own, and no state is shared between them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/letter_case.h"

using engine::ToLower;
using engine::ToUpper;

TEST(LetterCase, UpperCasesTheGamesLanguages) {
    struct Case {
        const char* locale;
        const char* text;
        const char* upper;
    };
    // Results may be longer than their input: "Straße" has six letters and "STRASSE" seven. An
    // empty or unknown locale still maps the text.
    const Case cases[] = {
        {"en", "tap to play", "TAP TO PLAY"},
        {"de", "Straße schließen", "STRASSE SCHLIESSEN"},
        {"es", "¡toca para jugar! añadir", "¡TOCA PARA JUGAR! AÑADIR"},
        {"fr", "été à Noël", "ÉTÉ À NOËL"},
        {"pt", "ação não", "AÇÃO NÃO"},
        {"it", "città perché", "CITTÀ PERCHÉ"},
        {"ru", "ещё день", "ЕЩЁ ДЕНЬ"},
        {"zh-Hans", "每日奖励 day", "每日奖励 DAY"},
        {"zh-Hant", "每日獎勵", "每日獎勵"},
        {"ja", "デイリー bonus", "デイリー BONUS"},
        {"ko", "일일 보상 ok", "일일 보상 OK"},
        {"", "ﬁx", "FIX"},  // the ligature expands
        {"xx-unknown", "abc", "ABC"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToUpper(c.text, c.locale), c.upper) << c.locale;
}

TEST(LetterCase, LowerCasesWithContext) {
    EXPECT_EQ(ToLower("ΟΔΟΣ", "el"), "οδος");  // final sigma
    EXPECT_EQ(ToLower("ДЕНЬ", "ru"), "день");
    EXPECT_EQ(ToLower("İ", "en"), "i̇");  // dotted capital I keeps its dot outside Turkish
}

TEST(LetterCase, InvalidUtf8BecomesTheReplacementCharacter) {
    const std::string replacement = "\xEF\xBF\xBD";
    // The literal is split because a hex escape swallows each hex digit after it: "\xFFb" would be
    // read as one escape.
    EXPECT_EQ(ToUpper("a\xFF"
                      "b",
                      "en"),
              "A" + replacement + "B");
    EXPECT_EQ(ToUpper("\xC3", "de"), replacement);                             // cut short
    EXPECT_EQ(ToLower("\xED\xA0\x80", "en").find("\xED"), std::string::npos);  // a UTF-16 surrogate
    // The length is given because a string built from the literal alone would end at the zero
    // byte.
    EXPECT_EQ(ToUpper(std::string("a\0b", 3), "en"), std::string("A\0B", 3));
    EXPECT_EQ(ToUpper("", "en"), "");
}
