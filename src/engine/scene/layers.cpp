/*
 * Keeps one process-wide table of 32 names, indexed by layer number, and searches it to turn names
 * into numbers and masks.
 */
#include "engine/scene/layers.h"

#include <array>

namespace engine {

namespace {

std::array<std::string, 32>& names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> initial;
        initial[0] = "Default";
        initial[1] = "TransparentFX";
        initial[2] = "Ignore Raycast";
        initial[4] = "Water";
        initial[5] = "UI";
        return initial;
    }();
    return n;
}

}  // namespace

void LayerMask::SetName(int layer, std::string name) {
    // The number wraps into 0..31: layer 33 renames layer 1.
    names()[static_cast<std::size_t>(layer & 31)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    for (int i = 0; i < 32; ++i) {
        // Unnamed layers hold an empty string, which an empty name would otherwise match.
        if (!name.empty() && names()[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    LayerMask mask;
    for (std::string_view name : layerNames) {
        int layer = NameToLayer(name);
        // Unknown names are skipped; "Default" and "UI" give 1 | 32 = 33.
        if (layer >= 0) mask.value |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
