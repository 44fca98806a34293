// Letter case through ICU's full case mapping.

#include "engine/base/letter_case.h"

#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

namespace engine {

namespace {

icu::Locale LocaleOf(std::string_view tag) {
    // The root locale, unlike ICU's default one, does not follow the host's settings, so text
    // without a tag maps the same on every machine.
    if (tag.empty()) return icu::Locale::getRoot();
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale =
        icu::Locale::forLanguageTag(icu::StringPiece(tag.data(), static_cast<int32_t>(tag.size())), status);
    // Both checks are needed for the fallback: a failed call reports through status, while a bogus
    // locale is marked in the object itself.
    if (U_FAILURE(status) || locale.isBogus()) return icu::Locale::getRoot();
    return locale;
}

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::string ToUpper(std::string_view text, std::string_view locale) {
    icu::UnicodeString unicode = FromUtf8(text);
    // toUpper changes `unicode` in place and returns it. The locale matters even for plain
    // letters: "i" becomes "I" under "en" but "İ" under "tr".
    return ToUtf8(unicode.toUpper(LocaleOf(locale)));
}

std::string ToLower(std::string_view text, std::string_view locale) {
    icu::UnicodeString unicode = FromUtf8(text);
    return ToUtf8(unicode.toLower(LocaleOf(locale)));
}

}  // namespace engine
