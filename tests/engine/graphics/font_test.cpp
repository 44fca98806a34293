/*
 * Sets text through the font layer and checks decoding, the choice of face, line breaking,
 * fitting, alignment and glyph resolution. Most tests fill a TextSettings through Box, pass it
 * with UTF-8 text to Font::Layout and read the lines and glyphs of the resulting TextLayout.
 * Positions in a layout count decoded characters, not bytes, so Lines decodes the text before
 * cutting it up. Open fonts are shared by the whole process: a test that depends on what is open
 * must release them first, and a global environment releases them at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "engine/graphics/font.h"
#include "engine/graphics/texture.h"
#include "support/log_capture.h"

using namespace engine;

namespace {

/// These tests set text without booting the loop, so they release the fonts themselves at the end.
struct ReleaseFonts : ::testing::Environment {
    // Runs once after all tests of the program, not after each one, so fonts opened by one test
    // stay open for the next.
    void TearDown() override { Font::ReleaseAll(); }
};
// The initialiser of this global registers the environment before main starts the tests.
// GoogleTest takes ownership of the object and deletes it, so nothing here may.
const auto* g_releaseFonts = ::testing::AddGlobalTestEnvironment(new ReleaseFonts);

/// The text of each laid-out line, re-encoded.
std::vector<std::string> Lines(std::string_view text, const TextLayout& layout) {
    // Line ranges are given in characters, so cutting the raw bytes would split letters of more
    // than one byte. Spaces at the end of a part are dropped because a wrapped line may keep the
    // space it broke at.
    std::u32string decoded = DecodeUtf8(text);
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines) {
        std::u32string part = decoded.substr(static_cast<std::size_t>(line.firstCharacter),
                                             static_cast<std::size_t>(line.characterCount));
        while (!part.empty() && part.back() == U' ') part.pop_back();
        lines.push_back(EncodeUtf8(part));
    }
    return lines;
}

TextSettings Box(float width, float height, int size = 20) {
    TextSettings settings;
    settings.size = size;
    settings.box = {width, height};
    return settings;
}

}  // namespace

TEST(Utf8, InvalidSequencesBecomeOneReplacementEach) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // A wrong sequence gives one replacement for the longest start that could still have become
    // valid. E6 97 is such a start and gives one. In E0 80 80 the second byte is already
    // impossible after E0, so each of the three bytes is replaced by itself.
    const Case cases[] = {
        {"a\xC3\xA9z", U"a\u00E9z"},                        // valid two-byte
        {"\xE6\x97\xA5", U"\u65E5"},                        // valid three-byte
        {"\xF0\x9F\x98\x80", U"\U0001F600"},                // valid four-byte
        {"a\xFFz", U"a\uFFFDz"},                            // never valid
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong lead, then a lone continuation
        {"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xE6\x97", U"\uFFFD"},    // truncated at the end: one for the maximal prefix
        {"\xE6\x97z", U"\uFFFDz"},  // truncated before an ASCII byte
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.bytes;
    EXPECT_EQ(EncodeUtf8(U"a\u00E9\u65E5\U0001F600"), "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80");
}

// A font is a chain of faces: the family first, then fallbacks for characters it lacks.
// FaceFileFor tells which file would supply a character, so searching its path shows which link of
// the chain answered.
TEST(Font, TheChainFindsCjkGlyphsInTheCjkFaceAndLatinInTheFamily) {
    Font& font = Font::Get("Lato");
    EXPECT_TRUE(font.found());
    EXPECT_NE(font.FaceFileFor(U'A').find("Lato"), std::string::npos);
    EXPECT_NE(font.FaceFileFor(U'\u65E5').find("NotoSansCJK"), std::string::npos);
    EXPECT_NE(font.FaceFileFor(U'\uAC00').find("NotoSansCJK"), std::string::npos) << "Hangul";
    EXPECT_NE(font.FaceFileFor(U'\u0416').find("Lato"), std::string::npos) << "Cyrillic";
    EXPECT_NE(Font::Get("Lato Black").FaceFileFor(U'\u65E5').find("Bold"), std::string::npos)
        << "a heavy family falls back to a heavy CJK face";
    for (const char* family : {"Inter", "Comfortaa"}) {
        Font& other = Font::Get(family, FontStyle::Bold);
        EXPECT_TRUE(other.found()) << family;
        EXPECT_TRUE(other.HasCharacter(U'\u3042')) << family << " falls back for kana";
    }
    // Get returns a usable font even for an unknown family. found() tells that the family itself
    // is missing, while the fallback chain still supplies characters.
    velmora::testing::LogCapture log;
    Font& missing = Font::Get("No Such Family");
    EXPECT_FALSE(missing.found());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No Such Family"));
    EXPECT_TRUE(missing.HasCharacter(U'A')) << "a missing family still sets text in the fallback";
}

TEST(Font, TheFacesOfOtherScriptsOpenOnlyOnceATextNeedsThem) {
    // Earlier tests may have opened the CJK face already; without this release the check after the
    // Latin text would fail depending on test order.
    Font::ReleaseAll();
    // An open face keeps its file mapped.
    auto cjkOpen = [] {
        // Linux lists the files mapped into the process here. The file is read anew at each call,
        // so the same lambda serves before and after the Japanese text.
        std::ifstream maps("/proc/self/maps");
        std::string all{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
        return all.find("NotoSansCJK") != std::string::npos;
    };
    Font::Layout("Lead them to their pads", Box(500, 100));
    EXPECT_FALSE(cjkOpen()) << "a Latin text";
    TextLayout layout = Font::Layout("\u65E5\u672C", Box(500, 100));
    EXPECT_TRUE(cjkOpen());
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_NE(layout.glyphs[0].texture, nullptr);
}

TEST(Font, InvalidBytesDrawAReplacementGlyph) {
    // The literal is split because a hex escape takes all hex digits that follow: written in one
    // piece, the B would be read as part of the escape.
    std::string text =
        "A\xFF"
        "B";
    TextLayout layout = Font::Layout(text, Box(500, 100));
    ASSERT_EQ(layout.glyphs.size(), 3u);
    // The bad byte counts as one character of its own, so its glyph has index 1 between A at 0 and
    // B at 2.
    EXPECT_EQ(layout.glyphs[1].character, 1);
    EXPECT_GT(layout.glyphs[1].position.width, 0);
    EXPECT_GT(layout.glyphs[1].position.height, 0);
    EXPECT_NE(layout.glyphs[1].texture, nullptr);
}

TEST(Font, EnglishWrapsAtSpacesAndBreaksAWordLongerThanTheLine) {
    std::string text = "The quick brown fox jumps over the lazy dog";
    TextLayout layout = Font::Layout(text, Box(120, 400));
    std::vector<std::string> lines = Lines(text, layout);
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    // Joining the lines with single spaces gives back the text only if each break fell at a space
    // and no word was cut or lost.
    for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, text) << "wrapping loses nothing and splits no word";
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 120.01f);
    EXPECT_TRUE(layout.fits);

    std::string word = "Incomprehensibilities";
    TextLayout broken = Font::Layout(word, Box(60, 400));
    EXPECT_GT(broken.lines.size(), 1u);
    EXPECT_FALSE(broken.fits) << "a word split in the middle does not count as fitting";

    // A line break at the end opens one more line, which is empty but still counted.
    TextLayout explicitBreaks = Font::Layout("one\ntwo\n", Box(500, 400));
    EXPECT_EQ(Lines("one\ntwo\n", explicitBreaks), (std::vector<std::string>{"one", "two", ""}));
}

// The sixteen characters fall into lines of 5, 4, 5 and 2. The second line uses 80 of its 100
// units, because the character before the full stop is taken down with it.
TEST(Font, JapaneseWrapsBetweenAnyCharactersButNeverBeforeClosingPunctuation) {
    // Full-width characters: at 20 units each, a 100-unit line holds five.
    std::string text = "今日は良い天気ですね。明日も晴れ";
    TextSettings settings = Box(100, 400);
    TextLayout layout = Font::Layout(text, settings);
    // 今日は良い|天気ですね|。明日… would begin a line with the stop, so ね moves down with it.
    EXPECT_EQ(Lines(text, layout),
              (std::vector<std::string>{"今日は良い", "天気です", "ね。明日も", "晴れ"}));
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 100.01f);
    EXPECT_TRUE(layout.fits) << "CJK breaks are ordinary, not forced";
}

TEST(Font, BestFitTakesTheLargestSizeThatFitsAndTheMinimumWhenNoneDoes) {
    TextSettings settings = Box(200, 30);
    settings.bestFit = true;
    settings.minSize = 8;
    settings.maxSize = 60;
    TextLayout shortText = Font::Layout("Play", settings);
    TextLayout longText = Font::Layout("Continue the adventure", settings);
    EXPECT_GT(shortText.size, longText.size);
    EXPECT_LE(shortText.extent.y, 30.01f);
    EXPECT_LE(longText.extent.y, 30.01f);
    EXPECT_LE(longText.lines.size(), 1u);
    // Proves that the size found was the largest: with best fit off, the same text one size up
    // must overflow the same box.
    settings.size = shortText.size + 1;
    settings.bestFit = false;
    EXPECT_FALSE(Font::Layout("Play", settings).fits) << "one size larger would not fit";

    // No size from 9 to 20 can fit a box of 5 by 2, so the search has to settle on the minimum
    // instead of failing or going below it.
    TextSettings tiny = Box(5, 2);
    tiny.bestFit = true;
    tiny.minSize = 9;
    tiny.maxSize = 20;
    EXPECT_EQ(Font::Layout("Nothing fits here", tiny).size, 9);
}

TEST(Font, ALayoutSetAgainIsTheSameAsAFreshOne) {
    // A text's layout is set again in place as the text changes: nothing of the longer, wrapped, best-fit
    // setting before may stay behind in the shorter one after.
    TextSettings fitted = Box(120, 60);
    fitted.bestFit = true;
    fitted.minSize = 8;
    fitted.maxSize = 40;
    const TextSettings plain = Box(300, 100, 24);
    TextLayout reused;
    // Fills the layout with several lines, glyphs and carets first. The loop then sets a plain
    // text after a fitted one and a fitted text after a plain one, so leftovers in either
    // direction would show.
    Font::Layout("A longer line that wraps\nand then some", fitted, reused);
    for (const auto& [text, settings] : {std::pair{"Score 12", plain}, std::pair{"Hi", fitted}}) {
        Font::Layout(text, settings, reused);
        const TextLayout fresh = Font::Layout(text, settings);
        EXPECT_EQ(reused.size, fresh.size) << text;
        EXPECT_EQ(reused.fits, fresh.fits) << text;
        EXPECT_EQ(reused.extent, fresh.extent) << text;
        EXPECT_EQ(Lines(text, reused), Lines(text, fresh)) << text;
        ASSERT_EQ(reused.glyphs.size(), fresh.glyphs.size()) << text;
        for (std::size_t i = 0; i < fresh.glyphs.size(); ++i) {
            EXPECT_EQ(reused.glyphs[i].position, fresh.glyphs[i].position) << text << " glyph " << i;
            EXPECT_EQ(reused.glyphs[i].character, fresh.glyphs[i].character) << text << " glyph " << i;
        }
        ASSERT_EQ(reused.carets.size(), fresh.carets.size()) << text;
        for (std::size_t i = 0; i < fresh.carets.size(); ++i)
            EXPECT_EQ(reused.carets[i].x, fresh.carets[i].x) << text << " caret " << i;
    }
}

TEST(Font, AlignmentPlacesLinesAndTruncationDropsLinesBelowTheBox) {
    TextSettings settings = Box(300, 200);
    settings.alignment = TextAnchor::MiddleRight;
    TextLayout layout = Font::Layout("Hi", settings);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_NEAR(layout.lines[0].x + layout.lines[0].width, 300, 0.01f);
    // Heights count upwards from the bottom of the box, so a line reaches from top - height to
    // top. In a box 200 high the middle of a centred line is at 100, and a line at the bottom ends
    // at 0.
    float middle = layout.lines[0].top - layout.lines[0].height / 2;
    EXPECT_NEAR(middle, 100, 0.01f);

    TextSettings lower = Box(300, 200);
    lower.alignment = TextAnchor::LowerCenter;
    TextLayout low = Font::Layout("Hi", lower);
    EXPECT_NEAR(low.lines[0].top - low.lines[0].height, 0, 0.01f);
    // Equal margins on both sides mean x + width + x = 300, which avoids having to know the width
    // of the text.
    EXPECT_NEAR(low.lines[0].x * 2 + low.lines[0].width, 300, 0.01f);

    // At size 20 a box 30 high holds one line. All three lines are still laid out, but their
    // glyphs are left out: "one" has characters 0 to 2, the break is 3, and "two" begins at 4.
    TextSettings truncated = Box(300, 30);
    truncated.truncate = true;
    TextLayout cut = Font::Layout("one\ntwo\nthree", truncated);
    EXPECT_EQ(cut.lines.size(), 3u);
    for (const GlyphQuad& glyph : cut.glyphs) EXPECT_LT(glyph.character, 4) << "only the first line is drawn";
}

TEST(Font, GlyphsRenderAtThePixelSizeTheyAreDrawnAt) {
    TextSettings small = Box(500, 500, 20);
    TextSettings sharp = small;
    sharp.pixelsPerUnit = 3;
    TextLayout a = Font::Layout("H", small);
    TextLayout b = Font::Layout("H", sharp);
    ASSERT_EQ(a.glyphs.size(), 1u);
    ASSERT_EQ(b.glyphs.size(), 1u);
    EXPECT_NEAR(a.glyphs[0].position.height, b.glyphs[0].position.height, 1.0f) << "the same size in units";
    const Texture2D* page = b.glyphs[0].texture;
    // The uv rectangle is a share of the glyph page, so multiplying by the page height gives the
    // pixels stored for the glyph: about three for each unit of its drawn height.
    float pixelsTall = b.glyphs[0].uv.height * static_cast<float>(page->height());
    EXPECT_NEAR(pixelsTall, b.glyphs[0].position.height * 3, 1.5f) << "three times the pixels";
}
