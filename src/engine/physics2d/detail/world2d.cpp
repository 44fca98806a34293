// Structure: registration, which body a collider belongs to, fixtures, masses, the joints that freeze
// position axes, and noticing placements and re-parenting from outside.

#include "engine/physics2d/detail/world2d.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics2d/detail/convex_pieces.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine::detail {

namespace {

/// The friction and bounce of every shape.
constexpr float kFriction = 0.4f;
constexpr float kRestitution = 0;
/// Box2D welds points closer than half its slop and needs some area to place a centroid.
constexpr float kWeld = 0.5f * b2_linearSlop;
// Polygons of this area or less are dropped by UsablePolygon.
constexpr float kLeastArea = 1e-6f;
// The floor that ApplyMass puts under a body's mass; Box2D itself would turn a mass of zero or
// less into 1.
constexpr float kLeastMass = 0.0001f;

// The vector owns the record, so erasing frees it. Callers must have dropped or cleared their
// other pointers to it first.
template <typename T>
void EraseRecord(std::vector<std::unique_ptr<T>>& records, const T* record) {
    auto at = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.get() == record; });
    if (at != records.end()) records.erase(at);
}

Vector2 ScaleXY(const Transform& transform) {
    Vector3 scale = transform.lossyScale();
    return {scale.x, scale.y};
}

/// Whether Box2D takes these convex points as a polygon: enough distinct points and some area.
bool UsablePolygon(const std::vector<b2Vec2>& points) {
    std::vector<b2Vec2> distinct;
    for (const b2Vec2& p : points) {
        if (!p.IsValid()) return false;
        bool unique = std::none_of(distinct.begin(), distinct.end(),
                                   [&](const b2Vec2& q) { return b2DistanceSquared(p, q) < kWeld * kWeld; });
        if (unique) distinct.push_back(p);
    }
    if (distinct.size() < 3) return false;
    float twice = 0;
    // The shoelace sum gives twice the signed area, with the modulo closing the outline. Taking
    // its size accepts either winding, and points on one line come out near zero and are refused.
    for (std::size_t i = 0; i < distinct.size(); ++i)
        twice += b2Cross(distinct[i], distinct[(i + 1) % distinct.size()]);
    return std::abs(twice) * 0.5f > kLeastArea;
}

bool Valid(const Pose2D& pose) {
    return std::isfinite(pose.position.x) && std::isfinite(pose.position.y) && std::isfinite(pose.angle);
}

}  // namespace

// The pose is in world space, with the angle about z in radians.
Pose2D PoseOf(const Transform& transform) {
    Vector3 position = transform.position();
    return {{position.x, position.y}, transform.eulerAngles().z * Mathf::Deg2Rad};
}

// Undoes the frame's position and turn but not its scale, so the scale stays in the resulting
// points. For a frame at (2,0) turned by 90 degrees, world point (2,3) becomes (3,0).
b2Vec2 InFrame(const Transform& frame, Vector3 world) {
    Pose2D pose = PoseOf(frame);
    return b2MulT(b2Rot(pose.angle), b2Vec2(world.x - pose.position.x, world.y - pose.position.y));
}

// Mixes the address and revision of each transform from `from` upwards, leaving out `stop`. A new
// parent or a new revision on that path therefore changes the stamp. If `from` is `stop`, the loop
// does not run and the stamp stays constant.
std::uint64_t PlacementStamp2D(const Transform& from, const Transform* stop) {
    std::uint64_t stamp = 1469598103934665603ull;
    for (const Transform* at = &from; at != nullptr && at != stop; at = at->parent()) {
        stamp = (stamp ^ reinterpret_cast<std::uintptr_t>(at)) * 1099511628211ull;
        stamp = (stamp ^ at->revision()) * 1099511628211ull;
    }
    return stamp;
}

b2BodyType TypeOf(RigidbodyType2D type) {
    // Indexed by the enum's value, so the order here must stay that of RigidbodyType2D.
    constexpr b2BodyType kTypes[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    return kTypes[static_cast<int>(type)];
}

// Adds whole turns until the angle lies closest to `near`. In degrees for ease, 10 near 370 gives
// round(360 / 360) = 1 turn, hence 370.
float NearestTurn(float angle, float near) {
    constexpr float kTurn = 2 * Mathf::PI;
    return angle + kTurn * std::round((near - angle) / kTurn);
}

World2D::World2D() : _world(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    _world->SetContactListener(this);
    _world->SetContactFilter(this);
    // A default body definition is static and sits unturned at the origin. ApplyFreeze uses this
    // body as the fixed end of its joints.
    b2BodyDef ground;
    _ground = _world->CreateBody(&ground);
    s_current = this;
}

// The components can outlive the world, so their record pointers are cleared before the records
// are freed. The Register and Unregister methods rely on null meaning "not registered".
World2D::~World2D() {
    for (auto& body : _bodies) body->rigidbody->_record = nullptr;
    for (auto& collider : _colliders) collider->collider->_record = nullptr;
    for (auto& joint : _joints) joint->joint->_record = nullptr;
    if (s_current == this) s_current = nullptr;
    // The records go before the Box2D world; nothing of Box2D's calls back while it is freed.
    _bodies.clear();
    _colliders.clear();
    _joints.clear();
    _world.reset();
}

// Creates the Box2D body at once, unlike colliders and joints, which get just a record here. A
// second call, or one for a template, does nothing.
void World2D::Register(Rigidbody2D& rigidbody) {
    if (rigidbody._record != nullptr || rigidbody.object().isTemplate()) return;
    auto record = std::make_unique<BodyRecord2D>();
    record->rigidbody = &rigidbody;
    record->serial = ++_nextSerial;
    Pose2D pose = PoseOf(rigidbody.transform());
    if (!Valid(pose)) {
        Log::Error("{}: its placement is not a finite number; its 2D body starts at the origin",
                   rigidbody.object().name);
        pose = {};
    }
    b2BodyDef def;
    def.type = TypeOf(rigidbody._bodyType);
    def.position = ToBox2D(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = ToBox2D(rigidbody._velocity);
    def.angularVelocity = rigidbody._angularVelocity * Mathf::Deg2Rad;
    // The record is held by a unique_ptr, so this address stays good when `_bodies` grows and
    // moves its elements.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(record.get());
    record->body = _world->CreateBody(&def);
    record->previous = record->current = record->shown = pose;
    // Taken even when the pose was refused, so Sync stays quiet until the transform changes again.
    record->stamp = PlacementStamp2D(rigidbody.transform(), nullptr);
    rigidbody._record = record.get();
    ApplyType(*record);
    ApplySettings(*record);
    _bodies.push_back(std::move(record));
    // Colliders below it may now belong to it, and joints waiting for a body may be built.
    _attachAll = true;
    for (auto& joint : _joints) joint->dirty = joint->dirty || joint->native == nullptr;
    Touch();
}

// Destroying a Box2D body also frees its fixtures and joints. The records that point at them must
// therefore be cleared first, and the body record itself goes last.
void World2D::Unregister(Rigidbody2D& rigidbody) {
    BodyRecord2D* record = rigidbody._record;
    if (record == nullptr) return;
    for (ColliderRecord2D* collider : record->colliders) {
        collider->fixtures.clear();  // they go with the Box2D body
        collider->body = nullptr;
        collider->dirty = true;
    }
    ForgetJointsOf(*record->body);
    // ForgetJointsOf has just destroyed this joint along with the others on the body.
    record->freeze = nullptr;
    _world->DestroyBody(record->body);
    rigidbody._record = nullptr;
    // Register starts a body from these fields, so a later registration begins at rest.
    rigidbody._velocity = {};
    rigidbody._angularVelocity = 0;
    EraseRecord(_bodies, record);
    // The colliders left behind may now belong to a body further up, or need a static body of
    // their own.
    _attachAll = true;
    Touch();
}

void World2D::Register(Collider2D& collider) {
    if (collider._record != nullptr || collider.object().isTemplate()) return;
    auto record = std::make_unique<ColliderRecord2D>();
    record->collider = &collider;
    record->serial = ++_nextSerial;
    // Copied so that Wanted can test the layer without going to the object; LayerChanged renews
    // it.
    record->layer = collider.object().layer();
    collider._record = record.get();
    _colliders.push_back(std::move(record));
    Touch();
}

void World2D::Unregister(Collider2D& collider) {
    ColliderRecord2D* record = collider._record;
    if (record == nullptr) return;
    // Must come while the record still lives, since the fixtures carry its address in their user
    // data.
    DestroyFixtures(*record);
    if (record->body != nullptr) {
        std::erase(record->body->colliders, record);
        // The lost fixtures counted towards the body's centre of mass and inertia.
        record->body->massDirty = true;
    }
    collider._record = nullptr;
    EraseRecord(_colliders, record);
    Touch();
}

// Just marks the collider, so several changes in a row cost one rebuild at the next
// EnsureStructure.
void World2D::Reshape(Collider2D& collider) {
    if (collider._record == nullptr) return;
    collider._record->dirty = true;
    Touch();
}

void World2D::Register(Joint2D& joint) {
    if (joint._record != nullptr || joint.object().isTemplate()) return;
    auto record = std::make_unique<JointRecord2D>();
    record->joint = &joint;
    joint._record = record.get();
    _joints.push_back(std::move(record));
    Touch();
}

void World2D::Unregister(Joint2D& joint) {
    JointRecord2D* record = joint._record;
    if (record == nullptr) return;
    DestroyJoint(*record);
    joint._record = nullptr;
    EraseRecord(_joints, record);
}

void World2D::Rebuild(Joint2D& joint) {
    if (joint._record == nullptr) return;
    joint._record->dirty = true;
    Touch();
}

// Changes the existing Box2D joint in place; a joint that has not been built is left alone.
void World2D::Retune(Joint2D& joint) {
    if (joint._record != nullptr && joint._record->native != nullptr) TuneJoint(*joint._record);
}

void World2D::LayerChanged(SceneObject& object) {
    for (auto& record : _colliders) {
        if (&record->collider->object() != &object) continue;
        record->layer = object.layer();
        // Makes Box2D ask the contact filter again about pairs that already exist; without it they
        // would go on under the old layer.
        for (b2Fixture* fixture : record->fixtures) fixture->Refilter();
    }
}

void World2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Keeps the index within the 32 bits of a row, so layer 33 is treated as 1. Both rows are
    // written below to keep the table symmetric.
    a &= 31;
    b &= 31;
    if (ignore) {
        _ignored[a] |= 1u << b;
        _ignored[b] |= 1u << a;
    } else {
        _ignored[a] &= ~(1u << b);
        _ignored[b] &= ~(1u << a);
    }
    _refilterAll = true;
    Touch();
}

Vector2 World2D::gravity() const {
    return FromBox2D(_world->GetGravity());
}

void World2D::gravity(Vector2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        Log::Error("2D gravity is refused: it is not a finite number");
        return;
    }
    _world->SetGravity(ToBox2D(value));
    // Sleeping bodies would not notice.
    for (auto& body : _bodies) body->body->SetAwake(true);
}

void World2D::ApplyType(BodyRecord2D& record) {
    b2BodyType type = TypeOf(record.rigidbody->_bodyType);
    if (record.body->GetType() != type) record.body->SetType(type);
    if (type == b2_staticBody) record.previous = record.current;
    // Changing the type makes Box2D compute the mass anew, and both ApplyMass and ApplyFreeze act
    // on dynamic bodies alone, so both have to run again.
    record.massDirty = record.freezeDirty = true;
    Touch();
}

void World2D::ApplySettings(BodyRecord2D& record) {
    const Rigidbody2D& rigidbody = *record.rigidbody;
    b2Body& body = *record.body;
    body.SetGravityScale(rigidbody._gravityScale);
    body.SetLinearDamping(rigidbody._drag);
    body.SetAngularDamping(rigidbody._angularDrag);
    bool fixed = (rigidbody._constraints & kFreeze2DRotation) != 0;
    if (body.IsFixedRotation() != fixed) body.SetFixedRotation(fixed);  // resets the mass
    record.massDirty = true;
    Touch();
}

// Searches from the collider's own object up to the root, so the nearest registered body wins. A
// Rigidbody2D without a record is passed over and the search goes on above it.
BodyRecord2D* World2D::FindBody(const Collider2D& collider) const {
    for (const Transform* at = &collider.transform(); at != nullptr; at = at->parent()) {
        if (auto* body = at->object().GetComponent<Rigidbody2D>();
            body != nullptr && body->_record != nullptr)
            return body->_record;
    }
    return nullptr;
}

// The order matters. Colliders come first because masses are worked out from their fixtures, and
// joints come last, when the bodies they connect have their final fixtures and mass.
void World2D::EnsureStructure(bool stepping) {
    if (!_dirty) return;
    // Cleared before the work, so that a flag set during it is still there at the next call.
    _dirty = false;
    if (_attachAll) {
        _attachAll = false;
        for (auto& collider : _colliders) {
            // Marks just the colliders whose nearest body has changed; the others keep their
            // fixtures and contacts.
            if (FindBody(*collider->collider) != collider->body) collider->dirty = true;
        }
    }
    for (auto& collider : _colliders) {
        if (collider->dirty) RebuildCollider(*collider);
    }
    if (_refilterAll) {
        _refilterAll = false;
        for (auto& collider : _colliders) {
            for (b2Fixture* fixture : collider->fixtures) fixture->Refilter();
        }
    }
    for (auto& body : _bodies) {
        if (body->massDirty) ApplyMass(*body);
        if (body->freezeDirty) ApplyFreeze(*body);
    }
    for (auto& joint : _joints) {
        if (joint->dirty) RebuildJoint(*joint, stepping);
    }
}

// Brings Box2D up to date with the transforms before a query. Outside a fixed step a moved body
// also gets its previous pose replaced, so it is not shown gliding over from its old place.
void World2D::Prepare() {
    CheckPlacements(!Time::inFixedTimeStep());
    EnsureStructure();
}

// A collider without a rigidbody has a static body of its own, which takes its fixtures with it.
// On a shared body they are removed one by one, leaving those of other colliders.
void World2D::DestroyFixtures(ColliderRecord2D& record) {
    if (record.own != nullptr) {
        _world->DestroyBody(record.own);  // with its fixtures
        record.own = nullptr;
    } else {
        for (b2Fixture* fixture : record.fixtures) fixture->GetBody()->DestroyFixture(fixture);
    }
    record.fixtures.clear();
}

// Tries to change the existing fixtures first and builds new ones if that fails. The shapes are
// expressed in the frame of the body they hang on: the rigidbody's, or the collider's own.
void World2D::RebuildCollider(ColliderRecord2D& record) {
    const Collider2D& collider = *record.collider;
    BodyRecord2D* body = FindBody(collider);
    const Transform& frame = body != nullptr ? body->rigidbody->transform() : collider.transform();
    // The trigger flag counts because the sensor state and density are given to fixtures when they
    // are created.
    bool sameHome = body == record.body && record.trigger == collider._isTrigger && !record.fixtures.empty();
    if (sameHome && record.own != nullptr) {
        Pose2D pose = PoseOf(frame);
        // The shapes below are relative to this pose, so the collider's own body has to be there
        // before they are put on it.
        if (Valid(pose)) record.own->SetTransform(ToBox2D(pose.position), pose.angle);
    }
    std::vector<PieceShape> shapes = ShapesOf(collider, frame);
    // Said once, not at every step that finds it still without area.
    if (shapes.empty() && !record.shapeless)
        Log::Warning("{}: its 2D collider has no area at this scale and touches nothing",
                     collider.object().name);
    record.shapeless = shapes.empty();
    if (!sameHome || !ReshapeInPlace(record, shapes)) {
        DestroyFixtures(record);
        if (record.body != nullptr) {
            // Leaves the old body's list before joining the new one. When both are the same body,
            // this also prevents a double entry.
            std::erase(record.body->colliders, &record);
            record.body->massDirty = true;
        }
        record.body = body;
        record.trigger = collider._isTrigger;
        b2Body* target = body != nullptr ? body->body : nullptr;
        if (body != nullptr) {
            body->colliders.push_back(&record);
        } else {
            Pose2D pose = PoseOf(frame);
            b2BodyDef def;
            // With a pose that is not finite, the definition keeps its default place at the
            // origin.
            if (Valid(pose)) {
                def.position = ToBox2D(pose.position);
                def.angle = pose.angle;
            }
            record.own = target = _world->CreateBody(&def);
        }
        CreateFixtures(record, *target, shapes);
    }
    if (body != nullptr) body->massDirty = true;
    // Under a rigidbody the stamp stops short of the body, whose own motion must not cause a
    // rebuild. Without one it runs to the root, so that any move above the collider is noticed.
    record.stamp = PlacementStamp2D(collider.transform(), body != nullptr ? &frame : nullptr);
    // Kept apart from the stamp because a scale on the body or above it changes the shape too, yet
    // lies outside the stamped path.
    record.scale = ScaleXY(collider.transform());
    record.dirty = false;
}

// Takes points from the collider's local space through world space into the frame, so scale, tilt
// and offset all end up in the shape. An empty result means there is nothing Box2D could use.
std::vector<PieceShape> World2D::ShapesOf(const Collider2D& collider, const Transform& frame) const {
    std::vector<PieceShape> shapes;
    const Transform& transform = collider.transform();
    auto place = [&](Vector2 local) {
        return InFrame(frame, transform.TransformPoint(Vector3(local.x, local.y, 0)));
    };
    auto addPolygon = [&](const std::vector<Vector2>& local) {
        std::vector<b2Vec2> points;
        for (Vector2 p : local) points.push_back(place(p + collider._offset));
        // Drops this piece alone; the other pieces of the collider remain.
        if (!UsablePolygon(points)) return;
        PieceShape& box = shapes.emplace_back();
        box.circle = false;
        // Set builds the convex hull itself, so a mirrored scale that reverses the winding does no
        // harm.
        box.polygon.Set(points.data(), static_cast<int32>(points.size()));
    };
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        Vector2 scale = ScaleXY(transform);
        // Box2D has no ellipses, so the circle follows the larger axis: radius 0.5 at scale (2,
        // -3) gives 1.5.
        float radius = std::abs(circle->radius()) * std::max(std::abs(scale.x), std::abs(scale.y));
        b2Vec2 center = place(collider._offset);
        if (radius > kWeld && std::isfinite(radius) && center.IsValid()) {
            PieceShape& box = shapes.emplace_back();
            box.circle = true;
            box.disc.m_p = center;
            box.disc.m_radius = radius;
        }
    } else if (const auto* box = dynamic_cast<const BoxCollider2D*>(&collider)) {
        Vector2 half = box->size() * 0.5f;
        addPolygon({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
    } else if (const auto* polygon = dynamic_cast<const PolygonCollider2D*>(&collider)) {
        // An outline may be concave or have many points, while a Box2D polygon is convex and holds
        // at most b2_maxPolygonVertices.
        for (const auto& piece : ConvexPieces(polygon->points(), b2_maxPolygonVertices)) addPolygon(piece);
    }
    return shapes;
}

// Compares count and kinds before changing anything, so a false return leaves the fixtures
// untouched. `record.fixtures` must not be empty, which `sameHome` ensures in RebuildCollider.
bool World2D::ReshapeInPlace(ColliderRecord2D& record, const std::vector<PieceShape>& shapes) {
    if (shapes.size() != record.fixtures.size()) return false;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        bool circle = record.fixtures[i]->GetType() == b2Shape::e_circle;
        if (circle != shapes[i].circle) return false;
    }
    // Same kinds of shape: change them where they are, so that their contacts go on.
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        b2Shape* shape = record.fixtures[i]->GetShape();
        if (shapes[i].circle)
            *static_cast<b2CircleShape*>(shape) = shapes[i].disc;
        else
            *static_cast<b2PolygonShape*>(shape) = shapes[i].polygon;
    }
    // Setting the pose it has brings Box2D's boxes of the shapes up to date.
    b2Body& body = *record.fixtures.front()->GetBody();
    body.SetTransform(body.GetPosition(), body.GetAngle());
    return true;
}

// Fixtures are stored in the order of `shapes`; ReshapeInPlace pairs the two lists by index.
void World2D::CreateFixtures(ColliderRecord2D& record, b2Body& body, const std::vector<PieceShape>& shapes) {
    const Collider2D& collider = *record.collider;
    b2FixtureDef def;
    def.friction = kFriction;
    def.restitution = kRestitution;
    def.isSensor = collider._isTrigger;
    def.density = collider._isTrigger ? 0.0f : 1.0f;  // triggers add no mass
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&record);
    for (const PieceShape& shape : shapes) {
        def.shape = shape.circle ? static_cast<const b2Shape*>(&shape.disc) : &shape.polygon;
        // Box2D copies the shape, so the caller's list may go away afterwards.
        record.fixtures.push_back(body.CreateFixture(&def));
    }
}

// Takes the centre of mass and the spread of mass from the fixtures, but the total from the
// rigidbody.
void World2D::ApplyMass(BodyRecord2D& record) {
    record.massDirty = false;
    b2Body& body = *record.body;
    if (body.GetType() != b2_dynamicBody) return;
    body.ResetMassData();  // from the solid fixtures, at density 1
    b2MassData data;
    body.GetMassData(&data);
    float mass = std::max(record.rigidbody->_mass, kLeastMass);
    b2MassData wanted;
    wanted.mass = mass;
    // A body without solid fixtures has mass 0 here; its centre is then its origin and its inertia
    // 0, so torques do not turn it.
    wanted.center = data.mass > 0 ? data.center : b2Vec2_zero;
    // Box2D keeps the inertia about the body's origin; scale the part about the centre of mass.
    float aboutCenter = data.mass > 0 ? (data.I - data.mass * b2Dot(data.center, data.center)) : 0;
    float scaled = aboutCenter * (data.mass > 0 ? mass / data.mass : 0);
    // Moves the inertia back to the origin. With mass 4, inertia 10 and centre (1,0), the part
    // about the centre is 10 - 4 = 6. For a wanted mass of 2 it scales to 3, and 3 + 2 = 5 is
    // passed on.
    wanted.I = scaled > 1e-9f ? scaled + mass * b2Dot(wanted.center, wanted.center) : 0;
    body.SetMassData(&wanted);
}

// Holds frozen axes with a joint to the ground body. The joint is made anew each time because its
// anchor is the body's position at that moment, which is why a new placement sets `freezeDirty`.
// Frozen rotation is handled by ApplySettings.
void World2D::ApplyFreeze(BodyRecord2D& record) {
    record.freezeDirty = false;
    if (record.freeze != nullptr) {
        _world->DestroyJoint(record.freeze);
        record.freeze = nullptr;
    }
    std::uint32_t frozen = record.rigidbody->_constraints & kFreeze2DPosition;
    if (frozen == 0 || record.body->GetType() != b2_dynamicBody) return;
    b2Vec2 at = record.body->GetPosition();
    if (frozen == kFreeze2DPosition) {
        // Both axes: pinned at its origin, free to turn.
        b2RevoluteJointDef def;
        def.bodyA = _ground;
        def.bodyB = record.body;
        // The ground body lies unturned at the origin, so a world point serves as its local
        // anchor. The other anchor keeps its default, the body's own origin.
        def.localAnchorA = at;
        record.freeze = _world->CreateJoint(&def);
    } else {
        // One axis: the origin slides along the other one, free to turn.
        b2WheelJointDef def;
        def.bodyA = _ground;
        def.bodyB = record.body;
        def.localAnchorA = at;
        // The axis is the direction that stays free: with x frozen, the body slides along (0, 1).
        def.localAxisA = frozen == kFreeze2DPositionX ? b2Vec2(0, 1) : b2Vec2(1, 0);
        record.freeze = _world->CreateJoint(&def);
    }
}

void World2D::ForgetJointsOf(b2Body& body) {
    for (b2JointEdge* edge = body.GetJointList(); edge != nullptr;) {
        b2Joint* joint = edge->joint;
        // The edge is part of the joint, so the next one has to be read before the joint is
        // destroyed.
        edge = edge->next;
        // A freeze joint carries no record and is simply destroyed; whoever calls this clears the
        // body's `freeze` pointer.
        if (auto* record = reinterpret_cast<JointRecord2D*>(joint->GetUserData().pointer)) {
            record->native = nullptr;
            record->dirty = true;
        }
        _world->DestroyJoint(joint);
    }
}

// Compares the stored stamps and scales with the transforms to find what was moved, scaled or
// given a new parent since.
void World2D::CheckPlacements(bool snap) {
    for (auto& body : _bodies) Sync(*body, snap);
    for (auto& record : _colliders) {
        if (record->dirty) continue;
        const Transform& transform = record->collider->transform();
        // Must be the same stop that RebuildCollider used, or the stamps would not match even when
        // nothing moved.
        const Transform* stop = record->body ? &record->body->rigidbody->transform() : nullptr;
        Vector2 scale = ScaleXY(transform);
        bool scaled = scale.x != record->scale.x || scale.y != record->scale.y;
        if (!scaled && PlacementStamp2D(transform, stop) == record->stamp) continue;
        // Anything but a static collider moving as a whole changes the shape.
        if (record->body != nullptr || scaled || FindBody(*record->collider) != nullptr) {
            record->dirty = true;
            Touch();
        } else {
            MoveStatic(*record);
        }
    }
}

// Moves the collider's own body without touching its fixtures. The stamp is stored first, so a
// pose that is not finite is not tried again until the transform changes.
void World2D::MoveStatic(ColliderRecord2D& record) {
    const Transform& transform = record.collider->transform();
    record.stamp = PlacementStamp2D(transform, nullptr);
    Pose2D pose = PoseOf(transform);
    if (!Valid(pose) || record.own == nullptr) return;
    // Moving a static body does not wake its neighbours: a box asleep on a floor would stay
    // hanging after the floor had gone.
    WakeAround(*record.own);  // what rested on it where it was
    record.own->SetTransform(ToBox2D(pose.position), pose.angle);
    WakeAround(*record.own);  // and what it comes to touch
}

// Wakes the bodies whose boxes in the tree meet the joint box of this body's fixtures at its
// current pose. MoveStatic therefore calls it both before and after the move.
void World2D::WakeAround(b2Body& body) {
    b2AABB box;
    bool any = false;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext()) {
        for (int32 child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            b2AABB aabb;
            fixture->GetShape()->ComputeAABB(&aabb, body.GetTransform(), child);
            // The first box replaces `box`, which holds no meaningful values until then.
            if (any)
                box.Combine(aabb);
            else
                box = aabb;
            any = true;
        }
    }
    if (!any) return;
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* fixture) override {
            fixture->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    _world->QueryAABB(&waker, box);
}

}  // namespace engine::detail
