#pragma once
// The 2D physics world's settings and queries: gravity, the 2D layer matrix, point, circle and ray queries.
// Queries see the colliders where the physics world has them: bodies at their physics pose (not the drawn
// one), other colliders where their transforms are now. Results come in the order the colliders joined the
// simulation. They need a booted Physics2DModule.

#include <optional>
#include <span>
#include <vector>

#include "engine/base/mathf.h"
#include "engine/base/vector2.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace engine {

struct RaycastHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0;  ///< from the ray's origin
    float fraction = 0;  ///< of the cast's length
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;  ///< empty for a static collider
};

namespace Physics2D {

/// Every layer but "Ignore Raycast" (2).
inline constexpr LayerMask kDefaultRaycastLayers{~(1u << 2)};
/// Casts longer than this are cut to it.
inline constexpr float kMaxCastDistance = 100000;

/// (0, -9.81) at boot.
Vector2 gravity();
void gravity(Vector2 value);
/// Whether queries report triggers; true at boot.
bool queriesHitTriggers();
void queriesHitTriggers(bool value);
/// Whether a ray that starts inside a collider hits it (at its origin, facing back along the ray); true at
/// boot.
bool queriesStartInColliders();
void queriesStartInColliders(bool value);

/// The layer matrix: colliders on layers a and b neither touch nor report contacts. All layers meet at boot.
void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);

/// The first collider that holds the point, or nullptr; every one; or as many as `results` holds, returning
/// how many were written.
Collider2D* OverlapPoint(Vector2 point, LayerMask layerMask = kDefaultRaycastLayers);
std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask layerMask = kDefaultRaycastLayers);
int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results,
                         LayerMask layerMask = kDefaultRaycastLayers);

/// The same for colliders that overlap the circle.
Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask layerMask = kDefaultRaycastLayers);
std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                          LayerMask layerMask = kDefaultRaycastLayers);
int OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results,
                          LayerMask layerMask = kDefaultRaycastLayers);

/// The nearest collider along the ray within `distance`; every one, nearest first.
std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                    LayerMask layerMask = kDefaultRaycastLayers);
std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                     LayerMask layerMask = kDefaultRaycastLayers);

}  // namespace Physics2D

}  // namespace engine
