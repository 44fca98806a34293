#pragma once
// An enemy plane of an air fight.

#include "core/combat/bullet_hit.h"
#include "core/engine_types.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game_utility/pool.h"

namespace velmora {

class Aircraft;
class Gun;
class Indicator;
class Player;

/// Chases the craft, turns away within `chaseRadius`, and shoots while it is in view and pointing at it.
/// Bullets, ramming the craft and layer 14 crash it; a crash counts as a kill.
class Enemy : public engine::Component, public IPoolable, public IBulletHit {
public:
    static constexpr float kAimDot = 0.8f;  ///< about 36.9 degrees
    static constexpr float kBulletLifetime = 2;
    static constexpr int kRamDamage = 2;  ///< the craft's hit points lost when rammed

    float chaseRadius = 5;
    float fireRate = 0.5f;  ///< seconds between shots
    engine::Ref<Gun> gun;
    engine::Ref<Aircraft> aircraft;
    engine::Ref<Player> player;  ///< found in the scene when it wakes
    float fireTimer = 0;
    engine::Quaternion targetRot;  ///< the steered heading
    engine::Ref<Indicator> indicator;

    void Prepare() override;  ///< activates it, prepares the body, shows the arrow
    void OnBulletHit(Bullet& b) override;
    void Move(engine::Vector3 target);
    void Aim(engine::Vector3 target);
    void OnCrash();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(engine::Collision& collision) override;
};

}  // namespace velmora
