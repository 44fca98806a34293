#pragma once
// The physics world's settings and queries: gravity, the layer matrix, ray casts and overlaps. Queries see
// the colliders where the physics world has them: bodies at their physics pose (not the drawn one), other
// colliders where their transforms are now. They need a booted PhysicsModule.

#include <optional>
#include <span>
#include <vector>

#include "engine/base/mathf.h"
#include "engine/base/ray.h"
#include "engine/base/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace engine {

/// Whether a query reports triggers; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;  ///< from the ray's origin
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  ///< empty for a static collider
};

namespace Physics {

/// Every layer but "Ignore Raycast" (2).
inline constexpr LayerMask kDefaultRaycastLayers{~(1u << 2)};
/// Casts longer than this are cut to it (and any cast to the extent of the world), where single
/// precision still places a hit well.
inline constexpr float kMaxCastDistance = 100000;

/// (0, -9.81, 0) at boot.
Vector3 gravity();
void gravity(Vector3 value);
/// True at boot.
bool queriesHitTriggers();
void queriesHitTriggers(bool value);

/// The layer matrix: colliders on layers a and b neither touch nor report contacts. All layers meet at boot.
void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);

/// The nearest collider along the ray within maxDistance; rays that start inside a collider miss it.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                                  LayerMask layerMask = kDefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
/// Every collider along the ray, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                   LayerMask layerMask = kDefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
/// The nearest `results.size()` colliders along the ray, nearest first, written into `results`; how many
/// were written. Once warm it allocates nothing.
int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                    LayerMask layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
/// The first collider that a sphere of `radius` meets when swept along the ray; those it starts in are
/// missed.
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = Mathf::Infinity,
                                     LayerMask layerMask = kDefaultRaycastLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
/// Every collider that overlaps the sphere, in the order they joined the simulation.
std::vector<Collider*> OverlapSphere(Vector3 position, float radius,
                                     LayerMask layerMask = LayerMask::Everything(),
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

}  // namespace Physics

}  // namespace engine
