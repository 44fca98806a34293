#pragma once
// A property with bodies over a backing field, written over several lines or on one.

#include <string>
#include <utility>
#include <vector>

#include "tools/fennick/auto_property.h"

namespace Fennick {

class Property : public AutoProperty {
public:
    std::string fieldName;                ///< The field that the getter returns and the setter assigns.
    bool readOnly = false;                ///< Renders no setter.
    std::vector<std::string> setterBody;  ///< Lines before the setter's assignment.
    std::vector<std::string> getterBody;  ///< Lines before the getter's return.

    /// An empty field name becomes "m_" and the name in lower case.
    Property(std::string type = "", std::string name = "", std::string protectionLevel = "",
             std::string fieldName = "", std::string prefix = "", std::string setterProtection = "",
             std::string region = "Properties");

    template <typename... Text>
    Property& AddAttributes(Text&&... texts) {
        (attributes.emplace_back(std::forward<Text>(texts)), ...);
        return *this;
    }
    Property& AddGetterBodyLine(std::string line);
    Property& AddSetterBodyLine(std::string line);
    Property& SetFieldName(std::string value);
    Property& SetReadonly(bool value);
    Property& SetOneLine(bool value);

    bool useOneLine() const { return m_useOneLine; }

    using Member::ToString;
    std::string ToString(int indentLevel) const override;

private:
    bool m_useOneLine = false;
};

}  // namespace Fennick
