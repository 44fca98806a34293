/*
 * Steers an enemy craft against the player's aircraft and fires when lined up. FixedUpdate hands
 * the player's position to Move, which turns the body through targetRot, and then to Aim, which
 * runs the gun timer. Bullet hits and harmful contacts both go through the aircraft's Crash, while
 * the onCrash listener passes the kill to FightController.
 */
#include "core/combat/enemy.h"

#include "core/combat/fight_controller.h"
#include "core/combat/gun.h"
#include "core/combat/health.h"
#include "core/field/camera_controller.h"
#include "core/flight/aircraft.h"
#include "core/flight/indicator.h"
#include "core/flight/player.h"
#include "core/physics_layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace velmora {

void Enemy::Awake() {
    player = engine::Ref<Player>(engine::FindObjectOfType<Player>());
    aircraft = engine::Ref<Aircraft>(GetComponent<Aircraft>());
    indicator = engine::Ref<Indicator>(GetComponent<Indicator>());
}

// Added here and not in Prepare, so that repeated Prepare calls don't stack up listeners.
void Enemy::Start() {
    aircraft->onCrash.AddListener(this, &Enemy::OnCrash);
}

void Enemy::Prepare() {
    object().SetActive(true);
    aircraft->Prepare();
    if (indicator) indicator->Show();
}

void Enemy::FixedUpdate() {
    if (!player) return;
    const engine::Vector3 target = player->aircraft->transform().position();
    Move(target);
    Aim(target);
}

// Outside chaseRadius the wanted heading turns towards the target by a limited step; at or inside
// it, the heading flips at once to point directly away, so the craft breaks off.
void Enemy::Move(engine::Vector3 target) {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    engine::Rigidbody& body = *aircraft->body;
    const engine::Vector3 position = body.position();
    if ((target - position).magnitude() > chaseRadius)
        targetRot = engine::Quaternion::RotateTowards(
            targetRot, engine::Quaternion::LookRotation(target - position, engine::Vector3::up()),
            dt * aircraft->engine.steerSpeed);
    else
        targetRot = engine::Quaternion::LookRotation(position - target, engine::Vector3::up());
    body.velocity(transform().forward() * aircraft->engine.maxSpeed);
    body.angularVelocity(engine::Vector3::zero());
    // The body closes only a fraction of the remaining angle: with dt 0.02 and steerDamp 5, a
    // tenth per step. This smooths the sudden flip in targetRot.
    body.rotation(engine::Quaternion::Slerp(body.rotation(), targetRot, dt * aircraft->engine.steerDamp));
}

void Enemy::Aim(engine::Vector3 target) {
    const engine::Vector3 position = transform().position();
    if (!CameraController::IsVisible(position)) return;
    if (engine::Vector3::Dot((target - position).normalized(), transform().forward()) <= kAimDot) return;
    fireTimer += static_cast<float>(engine::Time::deltaTime());
    // fireRate is the time between shots, so a larger value fires more slowly. The timer pauses,
    // without resetting, while the enemy is off camera or badly aligned.
    if (fireTimer >= fireRate) {
        fireTimer = 0;
        if (gun) gun->Shoot(kBulletLifetime);
    }
}

void Enemy::OnCrash() {
    if (FightController* fights = FightController::Instance()) fights->KillEnemy(*this);
}

void Enemy::OnBulletHit(Bullet& /*b*/) {
    aircraft->Crash();
}

void Enemy::OnCollisionEnter(engine::Collision& collision) {
    if (!collision.collider) return;
    const int layer = collision.collider->object().layer();
    if (layer == Layers::kCraft) {
        aircraft->Crash();
        if (player && player->health) player->health->HP(player->health->HP() - kRamDamage);
    } else if (layer == Layers::kEnemyCrash) {
        aircraft->Crash();
    }
}

}  // namespace velmora
