/*
 * Carries a pooled shot from launch to its end: Init caches the components, Prepare wipes what the
 * last flight left, and Shoot sets the motion and the expiry timer. A flight ends by deactivation,
 * either from that timer or from a first contact that answers to IBulletHit.
 */
#include "core/combat/bullet.h"

#include "core/combat/bullet_hit.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "utility/misc/effect.h"
#include "utility/scheduler/invoker.h"

namespace velmora {

BulletPool* Bullet::pool() const {
    return m_pool;
}

void Bullet::pool(BulletPool* value) {
    m_pool = value;
}

void Bullet::Init() {
    PooledObject<Bullet>::Init();
    trail = engine::Ref<engine::TrailRenderer>(GetComponent<engine::TrailRenderer>());
    body = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    if (explodeEffect) explodeEffect->Init();
}

// Clearing the flag matters for reuse: while it is set, OnCollisionEnter ignores each contact, so
// the bullet could hurt nothing.
void Bullet::Prepare() {
    PooledObject<Bullet>::Prepare();
    if (trail) trail->Clear();
    if (body) body->angularVelocity(engine::Vector3::zero());
    exploded = false;
}

void Bullet::Shoot(engine::Vector3 velocity, float duration) {
    // The identifier is kept as optional: the scheduler may hand out 0, which must still be cancelled, or a
    // reused bullet would be switched off by its previous flight's expiry.
    if (expireID) {
        Gadrin::Invoker::Cancel(*expireID);
        expireID.reset();
    }
    expireID = Gadrin::Invoker::Add({this, &Bullet::Expire}, duration, false);
    if (body) body->velocity(velocity);
}

void Bullet::Expire() {
    object().SetActive(false);
}

void Bullet::Explode() {
    if (explodeEffect) explodeEffect->Play(transform().position());
    object().SetActive(false);
}

void Bullet::OnCollisionEnter(engine::Collision& collision) {
    if (exploded) return;
    // Set before the target is known, so a first touch on scenery uses the bullet up and a later
    // touch on an enemy does nothing.
    exploded = true;
    engine::SceneObject* other = collision.object ? collision.object.get() : nullptr;
    if (!other && collision.collider) other = &collision.collider->object();
    if (!other) return;
    if (IBulletHit* hit = other->GetComponent<IBulletHit>()) {
        // The target is told first, while the bullet is still active; Explode then switches it
        // off.
        hit->OnBulletHit(*this);
        Explode();
    }
}

}  // namespace velmora
