#include "core/flight/spawn_points.h"

#include <algorithm>

#include "core/game_time.h"
#include "engine/base/random.h"

namespace velmora {

std::optional<engine::Vector3> SpawnPoints::PickNext() {
    if (Sides.empty()) return std::nullopt;
    // The first side among those used longest ago.
    auto side = std::min_element(Sides.begin(), Sides.end(), [](const Side& a, const Side& b) {
        return a.LastSpawnTime < b.LastSpawnTime;
    });
    if (side->SpawnPoints.empty()) return std::nullopt;

    const float now = Now();
    std::vector<Point*> order;
    for (Point& point : side->SpawnPoints) order.push_back(&point);
    std::stable_sort(order.begin(), order.end(), [now](const Point* a, const Point* b) {
        return now - a->LastSpawnTime > now - b->LastSpawnTime;
    });
    const int half = static_cast<int>(order.size()) / 2;
    Point& chosen = *order[half == 0 ? 0 : engine::Random::Range(0, half)];
    chosen.LastSpawnTime = now;
    side->LastSpawnTime = now;
    return chosen.Position;
}

}  // namespace velmora
