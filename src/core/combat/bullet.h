#pragma once
// The pooled bullet and its pool asset.

#include <optional>

#include "core/engine_types.h"
#include "engine/base/vector3.h"
#include "engine/scene/ref.h"
#include "utility/pools/pool_container.h"
#include "utility/pools/pooled_object.h"

namespace Gadrin {
class Effect;  ///< a particle-effect asset: one instance of its template, replayed at a point
}

namespace velmora {

class Bullet;

/// The pool asset of bullets; it adds nothing to the library's pool asset.
using BulletPool = Gadrin::PoolSystem::PoolContainer<Bullet>;

/// Flies straight, ends itself after its lifetime through the scheduler, and hands its first contact to an
/// IBulletHit. A bullet that hits anything else first flies on, harmless, until it expires.
class Bullet : public Gadrin::PoolSystem::PooledObject<Bullet> {
public:
    Gadrin::Effect* explodeEffect = nullptr;  ///< the hit effect
    BulletPool* m_pool = nullptr;
    bool exploded = false;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::TrailRenderer> trail;
    /// The scheduled expiry; empty when none (scheduler identifiers may be 0).
    std::optional<int> expireID;

    BulletPool* pool() const override;
    void pool(BulletPool* value) override;
    void Init() override;
    /// The base's, then clears the trail and the spin.
    void Prepare() override;

    /// Cancels the previous expiry, schedules a new one after `duration` s of game time, sets the velocity.
    void Shoot(engine::Vector3 velocity, float duration);
    void Expire();   ///< deactivates the bullet
    void Explode();  ///< plays the hit effect and deactivates the bullet; the expiry stays scheduled

    void OnCollisionEnter(engine::Collision& collision) override;
};

}  // namespace velmora
