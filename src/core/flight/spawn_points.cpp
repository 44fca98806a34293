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
    Reserve();
    std::vector<Point*>& order = _order;
    order.clear();
    for (Point& point : side->SpawnPoints) order.push_back(&point);
    // Longest unused first, ties in their order: a stable insertion sort, which unlike the library's
    // stable sort takes no buffer of its own, over a side's few points.
    const auto earlier = [now](const Point* a, const Point* b) {
        return now - a->LastSpawnTime > now - b->LastSpawnTime;
    };
    for (std::size_t i = 1; i < order.size(); ++i) {
        Point* moving = order[i];
        std::size_t at = i;
        for (; at > 0 && earlier(moving, order[at - 1]); --at) order[at] = order[at - 1];
        order[at] = moving;
    }
    const int half = static_cast<int>(order.size()) / 2;
    Point& chosen = *order[half == 0 ? 0 : engine::Random::Range(0, half)];
    chosen.LastSpawnTime = now;
    side->LastSpawnTime = now;
    return chosen.Position;
}

void SpawnPoints::Reserve() {
    std::size_t most = 0;
    for (const Side& side : Sides) most = std::max(most, side.SpawnPoints.size());
    _order.reserve(most);
}

}  // namespace velmora
