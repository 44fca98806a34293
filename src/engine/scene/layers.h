#pragma once
// The 32 layers of objects, by number and by name. 0 is "Default" and 5 is "UI"; the game names the rest.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    std::uint32_t value = 0;

    constexpr bool Contains(int layer) const { return (value >> (layer & 31)) & 1u; }
    static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }

    static void SetName(int layer, std::string name);
    /// -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
