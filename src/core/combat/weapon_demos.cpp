/*
 * Three independent components driven by frame time or a delayed destroy. The two weapons add up
 * the time since their last shot and compare it with their delay while the button is held; firing
 * sets that time back to zero.
 */
#include "core/combat/weapon_demos.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/graphics/light.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace velmora {

namespace {

float FrameTime() {
    return static_cast<float>(engine::Time::deltaTime());
}

}  // namespace

void TurretController::Update() {
    nextFire += FrameTime();
    // Fire zeroes nextFire, so with a delay of 0 or more the loop ends after one rocket.
    while (engine::Input::GetMouseButton(0) && nextFire > delay) {
        // The index wraps at the number of spawn points, so a shorter list never runs past its end.
        if (rocketIndex >= static_cast<int>(rocketSpawn.size())) rocketIndex = 0;
        // Must come before Fire, which indexes the list without a check.
        if (rocketSpawn.empty()) return;
        Fire();
        engine::Log::Info("{}", rocketIndex);
    }
}

void TurretController::Fire() {
    nextFire = 0;
    // An empty slot still uses up its turn and the delay, and the next shot moves on to the
    // following point.
    if (!rocket || !rocketSpawn[rocketIndex]) {
        ++rocketIndex;
        return;
    }
    engine::SceneObject& copy = engine::Scene::current().Instantiate(
        rocket->object(), rocketSpawn[rocketIndex]->position(), rocket->transform().rotation());
    if (auto* body = copy.GetComponent<engine::Rigidbody>())
        body->AddForce(engine::Vector3::left() * rocketSpeed * FrameTime());
    ++rocketIndex;
}

void GunController::Update() {
    fireTime += FrameTime();
    if (engine::Input::GetMouseButton(0)) Shoot();
    // With a delay of 1 and a share of 0.2, the flash and light go off 0.2 seconds after the shot.
    if (fireTime >= delay * effectsDisplayTime) Enabled();
}

void GunController::Shoot() {
    if (fireTime <= delay) return;
    fireTime = 0;
    if (audio) audio->PlayOneShot(shoot);
    if (FireParticle) FireParticle->SetActive(true);
    if (fireLight) fireLight->enabled(true);
}

void GunController::Enabled() {
    if (FireParticle) FireParticle->SetActive(false);
    if (fireLight) fireLight->enabled(false);
}

void DestroyObject::Start() {
    engine::Scene::current().Destroy(object(), lifeTime);
}

}  // namespace velmora
