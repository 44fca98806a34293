#pragma once
// Operations on 2D and 3D vectors and on arrays and lists of them. A 2D vector used where a 3D one is needed
// gets z = 0; a 3D one used as 2D loses z. Reflection about a normal n is v - 2 (v . n) n with n used at its
// own length; without a normal, (-1, 0) negates x. The members on collections change them in place and
// return them.

#include <concepts>
#include <vector>

#include "engine/base/vector2.h"
#include "engine/base/vector3.h"
#include "engine/scene/transform.h"

namespace Gadrin {

template <typename V>
concept PlanarOrSpatial = std::same_as<V, engine::Vector2> || std::same_as<V, engine::Vector3>;

template <typename C>
concept PointCollection = requires(C& c) {
    c.size();
    c[0];
}
&&PlanarOrSpatial<typename C::value_type>;

template <PlanarOrSpatial V>
V SetX(V v, float x) {
    v.x = x;
    return v;
}
template <PlanarOrSpatial V>
V SetY(V v, float y) {
    v.y = y;
    return v;
}
/// A 2D vector becomes (x, y, z).
inline engine::Vector3 SetZ(engine::Vector3 v, float z) {
    v.z = z;
    return v;
}

/// `v` reflected about `normal`, by default (-1, 0); for a 3D vector the normal is (normal.x, normal.y, 0).
template <PlanarOrSpatial V>
V Flip(V v, engine::Vector2 normal = {-1, 0}) {
    const V n = static_cast<V>(normal);
    return v - n * (2 * V::Dot(v, n));
}
template <PointCollection C>
C& Flip(C& points, engine::Vector2 normal = {-1, 0}) {
    for (auto& point : points) point = Flip(point, normal);
    return points;
}

/// Every point minus `offset`.
template <PointCollection C>
C& Shift(C& points, typename C::value_type offset) {
    for (auto& point : points) point -= offset;
    return points;
}

template <PointCollection C>
C& Scale(C& points, float scale) {
    for (auto& point : points) point *= scale;
    return points;
}

/// A new array of the (x, y) of each 3D point.
template <PointCollection C>
requires std::same_as<typename C::value_type, engine::Vector3> std::vector<engine::Vector2> ToVector2Array(
    const C& points) {
    return std::vector<engine::Vector2>(points.begin(), points.end());
}
/// A new array of (x, y, 0) for each 2D point.
template <PointCollection C>
requires std::same_as<typename C::value_type, engine::Vector2> std::vector<engine::Vector3> ToVector3Array(
    const C& points) {
    return std::vector<engine::Vector3>(points.begin(), points.end());
}

/// With Space::Self, world positions become positions in `parent`'s local space; with Space::World, local
/// positions become world ones. 2D points are converted as (x, y, 0) and keep (x, y).
template <PointCollection C>
C& Convert(C& points, engine::Space space, const engine::Transform& parent) {
    for (auto& point : points) {
        const engine::Vector3 p = static_cast<engine::Vector3>(point);
        point = static_cast<typename C::value_type>(
            space == engine::Space::Self ? parent.InverseTransformPoint(p) : parent.TransformPoint(p));
    }
    return points;
}

}  // namespace Gadrin
