#pragma once
// The generator of looks: particle scatter and camera shake. It is apart from the game's own generator so
// that effects never change what the game draws from its seed. Reseeded at every boot.

#include <cstdint>

namespace engine::detail {

/// Uniform in [min, max].
float VisualRange(float min, float max);
void ReseedVisualRandom(std::uint32_t seed);

}  // namespace engine::detail
