#pragma once
// Conversions between the engine's maths and Bullet's. Both use the same coordinates and the same rotation
// convention, so a conversion only copies components.

#include <LinearMath/btTransform.h>

#include "engine/base/quaternion.h"
#include "engine/base/vector3.h"

namespace engine::detail {

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

/// A placement without scale.
struct Pose {
    Vector3 position;
    Quaternion rotation;
};

inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
inline Pose PoseOf(const btTransform& transform) {
    return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}
/// Exactly the same numbers: used to skip writes, so it must never call two different poses equal.
inline bool SamePose(const Pose& a, const Pose& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.position.z == b.position.z &&
           a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y && a.rotation.z == b.rotation.z &&
           a.rotation.w == b.rotation.w;
}

}  // namespace engine::detail
