#pragma once
// What a contact callback is told. Each side of a contact hears of the other: a trigger's listeners get the
// other collider, a solid collider's listeners get a Collision. Both go to the components of the collider's
// object and, when the collider belongs to a body on another object, to those of the body's object.

#include <vector>

#include "engine/base/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct ContactPoint {
    Vector3 point;
    Vector3 normal;        ///< from the other collider toward this one
    float separation = 0;  ///< negative while the two overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

class Collision {
public:
    Ref<Collider> collider;    ///< the other collider
    Ref<Rigidbody> rigidbody;  ///< the body it belongs to; empty for a static collider
    Ref<SceneObject> object;   ///< the other body's object, or the collider's own when it is static
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity;  ///< the other side's velocity minus this side's, as they met
};

}  // namespace engine
