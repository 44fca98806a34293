// Point, circle and ray queries over Box2D's tree of fixtures, answered by collider in the order they joined.

#include <algorithm>
#include <cmath>

#include "engine/physics2d/detail/world2d.h"
#include "engine/scene/scene_object.h"

namespace engine::detail {

namespace {

// Reads back the address that CreateFixtures stores in a fixture's user data. The queries test it
// for null before they use it.
ColliderRecord2D* RecordOf(b2Fixture* fixture) {
    return reinterpret_cast<ColliderRecord2D*>(fixture->GetUserData().pointer);
}

/// Calls `visit` with every fixture whose box meets `box`.
template <typename F>
void EachFixture(b2World& world, const b2AABB& box, F&& visit) {
    struct Callback : b2QueryCallback {
        F* visit;
        bool ReportFixture(b2Fixture* fixture) override {
            (*visit)(*fixture);
            // True asks Box2D to go on; false would end the query at the first fixture.
            return true;
        }
    } callback;
    callback.visit = &visit;
    world.QueryAABB(&callback, box);
}

}  // namespace

// The layer comes from the copy in the record, which LayerChanged keeps up to date, while the
// trigger flag is read from the collider itself.
bool World2D::Wanted(const ColliderRecord2D& record, LayerMask mask) const {
    return mask.Contains(record.layer) && (queriesHitTriggers || !record.collider->_isTrigger);
}

// A collider built from several convex pieces is found once for each piece that matches. Sorting
// by serial puts the repeats side by side, as std::unique needs: serials 5, 2, 5 become 2, 5, 5
// and then 2, 5.
void World2D::SortFound() {
    std::sort(_found.begin(), _found.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    _found.erase(std::unique(_found.begin(), _found.end()), _found.end());
}

// The result is a reference to `_found`, which the next overlap query clears and fills again, so a
// caller that needs it longer must copy it. A point that is not finite finds nothing.
const std::vector<ColliderRecord2D*>& World2D::OverlapPoint(Vector2 point, LayerMask mask) {
    Prepare();
    _found.clear();
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return _found;
    b2Vec2 p = ToBox2D(point);
    b2AABB box{p, p};
    // Box2D's tree compares enlarged boxes, so it also reports fixtures that are merely near the
    // point. TestPoint then decides on the real shape.
    EachFixture(*_world, box, [&](b2Fixture& fixture) {
        ColliderRecord2D* record = RecordOf(&fixture);
        if (record != nullptr && Wanted(*record, mask) && fixture.TestPoint(p)) _found.push_back(record);
    });
    SortFound();
    return _found;
}

const std::vector<ColliderRecord2D*>& World2D::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
    Prepare();
    _found.clear();
    // A negative radius counts by its size. NaN and infinity pass through here and are turned away
    // by the next test.
    radius = std::abs(radius);
    if (!std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y)) return _found;
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at(ToBox2D(center), b2Rot(0));
    b2AABB box{ToBox2D(center) - b2Vec2(radius, radius), ToBox2D(center) + b2Vec2(radius, radius)};
    EachFixture(*_world, box, [&](b2Fixture& fixture) {
        ColliderRecord2D* record = RecordOf(&fixture);
        if (record == nullptr || !Wanted(*record, mask)) return;
        // Having its box met is not enough: a fixture may lie in a corner of the square around the
        // circle. Child index 0 covers the whole shape, since circles and polygons have a single
        // child.
        if (b2TestOverlap(&circle, 0, fixture.GetShape(), 0, at, fixture.GetBody()->GetTransform()))
            _found.push_back(record);
    });
    SortFound();
    return _found;
}

// Gathers the nearest hit on each collider, sorts them along the ray, then returns the first or,
// with `all`, the whole list. A zero direction and a negative or NaN distance give an empty list.
std::vector<RaycastHit2D> World2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                                           bool all) {
    Prepare();
    std::vector<RaycastHit2D> hits;
    Vector2 unit = direction.normalized();
    if (unit.sqrMagnitude() == 0 || !std::isfinite(origin.x) || !std::isfinite(origin.y) || distance < 0 ||
        std::isnan(distance))
        return hits;
    // An infinite distance gets past the test above and is cut here, because the end point and
    // `fraction * distance` need a finite length.
    distance = std::min(distance, Physics2D::kMaxCastDistance);
    struct Found {
        ColliderRecord2D* record;
        RaycastHit2D hit;
    };
    std::vector<Found> found;
    // Keeps one entry per collider, the one with the smallest fraction. With a distance of 10,
    // pieces of one collider hit at 0.6 and 0.25 leave a single hit at distance 2.5.
    auto keep = [&](ColliderRecord2D* record, Vector2 point, Vector2 normal, float fraction) {
        RaycastHit2D hit;
        hit.point = point;
        hit.normal = normal;
        hit.fraction = fraction;
        hit.distance = fraction * distance;
        hit.collider = record->collider;
        if (record->body != nullptr) hit.rigidbody = record->body->rigidbody;
        auto same =
            std::find_if(found.begin(), found.end(), [&](const Found& f) { return f.record == record; });
        if (same == found.end())
            found.push_back({record, hit});
        else if (fraction < same->hit.fraction)
            same->hit = hit;
    };
    // Box2D's ray cast does not report a shape that the ray starts inside. Such colliders are
    // added here at fraction 0, with a normal that points back along the ray.
    if (queriesStartInColliders) {
        for (ColliderRecord2D* record : OverlapPoint(origin, mask)) keep(record, origin, -unit, 0);
    }
    struct Callback : b2RayCastCallback {
        World2D* world;
        LayerMask mask;
        std::function<void(ColliderRecord2D*, Vector2, Vector2, float)> keep;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            ColliderRecord2D* record = RecordOf(fixture);
            if (record != nullptr && world->Wanted(*record, mask))
                keep(record, FromBox2D(point), FromBox2D(normal), fraction);
            return 1;  // every fixture along the whole ray
        }
    } callback;
    callback.world = this;
    callback.mask = mask;
    callback.keep = keep;
    // Box2D asserts that a ray has some length, so at distance 0 the colliders around the origin
    // are the whole answer.
    if (distance > 0) _world->RayCast(&callback, ToBox2D(origin), ToBox2D(origin + unit * distance));
    // The tree reports fixtures in no useful order. Equal fractions, such as several colliders
    // around the origin at 0, fall back to the serial so that the order is repeatable.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.hit.fraction != b.hit.fraction ? a.hit.fraction < b.hit.fraction
                                                : a.record->serial < b.record->serial;
    });
    for (Found& f : found) {
        hits.push_back(std::move(f.hit));
        if (!all) break;
    }
    return hits;
}

// Tests the fixtures as they stand, without the Prepare that the queries above begin with. A
// collider with no fixtures contains nothing.
bool World2D::Contains(const ColliderRecord2D& record, Vector2 point) const {
    return std::any_of(record.fixtures.begin(), record.fixtures.end(),
                       [&](const b2Fixture* fixture) { return fixture->TestPoint(ToBox2D(point)); });
}

Bounds World2D::BoundsOf(const ColliderRecord2D& record) const {
    float z = record.collider->transform().position().z;
    Bounds bounds;
    bool any = false;
    auto take = [&](Vector2 low, Vector2 high) {
        Bounds piece;
        piece.SetMinMax(Vector3(low.x, low.y, z), Vector3(high.x, high.y, z));
        // The first piece replaces the default box instead of joining it, so that the default does
        // not stretch the result.
        if (any)
            bounds.Encapsulate(piece);
        else
            bounds = piece;
        any = true;
    };
    for (const b2Fixture* fixture : record.fixtures) {
        const b2Transform& at = fixture->GetBody()->GetTransform();
        const b2Shape& shape = *fixture->GetShape();
        // Box2D's own boxes hold a skin around polygons; these hold the shape itself.
        if (shape.GetType() == b2Shape::e_circle) {
            const auto& circle = static_cast<const b2CircleShape&>(shape);
            Vector2 c = FromBox2D(b2Mul(at, circle.m_p));
            take(c - Vector2(circle.m_radius, circle.m_radius),
                 c + Vector2(circle.m_radius, circle.m_radius));
        } else if (shape.GetType() == b2Shape::e_polygon) {
            const auto& polygon = static_cast<const b2PolygonShape&>(shape);
            // Starting from an inside-out box lets the first vertex set both corners. Vertices
            // (0,0), (2,0) and (1,3) give low (0,0) and high (2,3).
            Vector2 low(Mathf::Infinity, Mathf::Infinity), high(-Mathf::Infinity, -Mathf::Infinity);
            for (int32 i = 0; i < polygon.m_count; ++i) {
                Vector2 v = FromBox2D(b2Mul(at, polygon.m_vertices[i]));
                low = Vector2::Min(low, v);
                high = Vector2::Max(high, v);
            }
            take(low, high);
        }
    }
    // With no fixtures there is nothing to enclose, so the box is centred on the transform.
    if (!any) bounds.center = record.collider->transform().position();
    return bounds;
}

}  // namespace engine::detail
