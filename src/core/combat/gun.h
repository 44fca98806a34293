#pragma once
// The gun of the player's craft and of the fight enemies.

#include "core/combat/bullet.h"
#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

/// Fires pooled bullets along its shoot point's forward axis.
class Gun : public engine::Component {
public:
    float defaultBulletDuration = 5;  ///< bullet lifetime in seconds
    float bulletSpeed = 100;          ///< units a second
    engine::Ref<engine::Transform> shootPoint;
    BulletPool* bulletPool = nullptr;

    void Shoot(float duration);
    void Shoot();  ///< with defaultBulletDuration

    /// Builds the bullet pool (once for the process).
    void Awake() override;
};

}  // namespace velmora
