/*
 * Computes 2D products and point-to-line distances from coordinates, and forwards the overlap
 * queries to one buffer. LineToPointDistance2D builds on the two products before it. The queries
 * share the buffer, so a later one can overwrite what an earlier one found.
 */
#include "game_utility/collider_utility.h"
#include "utility/misc/loop_hooks.h"

#include <cmath>

namespace velmora::ColliderUtility {

namespace {

Gadrin::OverlapBuffer2D m_collidersArray;

// The buffer lives for the process; what it points at does not outlive a boot.
const Gadrin::LoopHooks kHooks({.atShutdown = [] { m_collidersArray = {}; }});

}  // namespace

// With y up, positive when A, B, C turn counter-clockwise and zero when they are in line: (0,0),
// (4,0), (2,3) give 4 × 3 - 0 × 2 = 12.
float Cross2(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float CrossProduct(engine::Vector2 pointA, engine::Vector2 pointB, engine::Vector2 pointC) {
    const engine::Vector2 ab = pointB - pointA, ac = pointC - pointA;
    return ab.x * ac.y - ab.y * ac.x;
}

// The second difference starts at B, not A, so a positive result means C lies beyond the B end.
float DotProduct(engine::Vector2 pointA, engine::Vector2 pointB, engine::Vector2 pointC) {
    const engine::Vector2 ab = pointB - pointA, bc = pointC - pointB;
    return ab.x * bc.x + ab.y * bc.y;
}

float LineToPointDistance2D(engine::Vector2 pointA, engine::Vector2 pointB, engine::Vector2 pointC,
                            bool isSegment) {
    const float c = CrossProduct(pointA, pointB, pointC);
    // Beyond an end, that end is the nearest point; swapping A and B tests the A end. For A (0,0),
    // B (4,0), C (7,4) the first product is 12, so the distance is 5.
    if (isSegment) {
        if (DotProduct(pointA, pointB, pointC) > 0) return engine::Vector2::Distance(pointB, pointC);
        if (DotProduct(pointB, pointA, pointC) > 0) return engine::Vector2::Distance(pointA, pointC);
    }
    // The product's size is length AB times the height of C, so C (2,3) gives 12 / 4 = 3. A and B
    // must differ, as their distance divides.
    return std::fabs(c / engine::Vector2::Distance(pointA, pointB));
}

bool IsOverlappingPoint(engine::Vector2 position) {
    return m_collidersArray.IsOverlappingPoint(position);
}

bool IsOverlappingPoint(engine::Vector2 position, int layer) {
    return m_collidersArray.IsOverlappingPoint(position, layer);
}

bool IsOverlappingCircle(engine::Vector2 position, float radius) {
    return m_collidersArray.IsOverlappingCircle(position, radius);
}

bool IsOverlappingCircle(engine::Vector2 position, float radius, int layer) {
    return m_collidersArray.IsOverlappingCircle(position, radius, layer);
}

// Returns a reference, not a copy, so read the result before the next query.
const Gadrin::OverlapBuffer2D::Colliders& OverlapPoint(engine::Vector2 position, int& count) {
    return m_collidersArray.OverlapPoint(position, count);
}

const Gadrin::OverlapBuffer2D::Colliders& OverlapPoint(engine::Vector2 position, int layer, int& count) {
    return m_collidersArray.OverlapPoint(position, layer, count);
}

const Gadrin::OverlapBuffer2D::Colliders& OverlapCircle(engine::Vector2 position, float radius, int& count) {
    return m_collidersArray.OverlapCircle(position, radius, count);
}

const Gadrin::OverlapBuffer2D::Colliders& OverlapCircle(engine::Vector2 position, float radius, int layer,
                                                        int& count) {
    return m_collidersArray.OverlapCircle(position, radius, layer, count);
}

}  // namespace velmora::ColliderUtility
