/*
 * Each frame with the target in range, the turret turns towards it and adds to a reload timer that
 * launches a pooled missile when full. Out of range both aim and timer stand still, so a partly
 * filled timer carries over to the next approach.
 */
#include "core/combat/missile_launcher.h"

#include <cmath>

#include "core/combat/missile.h"
#include "engine/base/mathf.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace velmora {

void MissileLauncher::Start() {
    if (missilePool) missilePool->Init();
}

void MissileLauncher::Update() {
    if (!target) return;
    const engine::Vector3 d = target->position() - transform().position();
    // Compares squares, which spares a square root.
    if (d.sqrMagnitude() >= radius * radius) return;
    Aim(d);
    shootTimer += static_cast<float>(engine::Time::deltaTime());
    if (shootTimer >= fireRate) {
        Launch();
        shootTimer = 0;
    }
}

void MissileLauncher::Aim(engine::Vector3 d) {
    // The share of the remaining angle covered this frame: 0.3 at a frame time of 0.02 s.
    const float step = static_cast<float>(engine::Time::deltaTime()) * kAimRate;
    if (baseTransform) {
        const float yaw = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
        baseTransform->localEulerAngles(
            {0, engine::Mathf::LerpAngle(baseTransform->localEulerAngles().y, yaw, step), 0});
    }
    if (gunTransform) {
        const float pitch = std::atan2(d.magnitude(), d.y) * engine::Mathf::Rad2Deg;
        gunTransform->localEulerAngles(
            {engine::Mathf::LerpAngle(gunTransform->localEulerAngles().x, pitch, step), 0, 0});
    }
}

// Dereferences the target unchecked, so it may only be called after Update's test.
void MissileLauncher::Launch() {
    if (!missilePool || !launchPoint) return;
    Missile& missile = missilePool->Pick();
    missile.ShootTarget(*target, launchPoint->position(), launchPoint->rotation(),
                        engine::Random::Range(kLifetimeMin, kLifetimeMax));
}

}  // namespace velmora
