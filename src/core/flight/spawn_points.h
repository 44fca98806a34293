#pragma once
// Where rescuable aircraft appear: points outside the view on its right, left and top sides.

#include <optional>
#include <vector>

#include "engine/base/vector3.h"

namespace velmora {

/// The spawn points grouped by side, picked least recently used: the sides take turns, and on a side one
/// of the least recently used half of its points is drawn.
struct SpawnPoints {
    struct Point {
        engine::Vector3 Position;
        float LastSpawnTime = -100;

        explicit Point(engine::Vector3 position) : Position(position) {}
    };
    struct Side {
        float LastSpawnTime = -100;
        std::vector<Point> SpawnPoints;
    };

    std::vector<Side> Sides;  ///< right, left, top

    /// Marks the point and its side used now; empty when no side has a point.
    std::optional<engine::Vector3> PickNext();
    /// Takes the room PickNext orders the largest side in, so that spawns allocate nothing.
    void Reserve();

private:
    std::vector<Point*> _order;  ///< the picked side's points by their last use; kept between picks
};

}  // namespace velmora
