#pragma once
// The string table: English source texts and their translations.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/assets.h"

namespace velmora {

struct Translation {
    std::string text;
    std::string lang;  ///< a language code; "en" and unknown codes are never used

    template <class V>
    void Fields(V& v) {
        v("text", text);
        v("lang", lang);
    }
};

struct LocalizedString {
    std::string original;  ///< the English source text
    std::vector<Translation> translations;
    bool showTranslations = false;  ///< an editing aid; nothing reads it

    void SetDefaults() {}  ///< does nothing

    template <class V>
    void Fields(V& v) {
        v("original", original);
        v("translations", translations);
        v("showTranslations", showTranslations);
    }
};

/// The table document.
struct LocalizationJSON {
    std::vector<LocalizedString> list;

    LocalizationJSON() = default;
    explicit LocalizationJSON(std::vector<LocalizedString> entries) : list(std::move(entries)) {}

    template <class V>
    void Fields(V& v) {
        v("list", list);
    }
};

/// The entries, found by the normalised key of their English text: lower case, white space removed.
class StringLocalizator : public engine::Asset {
public:
    std::vector<LocalizedString> list;

    /// The map, built from `list` at first use; of two entries with one key the first wins.
    const std::map<std::string, const LocalizedString*, std::less<>>& dict();
    void UpdateDictionary();
    static std::string Key(std::string_view original);

private:
    std::optional<std::map<std::string, const LocalizedString*, std::less<>>> _dict;
};

}  // namespace velmora
