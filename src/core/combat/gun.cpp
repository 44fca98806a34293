/*
 * Takes a bullet from the shared pool, places it at the shoot point and sends it off at
 * bulletSpeed.
 */
#include "core/combat/gun.h"

#include "core/combat/bullet.h"
#include "engine/scene/transform.h"

namespace velmora {

void Gun::Awake() {
    if (bulletPool) bulletPool->Init();
}

void Gun::Shoot() {
    Shoot(defaultBulletDuration);
}

void Gun::Shoot(float duration) {
    // A gun without a pool or shoot point stays silent, so callers need not check first.
    if (!bulletPool || !shootPoint) return;
    const engine::Vector3 forward = shootPoint->forward();
    Bullet& bullet = bulletPool->Pick();
    bullet.transform().SetPositionAndRotation(shootPoint->position(),
                                              engine::Quaternion::LookRotation(forward));
    bullet.Prepare();
    bullet.Shoot(forward * bulletSpeed, duration);
}

}  // namespace velmora
