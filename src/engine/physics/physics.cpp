/*
 * Forwards the free functions of the physics interface to the world of the booted module, keeping
 * no state of its own. Settings are read and written in that world, so they last as long as it
 * does. Calling any of these functions without a booted module ends in a fatal error rather than a
 * default result.
 */
#include "engine/physics/physics.h"

#include "engine/base/log.h"
#include "engine/physics/detail/world.h"

namespace engine::Physics {

namespace {

detail::World& Current() {
    detail::World* world = detail::World::current();
    // The dereference below relies on Fatal not returning.
    if (world == nullptr) Fatal("no physics module is booted; add a PhysicsModule to the boot options");
    return *world;
}

}  // namespace

Vector3 gravity() {
    return Current().gravity;
}

void gravity(Vector3 value) {
    Current().gravity = value;
}

bool queriesHitTriggers() {
    return Current().queriesHitTriggers;
}

void queriesHitTriggers(bool value) {
    Current().queriesHitTriggers = value;
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    Current().IgnoreLayerCollision(a, b, ignore);
}

bool GetIgnoreLayerCollision(int a, int b) {
    // The world stores which layers are ignored but answers whether they meet, hence the negation.
    // Layer numbers are masked to five bits there, so 33 reads as layer 1.
    return !Current().LayersMeet(a, b);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layerMask,
                                  QueryTriggerInteraction triggers) {
    return Current().Raycast(ray, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layerMask,
                                   QueryTriggerInteraction triggers) {
    return Current().RaycastAll(ray, maxDistance, layerMask, triggers);
}

int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, LayerMask layerMask,
                    QueryTriggerInteraction triggers) {
    return Current().RaycastNonAlloc(ray, results, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layerMask,
                                     QueryTriggerInteraction triggers) {
    return Current().SphereCast(ray, radius, maxDistance, layerMask, triggers);
}

std::vector<Collider*> OverlapSphere(Vector3 position, float radius, LayerMask layerMask,
                                     QueryTriggerInteraction triggers) {
    return Current().OverlapSphere(position, radius, layerMask, triggers);
}

}  // namespace engine::Physics
