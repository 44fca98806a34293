#pragma once
// A turret that fires missiles at a target in range.

#include "core/combat/missile.h"
#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

/// Turns its base and tilts its barrel towards a target within `radius` and launches a missile every
/// `fireRate` seconds. Whether a scene holds one is scene data; nothing in the code makes one.
class MissileLauncher : public engine::Component {
public:
    static constexpr float kAimRate = 15;
    static constexpr float kLifetimeMin = 10;
    static constexpr float kLifetimeMax = 15;

    float radius = 100;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> baseTransform;  ///< turns about y
    engine::Ref<engine::Transform> gunTransform;   ///< tilts about x
    MissilePool* missilePool = nullptr;
    engine::Ref<engine::Transform> launchPoint;
    float fireRate = 1;  ///< seconds between launches
    float shootTimer = 0;

    void Start() override;
    void Update() override;

private:
    void Aim(engine::Vector3 toTarget);
    void Launch();
};

}  // namespace velmora
