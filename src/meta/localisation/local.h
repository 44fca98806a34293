#pragma once
// Localisation into the game's eleven languages.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "meta/localisation/string_localizator.h"

namespace velmora {

class LocalizedText;

/// Every player-facing text is English in the scene and the code and is translated at run time into the
/// language chosen from the device at start-up. Localize answers in upper case under the device's rules
/// (or the English text, upper-cased, without a translation). Init binds every text label present and not
/// a number to its English text; the L key cycles the language. A translation whose placeholders differ
/// from its English text's is not used, so that formatting it cannot fail.
class Local : public engine::Component {
public:
    enum class Language { en, es, fr, ru, zhHans, zhHant, ko, ja, pt, de, it };

    /// A label of the scene and its English text as found at start-up.
    struct StringBinding {
        engine::Ref<engine::Text> text;
        std::string original;
        std::string shown;  ///< what the last translation put there

        /// In the current language; `lang` is unused. A label whose code has written it since the last
        /// translation is that code's to translate, and is left as it is.
        void Translate(Language lang);
    };

    engine::TextAsset* jsonData = nullptr;  ///< the table document
    StringLocalizator* local = nullptr;     ///< may be empty; Init then makes one from jsonData
    bool debug = false;
    Language debugLang = Language::en;
    /// The interface package's language setting, read once by Init: "ChineseSimplified" and
    /// "ChineseTraditional" choose that script over the device's.
    std::string uiLanguage;

    static inline engine::Ref<Local> main;  ///< the one that ran Init
    static inline Language currentLang = Language::en;
    static inline std::vector<StringBinding> allTexts;
    static inline std::vector<engine::Ref<LocalizedText>> allTextCovers;

    void Init();
    static void LocalizeAll();
    // The answers stay valid for the whole run: each text is mapped once and kept.
    static const std::string& Localize(std::string_view original);
    static const std::string& Localize(std::string_view original, bool uppercase);
    /// `original` unchanged before Init or while the component is disabled.
    static const std::string& Localize(std::string_view original, Language lang, bool uppercase);
    Language GetSystemLanguage() const;
    static void SwitchLang();
    static void Refresh();                          ///< collects the covers again and hides them in English
    static std::string LocalizedTime(int seconds);  ///< nothing calls it
    static std::string_view Code(Language lang);
    /// The language tag for letter case and the glyph fallback: "en", "zh-Hans", "zh-Hant", ...
    static std::string_view Tag(Language lang);

    void Update() override;  ///< the L key

private:
    std::unique_ptr<StringLocalizator> _fromJson;  ///< the table Init made, when `local` was empty
};

}  // namespace velmora
