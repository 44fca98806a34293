/*
 * Answers 2D overlap queries in two ways. The yes-or-no methods ask physics for a single collider
 * and leave the stored results untouched. The listing methods hand a query to Fill, which copies
 * the colliders found into the object's own array and returns that array by reference. A later
 * listing on the same object overwrites it, so a caller has to finish with one result before
 * asking for the next.
 */
#include "utility/misc/overlap_buffer2d.h"

#include <span>

namespace Gadrin {

namespace {

// Callers pass the number of one layer, while the physics queries take a mask.
engine::LayerMask OnLayer(int layer) {
    return engine::LayerMask::Of(layer);
}

}  // namespace

bool OverlapBuffer2D::IsOverlappingPoint(engine::Vector2 position) const {
    return engine::Physics2D::OverlapPoint(position) != nullptr;
}

bool OverlapBuffer2D::IsOverlappingPoint(engine::Vector2 position, int layer) const {
    return engine::Physics2D::OverlapPoint(position, OnLayer(layer)) != nullptr;
}

bool OverlapBuffer2D::IsOverlappingCircle(engine::Vector2 position, float radius) const {
    return engine::Physics2D::OverlapCircle(position, radius) != nullptr;
}

bool OverlapBuffer2D::IsOverlappingCircle(engine::Vector2 position, float radius, int layer) const {
    return engine::Physics2D::OverlapCircle(position, radius, OnLayer(layer)) != nullptr;
}

template <typename Query>
const OverlapBuffer2D::Colliders& OverlapBuffer2D::Fill(Query query, int& count) {
    // The query writes raw pointers into this local array, whose size caps how many colliders one
    // call can report.
    std::array<engine::Collider2D*, kSize> found{};
    count = query(std::span<engine::Collider2D*>(found));
    // Only the first count entries are replaced; those behind them keep what an earlier query
    // left.
    for (int i = 0; i < count; ++i)
        _colliders[static_cast<std::size_t>(i)] = found[static_cast<std::size_t>(i)];
    return _colliders;
}

const OverlapBuffer2D::Colliders& OverlapBuffer2D::OverlapPoint(engine::Vector2 position, int& count) {
    // Capturing by reference is enough here, because Fill runs the query before it returns.
    return Fill([&](auto out) { return engine::Physics2D::OverlapPointNonAlloc(position, out); }, count);
}

const OverlapBuffer2D::Colliders& OverlapBuffer2D::OverlapPoint(engine::Vector2 position, int layer,
                                                                int& count) {
    return Fill(
        [&](auto out) { return engine::Physics2D::OverlapPointNonAlloc(position, out, OnLayer(layer)); },
        count);
}

const OverlapBuffer2D::Colliders& OverlapBuffer2D::OverlapCircle(engine::Vector2 position, float radius,
                                                                 int& count) {
    return Fill([&](auto out) { return engine::Physics2D::OverlapCircleNonAlloc(position, radius, out); },
                count);
}

const OverlapBuffer2D::Colliders& OverlapBuffer2D::OverlapCircle(engine::Vector2 position, float radius,
                                                                 int layer, int& count) {
    return Fill(
        [&](auto out) {
            return engine::Physics2D::OverlapCircleNonAlloc(position, radius, out, OnLayer(layer));
        },
        count);
}

}  // namespace Gadrin
