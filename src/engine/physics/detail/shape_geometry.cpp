/*
 * Turns a collider's local shape into one placed in the world, and answers geometric questions
 * about the result. PlaceShape comes first: it folds the transform's position, rotation and scale
 * into a WorldShape, and the bounds, closest point and volume are then worked out from that alone.
 * It fills in only the sizes that belong to the shape's kind, so the other functions switch on the
 * kind before reading them.
 */
#include "engine/physics/detail/shape_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"
#include "engine/scene/transform.h"

namespace engine::detail {

namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

Vector3 Axis(int axis) {
    Vector3 unit;
    unit[axis] = 1;
    return unit;
}

}  // namespace

WorldShape PlaceShape(const ColliderShape& shape, const Transform& transform) {
    WorldShape placed;
    placed.kind = shape.kind;
    placed.center = transform.TransformPoint(shape.center);
    placed.rotation = transform.rotation();
    // A mirrored object has negative scale, but its sizes must stay positive.
    Vector3 scale = Abs(transform.lossyScale());
    switch (shape.kind) {
        case ShapeKind::Sphere:
            // A sphere stays a sphere under uneven scale by taking the largest factor: radius 0.5
            // at scale (1, 3, 2) becomes 1.5.
            placed.radius =
                std::max(std::fabs(shape.radius) * std::max({scale.x, scale.y, scale.z}), kMinDimension);
            break;
        case ShapeKind::Box: {
            Vector3 half = Vector3::Scale(Abs(shape.size), scale) * 0.5f;
            placed.halfExtents = {std::max(half.x, kMinDimension), std::max(half.y, kMinDimension),
                                  std::max(half.z, kMinDimension)};
            break;
        }
        case ShapeKind::Capsule: {
            int axis = std::clamp(shape.direction, 0, 2);
            // The two axes across the capsule, wrapping round: for y (1) they are z (2) and x (0).
            float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            placed.axis = axis;
            placed.radius = std::max(std::fabs(shape.radius) * across, kMinDimension);
            // The height includes both caps, so height 2 with radius 0.5 leaves a half length of
            // 0.5. A height below twice the radius gives 0, and the capsule becomes a ball.
            placed.halfLength = std::max(std::fabs(shape.height) * scale[axis] * 0.5f - placed.radius, 0.0f);
            break;
        }
    }
    return placed;
}

Bounds BoundsOf(const WorldShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Sphere:
            return Bounds(shape.center, Vector3::one() * (2 * shape.radius));
        case ShapeKind::Box: {
            // The extents of a turned box are its half extents projected on each world axis.
            Vector3 x = shape.rotation * Vector3(shape.halfExtents.x, 0, 0);
            Vector3 y = shape.rotation * Vector3(0, shape.halfExtents.y, 0);
            Vector3 z = shape.rotation * Vector3(0, 0, shape.halfExtents.z);
            Vector3 extents = Abs(x) + Abs(y) + Abs(z);
            return Bounds(shape.center, extents * 2.0f);
        }
        case ShapeKind::Capsule: {
            // One end of the spine, turned into the world; the absolute value covers the opposite
            // end too. Bounds takes full sizes, hence the doubling below.
            Vector3 reach = Abs(shape.rotation * (Axis(shape.axis) * shape.halfLength));
            return Bounds(shape.center, (reach + Vector3::one() * shape.radius) * 2.0f);
        }
    }
    return {};
}

// A point already inside the shape comes back as itself, not moved out to the surface.
Vector3 ClosestPointOn(const WorldShape& shape, Vector3 point) {
    // Work in the shape's own axes, about its centre.
    Vector3 local = Quaternion::Inverse(shape.rotation) * (point - shape.center);
    Vector3 nearest = local;
    switch (shape.kind) {
        case ShapeKind::Sphere:
            if (local.sqrMagnitude() > shape.radius * shape.radius)
                nearest = local.normalized() * shape.radius;
            break;
        case ShapeKind::Box:
            for (int i = 0; i < 3; ++i)
                nearest[i] = std::clamp(local[i], -shape.halfExtents[i], shape.halfExtents[i]);
            break;
        case ShapeKind::Capsule: {
            // The nearest point of the spine, about which the rest is the sphere case. With axis
            // y, half length 1 and radius 0.5, local (2, 3, 0) gives spine (0, 1, 0) and nearest
            // about (0.35, 1.35, 0).
            Vector3 spine =
                Axis(shape.axis) * std::clamp(local[shape.axis], -shape.halfLength, shape.halfLength);
            Vector3 out = local - spine;
            if (out.sqrMagnitude() > shape.radius * shape.radius)
                nearest = spine + out.normalized() * shape.radius;
            break;
        }
    }
    return shape.center + shape.rotation * nearest;
}

float VolumeOf(const WorldShape& shape) {
    constexpr float kBall = 4.0f / 3.0f * Mathf::PI;
    switch (shape.kind) {
        case ShapeKind::Sphere:
            return kBall * shape.radius * shape.radius * shape.radius;
        case ShapeKind::Box:
            return 8 * shape.halfExtents.x * shape.halfExtents.y * shape.halfExtents.z;
        case ShapeKind::Capsule:
            // The two caps make one ball, and the cylinder between them is twice the half length.
            return kBall * shape.radius * shape.radius * shape.radius +
                   Mathf::PI * shape.radius * shape.radius * 2 * shape.halfLength;
    }
    return 0;
}

}  // namespace engine::detail
