/*
 * Free functions that forward the 2D settings and queries to the current World2D and turn its
 * collider records into the public types. The settings live in the world, so they last as long as
 * the module that owns it. Overlap queries return a reference to a list the world reuses, so each
 * function here copies what it needs before returning.
 */
#include "engine/physics2d/physics2d.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics2d/detail/world2d.h"

namespace engine::Physics2D {

namespace {

detail::World2D& Current() {
    detail::World2D* world = detail::World2D::current();
    // A missing world is fatal here, unlike in the components' OnEnable, which logs and carries
    // on: a query has no answer to give without one.
    if (world == nullptr) Fatal("no 2D physics module is booted; add a Physics2DModule to the boot options");
    return *world;
}

// Copies the collider pointers out, so the caller's list survives the next query although the
// records' list does not.
std::vector<Collider2D*> Colliders(const std::vector<detail::ColliderRecord2D*>& records) {
    std::vector<Collider2D*> colliders;
    colliders.reserve(records.size());
    for (const detail::ColliderRecord2D* record : records) colliders.push_back(record->collider);
    return colliders;
}

int Fill(const std::vector<detail::ColliderRecord2D*>& records, std::span<Collider2D*> results) {
    // The smaller size wins: five records and room for three write three and return 3, with no
    // sign that two were left out. Elements past the count keep their old values, and an empty
    // span yields 0.
    std::size_t count = std::min(records.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) results[i] = records[i]->collider;
    return static_cast<int>(count);
}

}  // namespace

Vector2 gravity() {
    return Current().gravity();
}

void gravity(Vector2 value) {
    Current().gravity(value);
}

bool queriesHitTriggers() {
    return Current().queriesHitTriggers;
}

void queriesHitTriggers(bool value) {
    Current().queriesHitTriggers = value;
}

bool queriesStartInColliders() {
    return Current().queriesStartInColliders;
}

void queriesStartInColliders(bool value) {
    Current().queriesStartInColliders = value;
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    Current().IgnoreLayerCollision(a, b, ignore);
}

bool GetIgnoreLayerCollision(int a, int b) {
    // LayersMeet uses only the low five bits of each layer, so 33 is read as layer 1.
    return !Current().LayersMeet(a, b);
}

Collider2D* OverlapPoint(Vector2 point, LayerMask layerMask) {
    const auto& found = Current().OverlapPoint(point, layerMask);
    // Records are ordered by when they joined, so the front one is the earliest to join, not the
    // nearest to the point or the topmost drawn.
    return found.empty() ? nullptr : found.front()->collider;
}

std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask layerMask) {
    return Colliders(Current().OverlapPoint(point, layerMask));
}

int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, LayerMask layerMask) {
    return Fill(Current().OverlapPoint(point, layerMask), results);
}

Collider2D* OverlapCircle(Vector2 center, float radius, LayerMask layerMask) {
    const auto& found = Current().OverlapCircle(center, radius, layerMask);
    // Again the earliest to join, not the one closest to the center.
    return found.empty() ? nullptr : found.front()->collider;
}

std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, LayerMask layerMask) {
    return Colliders(Current().OverlapCircle(center, radius, layerMask));
}

int OverlapCircleNonAlloc(Vector2 center, float radius, std::span<Collider2D*> results, LayerMask layerMask) {
    return Fill(Current().OverlapCircle(center, radius, layerMask), results);
}

std::optional<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask layerMask) {
    // The false asks for the nearest hit alone, where RaycastAll passes true to get every hit.
    std::vector<RaycastHit2D> hits = Current().Raycast(origin, direction, distance, layerMask, false);
    if (hits.empty()) return std::nullopt;
    // The list is local, so its first hit can be moved out rather than copied.
    return std::move(hits.front());
}

std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask layerMask) {
    return Current().Raycast(origin, direction, distance, layerMask, true);
}

}  // namespace engine::Physics2D
