// Every text a player sees, on every screen, in every language: walked through as a player does (the screen
// tour of the pictures program, with the desktop's cards and views), each active label is checked to be in
// the string table, translated, drawn with glyphs the font has, and set within its box.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/letter_case.h"
#include "engine/base/rect.h"
#include "engine/graphics/font.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/localisation/local.h"
#include "support/play/screen_tour.h"

namespace velmora::testing {
namespace {

/// Texts shown in English in every language: the game's name, and the two information dialogs of a video
/// request, which are untranslated by design.
const std::vector<std::string> kShownInEnglish = {
    "VELMORA", "NETWORK ERROR", "NO CONNECTION!",
    "NO VIDEOS ARE AVAILABLE AT THIS MOMENT. PLEASE TRY AGAIN LATER!", "OK"};

/// A file's path is the system's, shown as it is: the share notice says where the picture is.
bool IsFilePath(std::string_view text) {
    return text.starts_with('/') && text.find(' ') == std::string_view::npos;
}

std::string Path(const engine::SceneObject& object) {
    std::string path = object.name;
    for (const engine::Transform* up = object.transform().parent(); up; up = up->parent())
        path = up->object().name + "/" + path;
    return path;
}

/// A letter of one of the eleven languages' scripts; digits, signs and punctuation are not.
bool IsLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x400 && c <= 0x4FF) ||
           (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF);
}

bool HasLetters(std::string_view text) {
    const std::u32string points = engine::DecodeUtf8(text);
    return std::any_of(points.begin(), points.end(), IsLetter);
}

/// The literal parts of a table text, upper-cased under `tag`: "DAY {0}" gives "DAY".
void AddPieces(std::string_view text, std::string_view tag, std::vector<std::string>& pieces) {
    const std::string upper = engine::ToUpper(text, tag);
    std::size_t from = 0;
    while (from <= upper.size()) {
        std::size_t open = upper.find('{', from);
        if (open == std::string::npos) open = upper.size();
        std::string piece = upper.substr(from, open - from);
        piece.erase(0, piece.find_first_not_of(' '));
        piece.erase(piece.find_last_not_of(' ') + 1);
        if (HasLetters(piece)) pieces.push_back(piece);
        const std::size_t close = upper.find('}', open);
        if (close == std::string::npos) break;
        from = close + 1;
    }
}

/// Removes every piece from `text`, longest first; what is left.
std::string Strip(std::string text, const std::vector<std::string>& longestFirst) {
    for (const std::string& piece : longestFirst) {
        for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
            text.replace(at, piece.size(), " ");
    }
    return text;
}

void LongestFirst(std::vector<std::string>& pieces) {
    std::sort(pieces.begin(), pieces.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
}

/// What a label may be made of in one language: the table's texts in it, with numbers and signs between.
struct Vocabulary {
    std::vector<std::string> own;      ///< the language's texts, and those shown in English everywhere
    std::vector<std::string> english;  ///< the English texts that have a different translation

    explicit Vocabulary(std::string_view tag) {
        const std::string code(Local::Code(Local::currentLang));
        for (const LocalizedString& entry : Local::main->local->list) {
            if (tag == "en") {
                AddPieces(entry.original, "en", own);
                continue;
            }
            const auto translation = std::find_if(entry.translations.begin(), entry.translations.end(),
                                                  [&](const Translation& t) { return t.lang == code; });
            if (translation != entry.translations.end()) AddPieces(translation->text, tag, own);
            if (translation == entry.translations.end() ||
                engine::ToUpper(translation->text, tag) != engine::ToUpper(entry.original, tag))
                AddPieces(entry.original, "en", english);
        }
        for (const std::string& text : kShownInEnglish) own.push_back(text);
        LongestFirst(own);
        LongestFirst(english);
    }
};

/// What is wrong with a label in the language of `tag`, or nothing.
std::vector<std::string> Faults(engine::Text& label, std::string_view tag, const Vocabulary& words) {
    std::vector<std::string> faults;
    const std::string& text = label.text();
    const engine::Font& font = engine::Font::Get(label.font(), label.fontStyle());
    for (char32_t c : engine::DecodeUtf8(text)) {
        if (c != U'\n' && !font.HasCharacter(c)) {
            faults.push_back("has no glyph for U+" + std::to_string(static_cast<std::uint32_t>(c)));
            break;
        }
    }
    if (!label.layout().fits) faults.push_back("does not fit its box");
    const std::string left = Strip(engine::ToUpper(text, tag), words.own);
    if (!HasLetters(left)) return faults;
    if (HasLetters(Strip(left, words.english)) || tag == "en") {
        faults.push_back("is not in the string table");
    } else {
        faults.push_back("is left in English");
    }
    return faults;
}

TEST(TextsTest, EveryLabelOfEveryScreenIsTranslatedDrawnAndFitsInEveryLanguage) {
    for (const TourLanguage& language : kTourLanguages) {
        ScreenTour tour({.language = language.device});
        ASSERT_EQ(Local::Tag(Local::currentLang), language.tag) << "the device language chooses the table's";
        const Vocabulary words(language.tag);
        std::set<std::string> reported;
        std::set<std::string> seen;  // a label is checked again only when its text or box changed
        int checked = 0;
        const auto misses = tour.Walk([&](const std::string& screen) {
            for (engine::Text* label : engine::FindObjectsOfType<engine::Text>()) {
                if (!label->enabled() || label->text().empty() || IsFilePath(label->text())) continue;
                ++checked;
                const engine::Rect box = label->rectTransform().rect();
                const std::string id = Path(label->object()) + "|" + label->text() + "|" +
                                       std::to_string(box.width) + "x" + std::to_string(box.height);
                if (!seen.insert(id).second) continue;
                for (const std::string& fault : Faults(*label, language.tag, words)) {
                    const std::string line = std::string(language.tag) + ": " + Path(label->object()) +
                                             " \"" + label->text() + "\" " + fault;
                    if (reported.insert(line).second) ADD_FAILURE() << line << " (first on " << screen << ")";
                }
            }
        });
        EXPECT_GT(checked, 100) << language.tag << ": the walk showed the screens' labels";
        for (const std::string& miss : misses) ADD_FAILURE() << language.tag << ": " << miss;
    }
}

}  // namespace
}  // namespace velmora::testing
