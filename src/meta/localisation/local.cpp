/*
 * Turns English texts into the current language and hands out references to remembered results.
 * Init binds the labels, makes sure there is a string table and picks the language, but rewrites
 * no label; LocalizeAll and SwitchLang do that through Localize. A lookup goes from the English
 * text to its key, to a table entry and to the translation carrying the language's code, and falls
 * back to the English text when a step fails. The language, bindings and covers are static, while
 * the table and the enabled state are those of the component that last ran Init.
 */
#include "meta/localisation/local.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/format.h"
#include "engine/base/json_record.h"
#include "engine/base/letter_case.h"
#include "engine/base/log.h"
#include "engine/graphics/font.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/text_asset.h"
#include "engine/services/application.h"
#include "engine/ui/text.h"
#include "meta/localisation/localized_text.h"

namespace velmora {

namespace {

// Local::Language, kCodes and kTags share one order, since the enum's value is the index into both
// arrays. A new language has to be added to all three at the same position and counted here.
constexpr int kLanguageCount = 11;
constexpr std::array<std::string_view, kLanguageCount> kCodes = {"en", "es", "fr", "ru", "zhHans", "zhHant",
                                                                 "ko", "ja", "pt", "de", "it"};
// Codes are compared with the table's translations, while tags go to the case mapping and the
// font. Only the two Chinese entries differ.
constexpr std::array<std::string_view, kLanguageCount> kTags = {"en", "es", "fr", "ru", "zh-Hans", "zh-Hant",
                                                                "ko", "ja", "pt", "de", "it"};

const bool kResetAtShutdown = [] {
    // The bindings and covers refer to scene objects from static lists, so they are emptied at
    // shutdown rather than at program exit.
    engine::Loop::AtShutdown([] {
        Local::main.Reset();
        Local::currentLang = Local::Language::en;
        Local::allTexts.clear();
        Local::allTextCovers.clear();
    });
    return true;
}();

/// A label holding a number (a counter such as "0000" or "3.5") is not a text to translate.
bool IsNumber(const std::string& text) {
    // Plain decimal notation only: words such as "Infinity" or "NaN" and hexadecimal are texts.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        // The casts matter for labels with non-ASCII bytes: where char is signed these are
        // negative, and isdigit and isspace are undefined for such values.
        return std::isdigit(static_cast<unsigned char>(c)) || std::isspace(static_cast<unsigned char>(c)) ||
               c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    });
    if (text.empty() || !plain) return false;
    char* end = nullptr;
    // Passing the character test is not enough. "12 " is a number, as only a space follows what
    // strtod read, but "1-2" stops at the minus and stays a text.
    std::strtod(text.c_str(), &end);
    while (end != nullptr && *end != '\0' && std::isspace(static_cast<unsigned char>(*end))) ++end;
    return end != text.c_str() && end != nullptr && *end == '\0';
}

/// The placeholders of a format template, sorted, or nothing when a brace stands alone. "{{" and "}}" are
/// literal braces.
std::optional<std::vector<std::string_view>> Placeholders(std::string_view text) {
    std::vector<std::string_view> found;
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
        // The next brace of either kind has to be a closing one: "{0:0} M {1:0} S" yields "{0:0}"
        // and "{1:0}", while "{0 {1}" yields nothing. The views point into the given text, which
        // must outlive them.
        const std::size_t end = text.find_first_of("{}", i + 1);
        if (end == std::string_view::npos || text[end] != '}') return std::nullopt;
        found.push_back(text.substr(i, end - i + 1));
        i = end;
    }
    // Sorting lets a translation change the word order: "{1} / {0}" matches "{0} / {1}". Repeats
    // still count, so a placeholder used twice must appear twice in both.
    std::sort(found.begin(), found.end());
    return found;
}

/// A translation is usable when the texts formatted into it find the same places as in the English one.
bool SamePlaceholders(std::string_view original, std::string_view translation) {
    const auto expected = Placeholders(original);
    const auto actual = Placeholders(translation);
    if (!expected) return true;  // the English text is no template; nothing formats it
    // A translation with a lone brace has no list and is refused, even if the English text has no
    // placeholders at all.
    return actual && *actual == *expected;
}

/// Texts as first mapped, by the text they came from: a text asked for again in play (a landing's rising
/// text) costs no case mapping and no allocation. Entries are never dropped, so that an answer handed out
/// stays valid; the texts asked for are the game's own, a bounded set.
class TextMemo {
public:
    // `map` runs only the first time a text is asked for, so one memo must always be used with the
    // same mapping. That is why each mapping below has a memo of its own.
    template <typename Map>
    const std::string& Get(std::string_view text, Map map) {
        if (auto known = _known.find(text); known != _known.end()) return known->second;
        // An unordered_map does not move its elements when it grows, so references returned
        // earlier stay valid.
        return _known.emplace(std::string(text), map(text)).first->second;
    }

private:
    // Together with std::equal_to<>, is_transparent lets find take a string_view, so a known text
    // is found without building a std::string.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> _known;
};

const std::string& Key(std::string_view original) {
    static TextMemo keys;
    return keys.Get(original, StringLocalizator::Key);
}

// Copies the text into a memo because Localize returns a reference, and the caller's view may be
// of a string that is soon gone.
const std::string& Unchanged(std::string_view text) {
    static TextMemo texts;
    return texts.Get(text, [](std::string_view same) { return std::string(same); });
}

const std::string& Cased(std::string_view text, bool uppercase, Local::Language lang) {
    if (!uppercase) return Unchanged(text);
    // Upper-casing depends on the language's tag, so each language keeps its own answers. `lang`
    // indexes the array and must be a value of the enum.
    static std::array<TextMemo, kLanguageCount> upper;
    return upper[static_cast<std::size_t>(lang)].Get(
        text, [lang](std::string_view same) { return engine::ToUpper(same, Local::Tag(lang)); });
}

// Some device languages outside the eleven go to a related one, Dutch to German and Ukrainian to
// Russian, and the others to English. Chinese with no script named counts as traditional.
Local::Language FromDevice(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    using L = Local::Language;
    switch (language) {
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseTraditional:
            return L::zhHant;
        case SystemLanguage::ChineseSimplified:
            return L::zhHans;
        case SystemLanguage::German:
        case SystemLanguage::Dutch:
            return L::de;
        case SystemLanguage::French:
            return L::fr;
        case SystemLanguage::Italian:
            return L::it;
        case SystemLanguage::Japanese:
            return L::ja;
        case SystemLanguage::Korean:
            return L::ko;
        case SystemLanguage::Portuguese:
            return L::pt;
        case SystemLanguage::Russian:
        case SystemLanguage::Ukrainian:
            return L::ru;
        case SystemLanguage::Spanish:
            return L::es;
        default:
            return L::en;
    }
}

void HideCoversInEnglish() {
    if (Local::currentLang != Local::Language::en) return;
    for (const auto& cover : Local::allTextCovers) {
        if (cover) cover->object().SetActive(false);
    }
}

void CollectCovers() {
    Local::allTextCovers.clear();
    for (LocalizedText* cover : engine::FindObjectsOfType<LocalizedText>())
        Local::allTextCovers.emplace_back(cover);
}

}  // namespace

void Local::StringBinding::Translate(Language /*lang*/) {
    if (!text || text->text() != shown) return;
    // The lookup starts from the English original, as the text now on the label may already be a
    // translation. Recording the result in `shown` lets the next switch recognise the label as
    // untouched.
    shown = Localize(original);
    text->text(shown);
}

void Local::Init() {
    (void)kResetAtShutdown;
    allTexts.clear();
    for (engine::Text* label : engine::FindObjectsOfType<engine::Text>()) {
        // An empty label has nothing to translate: the code that fills it later translates what it writes.
        if (label->text().empty() || IsNumber(label->text())) continue;
        // `shown` starts equal to the label's text, or the first Translate would take the label
        // for one rewritten by other code.
        allTexts.push_back({label, label->text(), label->text()});
    }
    CollectCovers();
    main = this;
    // A table already assigned is kept, so running Init again does not parse the document twice.
    // Without jsonData the table gets no entries and lookups fall back to the English text.
    if (local == nullptr) {
        LocalizationJSON document;
        if (jsonData != nullptr) engine::json::FromText(jsonData->text, document, "the string table");
        _fromJson = std::make_unique<StringLocalizator>();
        _fromJson->list = std::move(document.list);
        // Lookups go through the dictionary, so it is built only after the list has reached its
        // final place.
        _fromJson->UpdateDictionary();
        local = _fromJson.get();
    }
    if (debug) {
        currentLang = debugLang;
    } else {
        currentLang = GetSystemLanguage();
        // These two settings win whatever the device reports, even when it is not set to Chinese.
        if (uiLanguage == "ChineseSimplified") currentLang = Language::zhHans;
        if (uiLanguage == "ChineseTraditional") currentLang = Language::zhHant;
    }
    engine::Font::SetFallbackLanguage(Tag(currentLang));
    HideCoversInEnglish();
}

void Local::LocalizeAll() {
    // A disabled component makes Localize return the originals, so going on here would put the
    // English texts back on the labels.
    if (!main || !main->enabled()) return;
    for (StringBinding& binding : allTexts) binding.Translate(currentLang);
}

const std::string& Local::Localize(std::string_view original) {
    return Localize(original, currentLang, true);
}

const std::string& Local::Localize(std::string_view original, bool uppercase) {
    return Localize(original, currentLang, uppercase);
}

const std::string& Local::Localize(std::string_view original, Language lang, bool uppercase) {
    Local* service = main.get();
    if (service == nullptr || !service->enabled() || service->local == nullptr) return Unchanged(original);
    const std::string& key = Key(original);
    // English needs no table, so a text missing from it brings no warning until another language
    // is used.
    if (lang == Language::en) return Cased(original, uppercase, lang);
    const auto& dict = service->local->dict();
    const auto found = dict.find(key);
    if (found != dict.end()) {
        const LocalizedString& entry = *found->second;
        const auto translation = std::find_if(entry.translations.begin(), entry.translations.end(),
                                              [&](const Translation& t) { return t.lang == Code(lang); });
        if (translation != entry.translations.end()) {
            // The comparison uses the entry's own English text, not the one asked for, which only
            // has to share its key.
            if (SamePlaceholders(entry.original, translation->text))
                return Cased(translation->text, uppercase, lang);
            // This warning is logged outside debug mode too, unlike the two for missing texts.
            engine::Log::Warning(
                "String \"{}\" has a {} translation whose placeholders differ; the English text is used.",
                entry.original, Code(lang));
        } else if (service->debug) {
            engine::Log::Warning(
                "String \"{0}\" does not have translation for language: {1}. Check localizator.",
                entry.original, Code(lang));
        }
    } else if (service->debug) {
        engine::Log::Warning("String \"{0}\" is not specified. Check localizator.", key);
    }
    // Every miss ends here, with the English text upper-cased, if asked, under the rules of the
    // requested language.
    return Cased(original, uppercase, lang);
}

Local::Language Local::GetSystemLanguage() const {
    // In debug mode the answer follows currentLang, so callers agree with the language Init forced
    // or SwitchLang chose.
    if (debug) return currentLang;
    return FromDevice(engine::Services::application().language());
}

void Local::SwitchLang() {
    // The remainder wraps the last language to the first: Italian is 10, and 11 % 11 gives 0,
    // English.
    currentLang = static_cast<Language>((static_cast<int>(currentLang) + 1) % kLanguageCount);
    // Chinese and Japanese share characters that are drawn differently, so the glyph fallback has
    // to follow the language before the labels are rewritten.
    engine::Font::SetFallbackLanguage(Tag(currentLang));
    LocalizeAll();
}

// Only the covers are gathered again; the label bindings stay as Init made them.
void Local::Refresh() {
    CollectCovers();
    HideCoversInEnglish();
}

std::string Local::LocalizedTime(int seconds) {
    const bool english = currentLang == Language::en;
    const bool russian = currentLang == Language::ru;
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds: "1 H 2 M 5 S" in English and "1 : 2
    // : 5" where there are no unit letters. A negative value takes the first branch below and is
    // shown as it is.
    const int s = seconds % 60;
    const int minutes = seconds / 60 % 60;
    if (seconds < 60) return engine::Format(english ? "{0} S" : russian ? "{0} СЕК" : "{0}", seconds);
    if (seconds < 3600) {
        return engine::Format(english   ? "{0:0} M {1:0} S"
                              : russian ? "{0:0} MИН {1:0} СЕК"
                                        : "{0:0} : {1:0}",
                              minutes, s);
    }
    return engine::Format(english   ? "{0:0} H {1:0} M {2:0} S"
                          : russian ? "{0:0} ЧAС {1:0} MИН {2:0} СЕК"
                                    : "{0:0} : {1:0} : {2:0}",
                          seconds / 3600, minutes, s);
}

std::string_view Local::Code(Language lang) {
    // The cast turns a negative value into a very large one, so the single comparison catches both
    // ends and answers with English.
    const auto at = static_cast<std::size_t>(lang);
    return at < kCodes.size() ? kCodes[at] : kCodes[0];
}

std::string_view Local::Tag(Language lang) {
    const auto at = static_cast<std::size_t>(lang);
    return at < kTags.size() ? kTags[at] : kTags[0];
}

void Local::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::L)) SwitchLang();
}

}  // namespace velmora
