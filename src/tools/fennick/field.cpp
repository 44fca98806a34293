/*
 * Builds a field and renders it as one declaration line, with its attribute lines above it.
 */
#include "tools/fennick/field.h"

#include <fmt/format.h>

namespace Fennick {

Field::Field(std::string type, std::string name, std::string protectionLevel, std::string prefix,
             std::string defaultFieldValue, std::string region)
    : Member(std::move(type), std::move(name), std::move(protectionLevel), std::move(region)) {
    // The parameter hides the member of the same name, so this-> is what reaches the member.
    this->prefix = std::move(prefix);
    if (defaultFieldValue.empty()) return;
    // A default of 0 is stored as " = 0", ready to follow the name directly in ToString.
    this->defaultFieldValue = defaultFieldValue.find('=') == std::string::npos
                                  ? fmt::format(" = {0}", defaultFieldValue)
                                  : std::move(defaultFieldValue);
}

std::string Field::ToString(int indentLevel) const {
    return fmt::format("{6}{3}{0}{5}{1} {2}{4};", GetProtectionLevel(), type, GetName(),
                       GetIndentLevel(indentLevel), defaultFieldValue, GetPrefix(),
                       GetAttributes(indentLevel));
}

}  // namespace Fennick
