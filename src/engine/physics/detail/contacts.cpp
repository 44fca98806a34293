// Contacts after a step: which pairs of colliders touch, how that differs from the step before, and telling
// the listeners. Everything the listeners may change (objects, colliders, bodies, Bullet's objects) is read
// again through references after every call; Bullet is not touched once the calls begin.

#include <algorithm>
#include <tuple>

#include "engine/physics/detail/world.h"
#include "engine/scene/detail/listeners.h"
#include "engine/scene/scene_object.h"

namespace engine::detail {

namespace {

/// A new solid pair touches within this distance; Bullet keeps points a little apart as it settles them.
constexpr float kSolidTouch = 0.01f;
/// A new trigger pair touches when the shapes overlap.
constexpr float kTriggerTouch = 0;

// The kind's number is the index into this table, so the order here must match the Kind enum, and
// a new kind needs an entry.
Moment MomentOf(int kind) {
    constexpr Moment kMoments[] = {kTriggerEnter, kTriggerStay, kTriggerExit, kCollisionEnter};
    return kMoments[kind];
}

template <typename A, typename B>
bool KeyLess(const A& a, const B& b) {
    // Orders by the first serial, then the second: (2, 9) comes before (3, 1). The sort, the
    // binary search and the walk in Compare all rely on this same order.
    return std::tie(a.first, a.second) < std::tie(b.first, b.second);
}

/// Keeps the room of a list of points that is done with, for a pair of a later step.
void Recycle(std::vector<ContactPoint>& points, std::vector<std::vector<ContactPoint>>& lists) {
    if (points.capacity() == 0) return;
    points.clear();
    lists.push_back(std::move(points));
}

}  // namespace

// Turns Bullet's manifolds into one sorted entry per pair of colliders. Must run before Compare,
// while _touching still holds the pairs of the step before.
void World::CollectContacts(std::vector<Found>& found) {
    for (Found& pair : found) Recycle(pair.points, _pointLists);
    found.clear();
    int manifolds = _dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *_dispatcher->getManifoldByIndexInternal(i);
        int count = manifold.getNumContacts();
        // Bullet can keep a manifold for two bodies that are merely near each other, with no
        // points in it.
        if (count == 0) continue;
        const btManifoldPoint& first = manifold.getContactPoint(0);
        ColliderRecord* x = ColliderOf(manifold.getBody0(), first.m_index0);
        ColliderRecord* y = ColliderOf(manifold.getBody1(), first.m_index1);
        if (x == nullptr || y == nullptr || x == y) continue;
        // The lower serial becomes a, so a pair has one key whichever way round Bullet lists it:
        // serials 7 and 3 give (3, 7) both ways.
        bool swapped = y->serial < x->serial;
        Found pair;
        pair.a = swapped ? y : x;
        pair.b = swapped ? x : y;
        pair.first = pair.a->serial;
        pair.second = pair.b->serial;
        pair.trigger = x->trigger || y->trigger;
        pair.distance = first.getDistance();
        // Points are told only when a collision begins.
        bool wantPoints =
            !pair.trigger && !std::binary_search(_touching.begin(), _touching.end(), pair,
                                                 [](const auto& a, const auto& b) { return KeyLess(a, b); });
        if (wantPoints && !_pointLists.empty()) {
            pair.points = std::move(_pointLists.back());
            _pointLists.pop_back();
        }
        for (int p = 0; p < count; ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // Keeps the smallest distance, also for pairs whose points are not wanted: 0.004 and
            // -0.02 give -0.02.
            pair.distance = std::min(pair.distance, point.getDistance());
            if (!wantPoints) continue;
            // Bullet's normal points from body 1 toward body 0.
            btVector3 normal = swapped ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
            ContactPoint contact;
            contact.point = FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            // Already turned where the sides were swapped, so it points from b toward a; Dispatch
            // turns it again for b's listeners.
            contact.normal = FromBullet(normal);
            contact.separation = point.getDistance();
            pair.points.push_back(contact);
        }
        found.push_back(std::move(pair));
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return KeyLess(a, b); });
    // A pair of colliders can have more than one manifold; make it one entry, in place.
    std::size_t kept = 0;
    for (Found& pair : found) {
        if (kept > 0 && found[kept - 1].first == pair.first && found[kept - 1].second == pair.second) {
            Found& into = found[kept - 1];
            into.distance = std::min(into.distance, pair.distance);
            into.points.insert(into.points.end(), pair.points.begin(), pair.points.end());
        } else {
            // An entry already in its place is left alone, as moving it onto itself could lose its
            // points.
            if (&found[kept] != &pair) found[kept] = std::move(pair);
            ++kept;
        }
    }
    found.erase(found.begin() + static_cast<std::ptrdiff_t>(kept), found.end());
}

// Sets the pairs found now against those of the step before, writes the resulting events and makes
// the new list the one to compare with next time.
void World::Compare(std::vector<Found>& found, std::vector<Event>& events) {
    for (Event& e : events) Recycle(e.points, _pointLists);
    events.clear();
    std::vector<Touch>& touching = _nextTouching;
    touching.clear();
    auto event = [&](Kind kind, Found& pair) {
        Event e;
        e.kind = kind;
        e.first = pair.first;
        e.second = pair.second;
        e.a = pair.a->collider;
        e.b = pair.b->collider;
        if (pair.a->body != nullptr) {
            e.bodyA = pair.a->body->rigidbody;
            // The velocity from before the step, because the solver has already changed the
            // current one by the time contacts are read.
            e.velocityA = pair.a->body->velocityBeforeStep;
        }
        if (pair.b->body != nullptr) {
            e.bodyB = pair.b->body->rigidbody;
            e.velocityB = pair.b->body->velocityBeforeStep;
        }
        e.points = std::move(pair.points);  // moved, not copied: the pair is done with
        events.push_back(std::move(e));
    };
    // Both lists are ordered by serials: walk them side by side.
    std::size_t i = 0, j = 0;
    while (i < found.size() || j < _touching.size()) {
        // The smaller key goes first, and equal keys advance both lists. With (1, 2), (3, 5) found
        // and (1, 2), (2, 4) from before, the walk meets (1, 2) as staying, (2, 4) as gone and (3,
        // 5) as new.
        bool fromFound = j == _touching.size() || (i < found.size() && !KeyLess(_touching[j], found[i]));
        bool fromBefore = i == found.size() || (j < _touching.size() && !KeyLess(found[i], _touching[j]));
        if (fromFound && fromBefore) {
            // A known pair stays whatever its distance while Bullet reports points for it; only
            // new pairs are held to the touch distance, so a small wobble does not begin the
            // contact again.
            touching.push_back(_touching[j]);
            if (found[i].trigger) event(Kind::TriggerStay, found[i]);
            ++i, ++j;
        } else if (fromFound) {
            Found& pair = found[i++];
            // A pair still too far apart is not remembered, so it is tested as new again in the
            // next step: a solid pair at 0.015 is passed over, at 0.008 it enters.
            if (pair.distance > (pair.trigger ? kTriggerTouch : kSolidTouch)) continue;
            touching.push_back({pair.first, pair.second, pair.a->collider, pair.b->collider, pair.trigger});
            event(pair.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, pair);
        } else {
            // A solid pair ends silently; only triggers report an exit.
            const Touch& gone = _touching[j++];
            // A side that left the simulation is forgotten without an exit.
            if (!gone.trigger || !Live(gone.a, gone.first) || !Live(gone.b, gone.second)) continue;
            Event e;
            e.kind = Kind::TriggerExit;
            e.first = gone.first;
            e.second = gone.second;
            e.a = gone.a;
            e.b = gone.b;
            events.push_back(std::move(e));
        }
    }
    // The walk went in key order, so the new list is already sorted for the next binary search;
    // swapping keeps the room of both.
    _touching.swap(touching);
}

bool World::Live(const Ref<Collider>& collider, std::uint64_t serial) {
    const Collider* c = collider.get();
    // The record is checked before its serial is read. A collider whose record has another serial
    // no longer counts as the one this contact was found with.
    return c != nullptr && c->_record != nullptr && c->_record->serial == serial && c->isActiveAndEnabled() &&
           !c->object().destroying();
}

// Tells a's side first, then b's. A callback may disable or destroy either collider, so both are
// checked again before each call, and the rest of the event is dropped once one is gone.
void World::Dispatch(std::vector<Event>& events) {
    for (Event& e : events) {
        auto live = [&] { return Live(e.a, e.first) && Live(e.b, e.second); };
        if (!live()) continue;
        Moment moment = MomentOf(static_cast<int>(e.kind));
        std::vector<Ref<Component>>(&sides)[2] = _listeners;
        // Both sides are gathered before the first call, so a's callbacks cannot change who is on
        // b's list.
        GatherListeners(e.a->object(), e.bodyA ? &e.bodyA->object() : nullptr, moment, sides[0]);
        GatherListeners(e.b->object(), e.bodyB ? &e.bodyB->object() : nullptr, moment, sides[1]);
        for (int side = 0; side < 2 && live(); ++side) {
            Collider& other = side == 0 ? *e.b : *e.a;
            Collision collision;
            // Borrows the member's room and hands it back once the side is done; the clear drops
            // contacts left from an earlier collision.
            collision.contacts = std::move(_collisionContacts);
            collision.contacts.clear();
            bool collisionMade = false;
            for (const Ref<Component>& ref : sides[side]) {
                if (!live()) break;
                Component* listener = ref.get();
                if (listener == nullptr || !listener->isActiveAndEnabled() || listener->object().destroying())
                    continue;
                switch (e.kind) {
                    case Kind::TriggerEnter:
                        listener->OnTriggerEnter(other);
                        break;
                    case Kind::TriggerStay:
                        listener->OnTriggerStay(other);
                        break;
                    case Kind::TriggerExit:
                        listener->OnTriggerExit(other);
                        break;
                    case Kind::CollisionEnter:
                        if (!collisionMade) {
                            Rigidbody* otherBody = side == 0 ? e.bodyB.get() : e.bodyA.get();
                            collision.collider = &other;
                            collision.rigidbody = otherBody;
                            collision.object = otherBody != nullptr ? &otherBody->object() : &other.object();
                            // Other minus own: with a at 3 and b at -1 along x, a's side is told
                            // -4 and b's side 4.
                            collision.relativeVelocity =
                                side == 0 ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
                            Collider& self = side == 0 ? *e.a : *e.b;
                            for (const ContactPoint& point : e.points) {
                                ContactPoint contact = point;
                                // Stored normals point toward a, so b's side gets them reversed:
                                // (0, 1, 0) becomes (0, -1, 0).
                                if (side == 1) contact.normal = -contact.normal;
                                contact.thisCollider = &self;
                                contact.otherCollider = &other;
                                collision.contacts.push_back(contact);
                            }
                            collisionMade = true;
                        }
                        listener->OnCollisionEnter(collision);
                        break;
                }
            }
            _collisionContacts = std::move(collision.contacts);
        }
    }
}

}  // namespace engine::detail
