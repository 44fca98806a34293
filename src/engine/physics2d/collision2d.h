#pragma once
// What a 2D contact callback is told. Each side of a contact hears of the other: when either collider is a
// trigger, both sides' listeners get OnTriggerEnter2D with the other collider; otherwise both get
// OnCollisionEnter2D with a Collision2D. The calls go to the components of the collider's object and, when
// the collider belongs to a body on another object, to those of the body's object.

#include <vector>

#include "engine/base/vector2.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;        ///< from the other collider toward this one
    float separation = 0;  ///< negative while the two overlap
    Ref<Collider2D> thisCollider;
    Ref<Collider2D> otherCollider;
};

class Collision2D {
public:
    Ref<Collider2D> collider;    ///< the other collider
    Ref<Rigidbody2D> rigidbody;  ///< the body it belongs to; empty for a static collider
    Ref<SceneObject> object;     ///< the other body's object, or the collider's own when it is static
    std::vector<ContactPoint2D> contacts;
    Vector2 relativeVelocity;  ///< the other side's velocity minus this side's, as they met
};

}  // namespace engine
