// Contacts: Box2D tells which of its contacts begin and end while it steps; a pair of colliders begins to
// touch when its first Box2D contact does (a concave polygon has one a piece). What began is told to the
// listeners after the step, through references that are read again after every call.

#include <algorithm>
#include <tuple>

#include "engine/physics2d/detail/world2d.h"
#include "engine/scene/detail/listeners.h"
#include "engine/scene/scene_object.h"

namespace engine::detail {

namespace {

// The fixture's user data holds the record's address. A fixture without one gives nullptr, which
// the callbacks below take as a fixture to leave alone.
ColliderRecord2D* RecordOf(b2Fixture* fixture) {
    return reinterpret_cast<ColliderRecord2D*>(fixture->GetUserData().pointer);
}

// Ordered by serial, so a pair has one key whichever fixture Box2D names first: serials 7 and 3
// give (3, 7) either way.
std::pair<std::uint64_t, std::uint64_t> KeyOf(const ColliderRecord2D& a, const ColliderRecord2D& b) {
    return std::minmax(a.serial, b.serial);
}

}  // namespace

bool World2D::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const ColliderRecord2D* x = RecordOf(a);
    const ColliderRecord2D* y = RecordOf(b);
    return x != nullptr && y != nullptr && LayersMeet(x->layer, y->layer);
}

void World2D::BeginContact(b2Contact* contact) {
    ColliderRecord2D* x = RecordOf(contact->GetFixtureA());
    ColliderRecord2D* y = RecordOf(contact->GetFixtureB());
    if (x == nullptr || y == nullptr) return;
    // The count rises outside a step too, so that EndContact can balance it, but only a change
    // from 0 during a step is told. A polygon whose two pieces land on a box counts 1, then 2, and
    // is told once, with the points of the first contact alone.
    if (_touching[KeyOf(*x, *y)]++ > 0 || !_stepping) return;
    // Side a is the one with the lower serial, whatever Box2D's fixture order, so a swap must also
    // turn the normal below.
    bool swapped = y->serial < x->serial;
    ColliderRecord2D& a = swapped ? *y : *x;
    ColliderRecord2D& b = swapped ? *x : *y;
    Began began;
    began.first = a.serial;
    began.second = b.serial;
    began.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    began.a = a.collider;
    began.b = b.collider;
    // Box2D meets the pair before it solves the step: these are the velocities they met with.
    if (a.body != nullptr) {
        began.bodyA = a.body->rigidbody;
        began.velocityA = FromBox2D(a.body->body->GetLinearVelocity());
    }
    if (b.body != nullptr) {
        began.bodyB = b.body->rigidbody;
        began.velocityB = FromBox2D(b.body->body->GetLinearVelocity());
    }
    if (!began.trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal points from fixture A toward fixture B.
        began.normal = FromBox2D(swapped ? -manifold.normal : manifold.normal);
        for (int32 i = 0; i < contact->GetManifold()->pointCount; ++i)
            began.points.emplace_back(FromBox2D(manifold.points[i]), manifold.separations[i]);
    }
    _began.push_back(std::move(began));
}

void World2D::EndContact(b2Contact* contact) {
    ColliderRecord2D* x = RecordOf(contact->GetFixtureA());
    ColliderRecord2D* y = RecordOf(contact->GetFixtureB());
    if (x == nullptr || y == nullptr) return;
    auto pair = _touching.find(KeyOf(*x, *y));
    // The pair is dropped with its last contact, so the next touch counts from 0 and is told
    // again; going from 2 to 1 tells nothing.
    if (pair != _touching.end() && --pair->second <= 0) _touching.erase(pair);
}

bool World2D::Live(const Ref<Collider2D>& collider, std::uint64_t serial) {
    const Collider2D* c = collider.get();
    // The serial is compared as well as the reference: a collider that now has a record with
    // another serial is not the one that touched.
    return c != nullptr && c->_record != nullptr && c->_record->serial == serial && c->isActiveAndEnabled() &&
           !c->object().destroying();
}

void World2D::Dispatch(std::vector<Began>& began) {
    // Sorting by serials makes the order of the calls independent of the order in which Box2D
    // found the contacts.
    std::sort(began.begin(), began.end(), [](const Began& x, const Began& y) {
        return std::tie(x.first, x.second) < std::tie(y.first, y.second);
    });
    for (Began& pair : began) {
        auto live = [&] { return Live(pair.a, pair.first) && Live(pair.b, pair.second); };
        // Callbacks for an earlier pair may have disabled or destroyed one of these colliders.
        if (!live()) continue;
        Moment moment = pair.trigger ? kTriggerEnter2D : kCollisionEnter2D;
        // Both lists are gathered before the first call, so what side a's callbacks add or remove
        // does not change who is on side b's list.
        std::vector<Ref<Component>> sides[2];
        GatherListeners(pair.a->object(), pair.bodyA ? &pair.bodyA->object() : nullptr, moment, sides[0]);
        GatherListeners(pair.b->object(), pair.bodyB ? &pair.bodyB->object() : nullptr, moment, sides[1]);
        for (int side = 0; side < 2 && live(); ++side) {
            Collider2D& self = side == 0 ? *pair.a : *pair.b;
            Collider2D& other = side == 0 ? *pair.b : *pair.a;
            Collision2D collision;
            if (!pair.trigger) {
                // Read anew for each side, since side a's callbacks may have destroyed the body;
                // the collision then names the collider's own object, as for a static one.
                Rigidbody2D* otherBody = side == 0 ? pair.bodyB.get() : pair.bodyA.get();
                collision.collider = &other;
                collision.rigidbody = otherBody;
                collision.object = otherBody != nullptr ? &otherBody->object() : &other.object();
                // With a moving at (3, 0) and b at rest, side a is told (-3, 0) and side b (3, 0).
                collision.relativeVelocity =
                    side == 0 ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
                // The normal points toward this side: from b toward a for side a.
                Vector2 normal = side == 0 ? -pair.normal : pair.normal;
                for (const auto& [point, separation] : pair.points)
                    collision.contacts.push_back({point, normal, separation, &self, &other});
            }
            for (const Ref<Component>& ref : sides[side]) {
                // A dead collider ends the calls for the whole pair, while a listener that is gone
                // or disabled is merely skipped.
                if (!live()) break;
                Component* listener = ref.get();
                if (listener == nullptr || !listener->isActiveAndEnabled() || listener->object().destroying())
                    continue;
                if (pair.trigger)
                    listener->OnTriggerEnter2D(other);
                else
                    listener->OnCollisionEnter2D(collision);
            }
        }
    }
}

}  // namespace engine::detail
