#pragma once
// Revisions of what the renderer keeps copies of (meshes, textures): a new one at every change, and none
// given twice in the process, so that something made where a freed one lay is never taken for it.

#include <cstdint>

namespace engine::detail {

std::uint32_t NextRevision();

}  // namespace engine::detail
