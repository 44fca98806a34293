#pragma once
// Stand-alone weapon demos: nothing in the game uses them.

#include <vector>

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

/// Fires physics rockets from its spawn points in turn while the primary mouse button is held.
class TurretController : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> rocket;  ///< template
    std::vector<engine::Ref<engine::Transform>> rocketSpawn;
    float rocketSpeed = 0;
    float delay = 1;      ///< seconds between rockets
    float nextFire = 0;   ///< time since the last rocket
    int rocketIndex = 0;  ///< the next spawn point; wraps at the number of spawn points

    void Update() override;

private:
    void Fire();
};

/// Muzzle flash, light and sound, at most once every `delay` seconds while the primary button is held.
class GunController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audio;
    engine::AudioClip* shoot = nullptr;
    engine::Ref<engine::SceneObject> FireParticle;
    engine::Ref<engine::Light> fireLight;
    float delay = 0;                  ///< seconds between shots
    float fireTime = 0;               ///< time since the last shot
    float effectsDisplayTime = 0.2f;  ///< share of `delay` for which the muzzle effects stay on

    void Update() override;

private:
    void Shoot();
    void Enabled();  ///< switches the muzzle effects off
};

/// Destroys its own object `lifeTime` seconds after it starts.
class DestroyObject : public engine::Component {
public:
    float lifeTime = 0;

    void Start() override;
};

}  // namespace velmora
