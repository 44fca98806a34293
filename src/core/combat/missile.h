#pragma once
// The boss level's homing missile and its pool asset.

#include "core/engine_types.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector3.h"
#include "engine/scene/ref.h"
#include "utility/pools/pool_container.h"
#include "utility/pools/pooled_object.h"

namespace velmora {

class Indicator;
class Missile;

/// The pool asset of missiles: templates and a size; it adds nothing to the library's pool asset.
using MissilePool = Gadrin::PoolSystem::PoolContainer<Missile>;

/// A pooled missile that homes on its target with an engine that ramps up speed and turn rate, flies
/// faster when it points at the target, ends by shrinking away when its flight time is over, and explodes
/// on contact, handing the hit to an IMissileHit. Flying → spent (coasting, shrinking) → exploded →
/// inactive 3 s later. Speed and turn rate carry over from one flight to the next.
class Missile : public Gadrin::PoolSystem::PooledObject<Missile> {
public:
    /// Homing tuning.
    struct Engine {
        float speed = 50;
        float speedAcceleration = 100;
        float torque = 1000;
        float torqueAcceleration = 25;
        float drag = 0;  ///< not read
    };

    static constexpr float kHideAfterExplosion = 3;
    static constexpr float kShrinkRate = 3;     ///< scale units a second once spent
    static constexpr float kCatchupAngle = 30;  ///< degrees off the target from which there is no catch-up
    static constexpr float kCloseSqrDistance = 50;  ///< within it the missile flies at half speed
    static constexpr float kCloseSpeedFactor = 0.5f;

    engine::Ref<engine::ParticleSystem> smoke;
    engine::Ref<engine::SceneObject> mesh;
    engine::Ref<engine::Transform> meshTransform;
    Missile::Engine engine;
    bool exploded = false;  ///< out of play
    MissilePool* m_pool = nullptr;
    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::CapsuleCollider> capsule;  ///< on a child scaled by the missile size
    float currentSpeed = 5;
    float currentTorque = 0;
    engine::Quaternion currentRot;  ///< the steered rotation
    engine::Ref<engine::AudioSource> aSource;
    engine::Ref<Indicator> indicator;
    float explosionTime = 0;
    float timer = 0;  ///< flight time left
    engine::AudioClip* dangerClip = nullptr;
    engine::AudioClip* explosionClip = nullptr;

    MissilePool* pool() const override;
    /// Keeps the asset (`m_pool`).
    void pool(MissilePool* value) override;
    /// The base's, then caches the body, the audio source, the mesh's transform and the indicator.
    void Init() override;

    void ShootTarget(engine::Transform& target, engine::Vector3 startPos, engine::Quaternion startRot,
                     float duration);
    void Explode();  ///< once: sound, haptic pulse, explosion effect
    void Disable();  ///< once, silently
    /// 1 (0.5 when close) blended towards the boss level's catch-up factor as it points at the target.
    float CalcCatchupMultiplier();

    void FixedUpdate() override;  ///< NavitageToTarget
    void OnCollisionEnter(engine::Collision& collision) override;

private:
    void NavitageToTarget();
};

}  // namespace velmora
