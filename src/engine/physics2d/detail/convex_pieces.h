#pragma once
// Cutting a polygon's outline into the convex pieces a physics shape can be made of.

#include <span>
#include <string>
#include <vector>

#include "engine/base/vector2.h"

namespace engine::detail {

/// Why the outline cannot be a polygon's, or empty when it can: fewer than 3 distinct points, no area, or
/// edges that cross.
std::string OutlineProblem(std::span<const Vector2> outline);

/// Convex pieces that cover a usable outline, each counter-clockwise with 3 to `maxVertices` points: the
/// outline itself when it is convex and small enough, otherwise its triangles merged while they stay convex.
std::vector<std::vector<Vector2>> ConvexPieces(std::span<const Vector2> outline, int maxVertices);

}  // namespace engine::detail
