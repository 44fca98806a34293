#pragma once
// The country around an airport: a patchwork of fields on a tilted grid, hedges and copses between them,
// a river or a pond, and roads, all kept clear of the airport's own ground. The same description always
// gives the same country.

#include <cstdint>
#include <vector>

#include "engine/base/vector2.h"
#include "world/scenery_mesh.h"

namespace velmora::world {

/// A rectangle of ground that the country leaves to the airport.
struct Clearing {
    engine::Vector2 at;
    engine::Vector2 size;
    float yaw = 0;
};

struct Countryside {
    std::uint32_t seed = 1;
    float gridYaw = 0;                   ///< degrees: the direction of the field boundaries
    engine::Vector2 fieldSize{46, 38};   ///< one cell of the grid
    std::vector<engine::Vector2> river;  ///< its centre line; empty for none
    float riverWidth = 12;
    engine::Vector2 pond;  ///< centre of a round pond, when pondRadius is above 0
    float pondRadius = 0;
    std::vector<std::vector<engine::Vector2>> roads;  ///< centre lines
};

/// The ground the country covers: a little more than the view, for the camera's shake.
inline constexpr engine::Vector2 kCountryHalfSize{140, 230};

/// Decks where `line` (a road or a taxiway `width` wide) crosses the country's river.
void Bridges(SceneryMesh& mesh, const Countryside& country, const std::vector<engine::Vector2>& line,
             float width);

void BuildCountryside(SceneryMesh& mesh, const Countryside& country, const std::vector<Clearing>& clear);

}  // namespace velmora::world
