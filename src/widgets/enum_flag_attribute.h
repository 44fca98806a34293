#pragma once
// A marker for settings fields.

#include <string>
#include <utility>

namespace Morvane {

/// Tells a scene tool to edit an enumeration setting as a set of bits; nothing reads it while the game runs.
struct EnumFlagAttribute {
    std::string enumName;

    EnumFlagAttribute() = default;
    explicit EnumFlagAttribute(std::string name) : enumName(std::move(name)) {}
};

}  // namespace Morvane
