/*
 * Renders an auto-property as one line of source text from the parts stored in its base and its
 * setter protection.
 */
#include "tools/fennick/auto_property.h"

#include <fmt/format.h>

namespace Fennick {

AutoProperty::AutoProperty(std::string type, std::string name, std::string protectionLevel,
                           std::string setterProtection, std::string prefix, std::string region)
    : Member(std::move(type), std::move(name), std::move(protectionLevel), std::move(region)),
      setterProtection(std::move(setterProtection)) {
    // The field belongs to Member, so the initialiser list cannot set it; `this->` tells it from
    // the parameter.
    this->prefix = std::move(prefix);
}

std::string AutoProperty::ToString(int indentLevel) const {
    // The placeholders are numbered out of order: attributes (6) and indent (4) come first, and
    // doubled braces print as single ones.
    return fmt::format("{6}{4}{0}{5}{1} {2} {{ get; {3}set; }}", GetProtectionLevel(), type, GetName(),
                       GetSetter(), GetIndentLevel(indentLevel), GetPrefix(), GetAttributes(indentLevel));
}

}  // namespace Fennick
