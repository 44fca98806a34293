/*
 * Stores a corner and a size and derives the other edges on demand, so moving x or y moves the
 * whole rectangle. The edge rules let rectangles tile a plane without sharing a point.
 */
#pragma once
// A 2D rectangle from its lower-left corner.

#include "engine/base/vector2.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }

    // Turns edges into a size: (1, 2, 4, 6) becomes width 3 and height 4. Edges given in reverse
    // make a negative size, and Contains is then false for every point.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    /// Inclusive of the lower edges, exclusive of the upper ones.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    // Strict comparisons mean that rectangles which merely touch, such as x 0 to 10 and x 10 to
    // 20, do not overlap.
    constexpr bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }
    // Compares the floats exactly, without the tolerance that Vector2 equality has.
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
