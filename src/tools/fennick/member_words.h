#pragma once
// Private to the parsers: how field and auto-property lines are read word by word.

#include <optional>
#include <string>
#include <string_view>

namespace Fennick::detail {

struct MemberWords {
    std::string protection;
    std::string prefix;
    std::string type;
    std::string name;
};

/// The line without its leading whitespace, split at each space: of the first two words, a protection
/// word is the protection and otherwise a prefix word the prefix; the type and the name follow. None
/// when the words run out first.
std::optional<MemberWords> ReadMemberWords(std::string_view line);

}  // namespace Fennick::detail
