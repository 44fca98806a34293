// Localisation through the real loop: a small scene of labels, the string table as an asset, the device
// language from the recording application service.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/text_asset.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "meta/localisation/local.h"
#include "meta/localisation/locale_background.h"
#include "meta/localisation/localized_text.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

using engine::SystemLanguage;
using L = Local::Language;

// The entries cover the special cases: a second key that equals the first once case and spaces are
// ignored, placeholders with a wrong index or a missing brace, and an entry without translations.
constexpr const char* kTable = R"({"list": [
  {"original": "Level Completed", "translations": [
     {"text": "Level Completed", "lang": "en"},
     {"text": "Level geschafft", "lang": "de"},
     {"text": "Уровень пройден", "lang": "ru"},
     {"text": "レベルクリア", "lang": "ja"}]},
  {"original": "level completed", "translations": [{"text": "SHADOWED", "lang": "de"}]},
  {"original": "{0} MORE VIDEOS TO UNLOCK", "translations": [
     {"text": "NOCH {0} VIDEOS", "lang": "de"},
     {"text": "ENCORE {1} VIDÉOS", "lang": "fr"},
     {"text": "ANCORA {0 VIDEO", "lang": "it"},
     {"text": "EŞİT {0} VÍDEOS", "lang": "pt"}]},
  {"original": "Having fun?", "translations": [{"text": "Spaß gehabt?", "lang": "de"}]},
  {"original": "straße", "translations": []}
]})";

/// Labels in a scene with the localisation service; the test chooses the device language before boot.
class Localisation : public ::testing::Test {
protected:
    // Declared before the harness and so destroyed after it, since the harness uses a module made
    // from it.
    testing::FakeServices services;
    std::unique_ptr<testing::Harness> game;
    engine::Ref<Local> local;
    engine::Ref<engine::Text> title, counter, decimal, hiddenLabel;
    engine::Ref<engine::SceneObject> cover;

    // Boots the scene but does not start localisation; Start does that, so a test can look at the
    // state in between.
    void Boot(SystemLanguage language, bool debug = false, L debugLang = L::en, std::string uiLanguage = {}) {
        game.reset(new testing::Harness(
            [=, this](engine::Scene& scene) {
                // Has to be registered before the service loads it by name further down.
                engine::Assets::Add("strings", std::make_unique<engine::TextAsset>(kTable));
                // Odd case and spacing on purpose: the lookup has to ignore both and still find
                // "Level Completed".
                title = Label(scene, "Title", "  level   COMPLETED ");
                // This label and the next hold only numbers, which must stay out of the bound
                // texts.
                counter = Label(scene, "Counter", "0000");
                decimal = Label(scene, "Decimal", "3.5");
                hiddenLabel = Label(scene, "Hidden", "Level Completed");
                // Its text is in the table, so only its being inactive keeps it from being bound.
                hiddenLabel->object().SetActive(false);
                cover = &scene.CreateObject("Cover");
                // An object that is shown for other languages and hidden for English.
                cover->Add<LocalizedText>();
                auto& manager = scene.CreateObject("Local");
                local = manager.Add<Local>();
                local->jsonData = engine::Assets::Load<engine::TextAsset>("strings");
                local->debug = debug;
                local->debugLang = debugLang;
                local->uiLanguage = uiLanguage;
            },
            {[] { return std::make_unique<engine::InputModule>(); }, services.Module()}));
        // Set before the first frame and before Init, which picks the language from it.
        services.application->languageValue = language;
        game->Step();
    }

    // The scene owns the label; the caller only gets a reference to it.
    static engine::Ref<engine::Text> Label(engine::Scene& scene, const char* name, const char* text) {
        auto& object = scene.CreateObjectWith<engine::RectTransform>(name);
        auto& label = object.Add<engine::Text>();
        label.text(text);
        return &label;
    }

    // The order matters: Init chooses the language and makes the table usable, and LocalizeAll
    // then rewrites the labels.
    void Start() {
        local->Init();
        Local::LocalizeAll();
    }
};

TEST_F(Localisation, BeforeInitTextsPassUnchanged) {
    // Start is left out on purpose. The text comes back without even being upper-cased.
    Boot(SystemLanguage::German);
    EXPECT_EQ(Local::Localize("level completed"), "level completed");
}

TEST_F(Localisation, DeviceLanguageChoosesTheTranslationInUpperCase) {
    struct Case {
        SystemLanguage device;
        L expected;
        const char* title;
    };
    // Some device languages share a translation: Dutch gets German and Ukrainian gets Russian.
    // Those without one of their own, such as Other and Unknown, get English.
    const Case cases[] = {
        {SystemLanguage::German, L::de, "LEVEL GESCHAFFT"},
        {SystemLanguage::Dutch, L::de, "LEVEL GESCHAFFT"},
        {SystemLanguage::Russian, L::ru, "УРОВЕНЬ ПРОЙДЕН"},
        {SystemLanguage::Ukrainian, L::ru, "УРОВЕНЬ ПРОЙДЕН"},
        {SystemLanguage::Japanese, L::ja, "レベルクリア"},
        {SystemLanguage::English, L::en, "LEVEL COMPLETED"},
        {SystemLanguage::Other, L::en, "LEVEL COMPLETED"},
        {SystemLanguage::Unknown, L::en, "LEVEL COMPLETED"},
        {SystemLanguage::French, L::fr, "  LEVEL   COMPLETED "},  // no French entry: its own text
        {SystemLanguage::Chinese, L::zhHant, "  LEVEL   COMPLETED "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        Boot(c.device);
        Start();
        EXPECT_EQ(Local::currentLang, c.expected);
        // In English a label keeps its own wording and spacing and is only upper-cased, so the
        // expected text comes from the label and not from the table.
        EXPECT_EQ(title->text(), c.expected == L::en ? "  LEVEL   COMPLETED " : c.title);
        EXPECT_EQ(counter->text(), "0000");
        EXPECT_EQ(decimal->text(), "3.5");
        EXPECT_EQ(Local::allTexts.size(), 1u);  // the number labels and the inactive one are not bound
        EXPECT_EQ(cover->activeSelf(), c.expected != L::en);
        // Ends this run before the next Boot, which would otherwise build its harness while this
        // one still lives.
        game.reset();
    }
}

TEST_F(Localisation, UpperCasingFollowsTheLanguageAndCanBeLeftOut) {
    Boot(SystemLanguage::German);
    Start();
    // The entry has no translations, so the original is upper-cased. The sharp s has no single
    // capital in the usual mapping and becomes SS, which makes the text longer.
    EXPECT_EQ(Local::Localize("straße"), "STRASSE");
    EXPECT_EQ(Local::Localize("Having fun?"), "SPASS GEHABT?");
    // The rate-us message is translated but keeps the table's letter case.
    EXPECT_EQ(Local::Localize("Having fun?", false), "Spaß gehabt?");
    // A text without an entry passes through, and with upper-casing off it stays exactly as given.
    EXPECT_EQ(Local::Localize("Not in the table", false), "Not in the table");
    // The language given in the call wins over the current one, German; for English that means the
    // original text.
    EXPECT_EQ(Local::Localize("Having fun?", L::en, false), "Having fun?");
}

TEST_F(Localisation, ABrokenPlaceholderFallsBackToTheEnglishText) {
    Boot(SystemLanguage::German);
    Start();
    testing::LogCapture log;
    EXPECT_EQ(Local::Localize("{0} MORE VIDEOS TO UNLOCK"), "NOCH {0} VIDEOS");
    // The French text asks for {1} where the original has only {0}, and the Italian one never
    // closes its brace. Both give way to the original, so formatting the result later cannot fail
    // on them.
    EXPECT_EQ(Local::Localize("{0} MORE VIDEOS TO UNLOCK", L::fr, true), "{0} MORE VIDEOS TO UNLOCK");
    EXPECT_EQ(Local::Localize("{0} MORE VIDEOS TO UNLOCK", L::it, true), "{0} MORE VIDEOS TO UNLOCK");
    // This placeholder is sound, so the translation stands, and its accented capitals come through
    // upper-casing unchanged.
    EXPECT_EQ(Local::Localize("{0} MORE VIDEOS TO UNLOCK", L::pt, true), "EŞİT {0} VÍDEOS");
}

TEST_F(Localisation, DebugLanguageAndInterfaceSettingOverrideTheDevice) {
    // The device says German, so Russian can only come from the debug setting.
    Boot(SystemLanguage::German, true, L::ru);
    Start();
    EXPECT_EQ(Local::currentLang, L::ru);
    game.reset();
    // Chinese alone would give zhHant, as the device table shows; zhHans proves that the interface
    // setting was used.
    Boot(SystemLanguage::Chinese, false, L::en, "ChineseSimplified");
    Start();
    EXPECT_EQ(Local::currentLang, L::zhHans);
}

TEST_F(Localisation, DebugWarnsOfMissingEntries) {
    Boot(SystemLanguage::English, true, L::de);
    Start();
    // Capturing begins after Start, so warnings about the scene's own labels are not in the log.
    testing::LogCapture log;
    // The warning names the normalised key, without spaces and in lower case, while the returned
    // text keeps its two spaces.
    EXPECT_EQ(Local::Localize("Nowhere  to be found"), "NOWHERE  TO BE FOUND");
    // Here the entry exists but has no German text, which gives a different warning from a missing
    // entry.
    EXPECT_EQ(Local::Localize("straße"), "STRASSE");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "String \"nowheretobefound\" is not specified. Check localizator."));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "String \"straße\" does not have translation for language: de. Check localizator."));
}

TEST_F(Localisation, TheLKeyCyclesTheLanguagesAndRetranslates) {
    Boot(SystemLanguage::Italian);
    Start();
    EXPECT_EQ(Local::currentLang, L::it);
    // Held for one frame and released in the next, the key must move the language on by one step
    // only.
    engine::Input::FeedKey(engine::KeyCode::L, true);
    game->Step();
    engine::Input::FeedKey(engine::KeyCode::L, false);
    game->Step();
    // From Italian the cycle goes on to English; three more steps from there lead to Russian.
    EXPECT_EQ(Local::currentLang, L::en);
    EXPECT_EQ(title->text(), "  LEVEL   COMPLETED ");
    Local::SwitchLang();
    Local::SwitchLang();
    Local::SwitchLang();
    EXPECT_EQ(Local::currentLang, L::ru);
    EXPECT_EQ(title->text(), "УРОВЕНЬ ПРОЙДЕН");
    EXPECT_TRUE(cover->activeSelf());  // the covers are not switched again
}

TEST_F(Localisation, ADisabledServiceLeavesTextsAlone) {
    Boot(SystemLanguage::German);
    Start();
    // With the service disabled, Localize returns its argument as it is, and LocalizeAll leaves
    // the labels untouched.
    local->enabled(false);
    EXPECT_EQ(Local::Localize("Having fun?"), "Having fun?");
    title->text("changed");
    Local::LocalizeAll();
    EXPECT_EQ(title->text(), "changed");
}

TEST_F(Localisation, RefreshCollectsCoversMadeLater) {
    Boot(SystemLanguage::English);
    Start();
    // Made after Start, so the cover was not there when the others were collected. A frame alone
    // leaves it visible; only Refresh finds it and hides it for English.
    auto& late = game->scene().CreateObject("LateCover");
    late.Add<LocalizedText>();
    game->Step();
    EXPECT_TRUE(late.activeSelf());
    Local::Refresh();
    EXPECT_FALSE(late.activeSelf());
}

TEST_F(Localisation, LocaleSwitchesPicturesAndObjects) {
    for (SystemLanguage device : {SystemLanguage::English, SystemLanguage::Korean}) {
        engine::Ref<engine::Image> background, selection;
        engine::Ref<engine::SceneObject> child;
        // These live on the stack of one pass and are only pointed at by the components in the
        // scene.
        engine::Sprite defaultBg, localeBg;
        Boot(device);
        Start();
        auto& scene = game->scene();
        auto& bgObject = scene.CreateObjectWith<engine::RectTransform>("Background");
        background = &bgObject.Add<engine::Image>();
        auto& bg = bgObject.Add<LocaleBackground>();
        bg.defaultBg = &defaultBg;
        bg.localeBg = &localeBg;
        auto& selObject = scene.CreateObjectWith<engine::RectTransform>("Selection");
        selection = &selObject.Add<engine::Image>();
        child = &scene.CreateObjectWith<engine::RectTransform>("Child", &selObject.transform());
        selObject.Add<LangSelection>();
        // The components are created after the language is known and take their look from it in
        // this first frame.
        game->Step();
        const bool english = device == SystemLanguage::English;
        // English shows the default picture and the selection image. Korean shows the locale
        // picture and, in place of the image, the child object.
        EXPECT_EQ(background->sprite(), english ? &defaultBg : &localeBg);
        EXPECT_EQ(selection->enabled(), english);
        EXPECT_EQ(child->activeSelf(), !english);
        // The scene has to go before the sprites leave scope, or its components would be left with
        // dangling pointers.
        game.reset();
    }
}

TEST(LocalisationTable, NormalisedKeysShareAnEntry) {
    // Spaces, tabs and line breaks are dropped, also inside the text, and letters become lower
    // case.
    EXPECT_EQ(StringLocalizator::Key("  Level \t COMPLETED\n"), "levelcompleted");
    StringLocalizator table;
    // Both originals normalise to "levelcompleted". The first one listed keeps the key, so the
    // order of the table decides.
    table.list = {{"LEVEL COMPLETED", {{"first", "de"}}, false},
                  {"level completed", {{"second", "de"}}, false}};
    ASSERT_EQ(table.dict().size(), 1u);
    EXPECT_EQ(table.dict().at("levelcompleted")->translations[0].text, "first");
}

TEST(LocalisationTable, LocalizedTimeInEnglishRussianAndOthers) {
    // The time format depends only on the static language, so these checks need neither a scene
    // nor Init.
    Local::currentLang = L::en;
    EXPECT_EQ(Local::LocalizedTime(42), "42 S");
    EXPECT_EQ(Local::LocalizedTime(125), "2 M 5 S");
    // 3725 seconds are 3600 + 2 * 60 + 5. Larger units that would be zero are left out, as in 42
    // S.
    EXPECT_EQ(Local::LocalizedTime(3725), "1 H 2 M 5 S");
    Local::currentLang = L::ru;
    EXPECT_EQ(Local::LocalizedTime(42), "42 СЕК");
    EXPECT_EQ(Local::LocalizedTime(3725), "1 ЧAС 2 MИН 5 СЕК");
    Local::currentLang = L::ja;
    // Other languages get plain numbers with colons and no leading zeros: 125 is 2 : 5.
    EXPECT_EQ(Local::LocalizedTime(125), "2 : 5");
    // The language is static and would carry over into later tests, so it is put back to English.
    Local::currentLang = L::en;
}

}  // namespace
}  // namespace velmora
