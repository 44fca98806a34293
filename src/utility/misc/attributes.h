#pragma once
// Markers for fields, for tools that show a component's data: an enumeration edited as a set of flags, and a
// field shown but not edited. Nothing reads them while the game runs.

#include <string>
#include <utility>

namespace Gadrin {

struct EnumFlagAttribute {
    std::string enumName;

    EnumFlagAttribute() = default;
    explicit EnumFlagAttribute(std::string name) : enumName(std::move(name)) {}
};

struct ReadOnlyAttribute {};

}  // namespace Gadrin
