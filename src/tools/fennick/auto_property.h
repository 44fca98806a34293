#pragma once
// An auto-property: `public int Count { get; private set; }`.

#include <string>
#include <utility>

#include "tools/fennick/member.h"

namespace Fennick {

class AutoProperty : public Member {
public:
    std::string setterProtection;

    AutoProperty(std::string type = "", std::string name = "", std::string protectionLevel = "",
                 std::string setterProtection = "", std::string prefix = "",
                 std::string region = "Properties");

    template <typename... Text>
    AutoProperty& AddAttributes(Text&&... texts) {
        (attributes.emplace_back(std::forward<Text>(texts)), ...);
        return *this;
    }

    /// The setter's protection followed by a space, or empty.
    std::string GetSetter() const { return WithSpace(setterProtection); }

    using Member::ToString;
    std::string ToString(int indentLevel) const override;
};

}  // namespace Fennick
