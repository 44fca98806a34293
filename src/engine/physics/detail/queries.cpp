// Ray casts, sphere casts and overlaps. Each first brings the world up to date with the scene, then filters
// by layer and trigger switch per collider, compound children included.

#include <algorithm>

#include "engine/physics/detail/world.h"
#include "engine/scene/time.h"

namespace engine::detail {

namespace {

// Filtering runs in two stages. Considers is the coarse gate that Bullet asks once per object
// through needsCollision, and Accepts is the final word on a single collider. The collectors must
// therefore call Accepts again on each result, since a compound can pass the gate on the strength
// of one child while the ray meets another.
struct QueryFilter {
    LayerMask mask;
    bool triggers = true;

    bool Accepts(const ColliderRecord& collider) const {
        return mask.Contains(collider.layer) && (triggers || !collider.trigger);
    }
    /// Whether a Bullet object may hold an accepted collider; its compound children are judged one by one.
    bool Considers(const btBroadphaseProxy* proxy) const {
        // The user pointer is cast without a check, so whatever is stored there on an object in
        // this Bullet world must be an Actor. An object with none is passed over.
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        auto* actor = static_cast<const Actor*>(object->getUserPointer());
        if (actor == nullptr) return false;
        if (actor->collider != nullptr) return Accepts(*actor->collider);
        // One shared bit is enough: layers 0110 against mask 0100 gives 0100, so the compound goes
        // on to the narrow test. The trigger switch is not looked at here, because children may
        // differ in it.
        return (actor->layers & mask.value) != 0;
    }
};

// A collider that belongs to no body still makes a valid hit, with a null rigidbody.
RaycastHit MakeHit(const ColliderRecord& collider, Vector3 point, Vector3 normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal.normalized();
    hit.distance = distance;
    hit.collider = collider.collider;
    hit.rigidbody = collider.body != nullptr ? collider.body->rigidbody : nullptr;
    return hit;
}

// With `all` set, every accepted hit is kept and the closest fraction is left alone, so Bullet
// goes on reporting farther objects. Otherwise `hits` holds at most one entry, the nearest so far,
// and each improvement shortens the ray for the rest of the test.
struct RayCollector final : btCollisionWorld::RayResultCallback {
    using Hits = std::vector<std::pair<RaycastHit, std::uint64_t>>;
    RayCollector(QueryFilter filter, bool all, btVector3 from, btVector3 to, float length, Hits& hits)
        : filter(filter), all(all), from(from), to(to), length(length), hits(hits) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Considers(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound Bullet puts the child's index in m_triangleIndex. Without shape info -1
        // is passed on, meaning no child.
        int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* collider = World::ColliderOf(result.m_collisionObject, child);
        // Returning the fraction unchanged keeps a refused collider from cutting the ray short and
        // hiding what lies behind it.
        if (collider == nullptr || !filter.Accepts(*collider)) return m_closestHitFraction;
        // The test for an empty list lets in a first hit at the very end of the ray, where the
        // fraction equals the starting value of 1. At equal fractions the one reported first
        // stays.
        if (!all && !hits.empty() && result.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_collisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        // The fraction runs from 0 at `from` to 1 at `to`, so 0.25 on a cast of length 20 gives a
        // distance of 5.
        RaycastHit hit = MakeHit(*collider, FromBullet(from.lerp(to, result.m_hitFraction)),
                                 FromBullet(normal), result.m_hitFraction * length);
        if (all) {
            hits.push_back({hit, collider->serial});
            return m_closestHitFraction;
        }
        hits.assign(1, {hit, collider->serial});
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        return result.m_hitFraction;
    }

    QueryFilter filter;
    bool all;
    btVector3 from, to;
    float length;
    Hits& hits;  ///< the world's, reused from cast to cast
};

// Keeps only the nearest accepted hit; the optional also serves as the mark that something was
// found.
struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    SweepCollector(QueryFilter filter, float length) : filter(filter), length(length) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Considers(proxy); }

    // The distance is how far the sphere's centre travels before touching, not how far the contact
    // point is from the origin: a sweep of length 10 stopped at fraction 0.5 reports 5.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* collider = World::ColliderOf(result.m_hitCollisionObject, child);
        if (collider == nullptr || !filter.Accepts(*collider)) return m_closestHitFraction;
        if (hit && result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        // Despite its name the hit point is in world space.
        hit = MakeHit(*collider, FromBullet(result.m_hitPointLocal), FromBullet(normal),
                      result.m_hitFraction * length);
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }

    QueryFilter filter;
    float length;
    std::optional<RaycastHit> hit;
};

// Bullet may report several contact points for one pair, so `found` can hold a collider more than
// once; OverlapSphere removes the repeats.
struct OverlapCollector final : btCollisionWorld::ContactResultCallback {
    OverlapCollector(QueryFilter filter, const btCollisionObject& probe) : filter(filter), probe(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Considers(proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        // For a compound the wrapper holds the child's own shape, whose user pointer is its collider.
        const btCollisionObjectWrapper* other = first->getCollisionObject() == &probe ? second : first;
        auto* collider = static_cast<ColliderRecord*>(other->getCollisionShape()->getUserPointer());
        // Bullet also reports points where the shapes are merely near each other. A positive
        // distance is a gap and is dropped, while exactly 0 counts as touching.
        if (collider != nullptr && filter.Accepts(*collider) && point.getDistance() <= 0)
            found.push_back(collider);
        return 0;
    }

    QueryFilter filter;
    const btCollisionObject& probe;
    std::vector<ColliderRecord*> found;
};

}  // namespace

// Must run before anything reads the Bullet world. The boxes are updated last because the ray,
// sweep and contact tests pick their candidates by them, so they have to reflect the bodies and
// structure settled just before.
void World::PrepareQuery() {
    bool snap = !Time::inFixedTimeStep();
    CheckColliders();
    for (auto& body : _bodies) Sync(*body, snap);
    EnsureStructure();
    _world->updateAabbs();
}

float World::CastLength(const Ray& ray, float maxDistance) const {
    // A cast need not reach past the box that holds every object; a shorter one places its hit better.
    btVector3 low, high;
    _broadphase->getBroadphaseAabb(low, high);
    btVector3 origin = ToBullet(ray.origin);
    // Per axis this takes the farther of the box's two faces, so the vector's length is the
    // distance to the farthest corner. From (4, 0, 0) in a box from (-10, 0, -10) to (10, 5, 10)
    // it is (14, 5, 10), about 17.9 long, and the cast is cut at about 18.9.
    btVector3 reach = (low - origin).absolute();
    reach.setMax((high - origin).absolute());
    return std::min({maxDistance, Physics::kMaxCastDistance, reach.length() + 1});
}

// A setting given with the call wins; queriesHitTriggers counts only for UseGlobal.
bool World::HitsTriggers(QueryTriggerInteraction triggers) const {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

// The result refers to _castHits, which the next cast overwrites, so callers copy what they need
// before casting again.
const std::vector<World::CastHit>& World::Cast(const Ray& ray, float maxDistance, LayerMask mask,
                                               bool triggers, bool all) {
    // Cleared ahead of the early return below, so a ray that cannot be cast yields no hits instead
    // of the previous ones.
    _castHits.clear();
    PrepareQuery();
    float length = CastLength(ray, maxDistance);
    // Written as a negation so that a NaN length is turned away along with zero and negative ones.
    if (!(length > 0) || ray.direction.sqrMagnitude() == 0) return _castHits;
    btVector3 from = ToBullet(ray.origin);
    btVector3 to = ToBullet(ray.origin + ray.direction * length);
    RayCollector collector({mask, triggers}, all, from, to, length, _castHits);
    _world->rayTest(from, to, collector);
    // Nearest first, a collider made earlier first at one distance. Sorted in place by insertion, which
    // needs no buffer, unlike a library stable sort: a ray meets few colliders.
    auto before = [](const CastHit& a, const CastHit& b) {
        return a.first.distance != b.first.distance ? a.first.distance < b.first.distance
                                                    : a.second < b.second;
    };
    // Each pass moves entry i down past the farther ones: 7, 3, 5 becomes 3, 7, 5 and then 3, 5,
    // 7.
    for (std::size_t i = 1; i < _castHits.size(); ++i)
        for (std::size_t j = i; j > 0 && before(_castHits[j], _castHits[j - 1]); --j)
            std::swap(_castHits[j], _castHits[j - 1]);
    return _castHits;
}

std::optional<RaycastHit> World::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                         QueryTriggerInteraction triggers) {
    const std::vector<CastHit>& hits = Cast(ray, maxDistance, mask, HitsTriggers(triggers), false);
    if (hits.empty()) return std::nullopt;
    return hits.front().first;
}

std::vector<RaycastHit> World::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                          QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    for (const CastHit& hit : Cast(ray, maxDistance, mask, HitsTriggers(triggers), true))
        hits.push_back(hit.first);
    return hits;
}

// All hits are gathered and sorted before the cut, so a short span receives the nearest ones. The
// result is the number written, not the number met: five hits into a span of three return 3.
// Entries past that count are left untouched.
int World::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) {
    const std::vector<CastHit>& hits = Cast(ray, maxDistance, mask, HitsTriggers(triggers), true);
    const std::size_t count = std::min(hits.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) results[i] = hits[i].first;
    return static_cast<int>(count);
}

std::optional<RaycastHit> World::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
    PrepareQuery();
    // Infinity leaves maxDistance out of CastLength, so the radius is added to the world's reach
    // alone and the caller's limit still holds: a reach of 18.9 and a radius of 2 allow 20.9, but
    // a maxDistance of 5 gives 5.
    float length = std::min(maxDistance, CastLength(ray, Mathf::Infinity) + radius);
    if (!(length > 0) || ray.direction.sqrMagnitude() == 0) return std::nullopt;
    btSphereShape sphere(std::max(radius, kMinDimension));
    btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
    btTransform to(btQuaternion::getIdentity(), ToBullet(ray.origin + ray.direction * length));
    SweepCollector collector({mask, HitsTriggers(triggers)}, length);
    _world->convexSweepTest(&sphere, from, to, collector, 0);
    return collector.hit;
}

std::vector<Collider*> World::OverlapSphere(Vector3 position, float radius, LayerMask mask,
                                            QueryTriggerInteraction triggers) {
    PrepareQuery();
    btSphereShape sphere(std::max(radius, kMinDimension));
    // The probe is never added to the world; contactTest takes it directly, and the collector
    // tells it from the other object by its address.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
    OverlapCollector collector({mask, HitsTriggers(triggers)}, probe);
    _world->contactTest(&probe, collector);
    // Sorting by serial puts repeats side by side, which std::unique needs, and makes the order
    // independent of Bullet's. It relies on no two colliders sharing a serial.
    std::sort(collector.found.begin(), collector.found.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; });
    collector.found.erase(std::unique(collector.found.begin(), collector.found.end()), collector.found.end());
    std::vector<Collider*> colliders;
    for (ColliderRecord* collider : collector.found) colliders.push_back(collider->collider);
    return colliders;
}

}  // namespace engine::detail
