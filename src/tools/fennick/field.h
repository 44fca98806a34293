#pragma once
// A field: `private int m_count = 0;`.

#include <string>
#include <utility>

#include "tools/fennick/member.h"

namespace Fennick {

class Field : public Member {
public:
    /// Stored with its " = " (added unless it already holds an "="), or empty for none.
    std::string defaultFieldValue;

    Field(std::string type = "", std::string name = "", std::string protectionLevel = "",
          std::string prefix = "", std::string defaultFieldValue = "", std::string region = "Fields");

    template <typename... Text>
    Field& AddAttributes(Text&&... texts) {
        (attributes.emplace_back(std::forward<Text>(texts)), ...);
        return *this;
    }

    using Member::ToString;
    std::string ToString(int indentLevel) const override;
};

}  // namespace Fennick
