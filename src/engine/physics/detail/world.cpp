#include "engine/physics/detail/world.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/detail/shape_geometry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine::detail {

namespace {

/// Below these speeds (units and radians per second) for two seconds a body falls asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
/// Room for this many touching pairs before the collision library allocates more.
constexpr int kContactPool = 512;
/// Room for the listeners on each side of a contact.
constexpr int kListenersAPair = 16;
/// Room for the solid and for the trigger colliders of a body.
constexpr int kCollidersABody = 8;
/// Room for the records of bodies and colliders that leave at once, kept for those that join later, and for
/// the shapes they leave behind.
constexpr int kLeavingRoom = 256;
/// Lists of contact points made ready, and the points each has room for: a manifold holds up to four, and
/// a pair of compounds may have two.
constexpr int kReadyPointLists = 16;
constexpr int kPointsAPair = 8;

const Actor* ActorOf(const btBroadphaseProxy* proxy) {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return static_cast<const Actor*>(object->getUserPointer());
}

/// Decides which Bullet objects may touch at all: the layer matrix, and who has a body.
struct PairFilter final : btOverlapFilterCallback {
    explicit PairFilter(const World& world) : world(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const Actor* first = ActorOf(a);
        const Actor* second = ActorOf(b);
        return first == nullptr || second == nullptr || world.PairWanted(*first, *second);
    }
    const World& world;
};

/// The layer matrix between two colliders of which one or both are a body's compound children. Bullet asks
/// it for every pair of children whose boxes overlap.
bool ChildPairWanted(const btCollisionShape* a, const btCollisionShape* b) {
    auto* first = static_cast<const ColliderRecord*>(a->getUserPointer());
    auto* second = static_cast<const ColliderRecord*>(b->getUserPointer());
    World* world = World::current();
    return world == nullptr || first == nullptr || second == nullptr ||
           world->LayersMeet(first->layer, second->layer);
}

btShapePairCallback s_childCallbackBefore = nullptr;
btShapePairCallback s_childChildCallbackBefore = nullptr;

std::unique_ptr<btCollisionShape> MakeShape(const WorldShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius);
        case ShapeKind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBullet(shape.halfExtents));
            // The margin lies inside a box; a thin box needs a thinner one.
            float thinnest = std::min({shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z});
            box->setMargin(std::min(box->getMargin(), thinnest * 0.5f));
            return box;
        }
        case ShapeKind::Capsule: {
            float length = 2 * shape.halfLength;
            if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(shape.radius, length);
            if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(shape.radius, length);
            return std::make_unique<btCapsuleShape>(shape.radius, length);
        }
    }
    return nullptr;
}

bool SameDimensions(const WorldShape& a, const WorldShape& b) {
    return a.kind == b.kind && a.axis == b.axis && a.radius == b.radius && a.halfLength == b.halfLength &&
           a.halfExtents.x == b.halfExtents.x && a.halfExtents.y == b.halfExtents.y &&
           a.halfExtents.z == b.halfExtents.z;
}

Pose PoseOf(const Transform& transform) {
    return {transform.position(), transform.rotation()};
}

void InsertBySerial(std::vector<ColliderRecord*>& list, ColliderRecord* collider) {
    auto at = std::lower_bound(
        list.begin(), list.end(), collider,
        [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; });
    list.insert(at, collider);
}

/// A record for one joining: a spare one made as new, keeping only the room of its lists, or a new one.
std::unique_ptr<BodyRecord> TakeBody(std::vector<std::unique_ptr<BodyRecord>>& spare) {
    if (spare.empty()) {
        // Room for the colliders of a craft, so that a recycled record takes those of any other.
        auto record = std::make_unique<BodyRecord>();
        record->solids.reserve(kCollidersABody);
        record->triggers.reserve(kCollidersABody);
        return record;
    }
    std::unique_ptr<BodyRecord> record = std::move(spare.back());
    spare.pop_back();
    std::vector<ColliderRecord*> solids = std::move(record->solids);
    std::vector<ColliderRecord*> triggers = std::move(record->triggers);
    *record = BodyRecord{};
    solids.clear();
    triggers.clear();
    record->solids = std::move(solids);
    record->triggers = std::move(triggers);
    return record;
}

std::unique_ptr<ColliderRecord> TakeCollider(std::vector<std::unique_ptr<ColliderRecord>>& spare) {
    if (spare.empty()) return std::make_unique<ColliderRecord>();
    std::unique_ptr<ColliderRecord> record = std::move(spare.back());
    spare.pop_back();
    *record = ColliderRecord{};
    return record;
}

/// Takes a leaving record out of `records` into `spare`, with what it still holds let go, as it would be
/// if it were freed.
template <typename Record>
void Retire(std::vector<std::unique_ptr<Record>>& records, std::vector<std::unique_ptr<Record>>& spare,
            const Record* leaving, void (*release)(Record&)) {
    auto at = std::find_if(records.begin(), records.end(),
                           [&](const std::unique_ptr<Record>& record) { return record.get() == leaving; });
    if (at == records.end()) return;
    std::unique_ptr<Record> record = std::move(*at);
    records.erase(at);
    release(*record);
    spare.push_back(std::move(record));
}

}  // namespace

std::uint64_t PlacementStamp(const Transform& from, const Transform* stop) {
    // FNV-1a over each transform's identity and revision: re-parenting changes the identities in the chain
    // even when the revisions would sum up the same.
    std::uint64_t stamp = 1469598103934665603ull;
    auto mix = [&](std::uint64_t value) { stamp = (stamp ^ value) * 1099511628211ull; };
    for (const Transform* at = &from; at != nullptr && at != stop; at = at->parent()) {
        mix(reinterpret_cast<std::uintptr_t>(at));
        mix(at->revision());
    }
    return stamp;
}

World::World() {
    if (s_current != nullptr) Fatal("a physics world already exists; boot one physics module at a time");
    // Pools for the pairs of a few dozen bodies; past them the library allocates pair by pair. Its
    // default of 4,096 each holds some 4 MB for scenes that never come near it.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kContactPool;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kContactPool;
    _configuration = std::make_unique<btDefaultCollisionConfiguration>(pools);
    _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
    // A sphere against a box has an exact closest point, on the box as its margin rounds it; the default
    // takes the pair to the general convex solver, whose penetration depth costs many times more.
    for (int swapped = 0; swapped < 2; ++swapped) {
        auto create = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
        create->m_swapped = swapped == 1;
        _dispatcher->registerCollisionCreateFunc(swapped ? BOX_SHAPE_PROXYTYPE : SPHERE_SHAPE_PROXYTYPE,
                                                 swapped ? SPHERE_SHAPE_PROXYTYPE : BOX_SHAPE_PROXYTYPE,
                                                 create.get());
        _sphereBox[swapped] = std::move(create);
    }
    _broadphase = std::make_unique<btDbvtBroadphase>();
    _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get());
    // Gravity is given to each body every step; static objects' boxes are updated when they are moved.
    _world->setGravity(btVector3(0, 0, 0));
    _world->setForceUpdateAllAabbs(false);
    _filter = std::make_unique<PairFilter>(*this);
    _world->getPairCache()->setOverlapFilterCallback(_filter.get());
    s_childCallbackBefore = gCompoundChildShapePairCallback;
    s_childChildCallbackBefore = gCompoundCompoundChildShapePairCallback;
    gCompoundChildShapePairCallback = &ChildPairWanted;
    gCompoundCompoundChildShapePairCallback = &ChildPairWanted;
    // The step's working lists, sized for as many touching pairs as the pools hold, and the shares of a
    // compound's children: taken now rather than as the sky fills.
    _found.reserve(kContactPool);
    _events.reserve(kContactPool);
    _touching.reserve(kContactPool);
    _nextTouching.reserve(kContactPool);
    _pointLists.reserve(kContactPool);
    // A few lists of points and a collision's room ready before the first collisions begin.
    for (int i = 0; i < kReadyPointLists; ++i) _pointLists.emplace_back().reserve(kPointsAPair);
    _collisionContacts.reserve(kPointsAPair);
    for (auto& side : _listeners) side.reserve(kListenersAPair);
    _spareBodies.reserve(kLeavingRoom);
    _spareColliders.reserve(kLeavingRoom);
    _retired.reserve(kLeavingRoom);
    s_current = this;
}

World::~World() {
    for (auto& joint : _joints) {
        DropJoint(*joint);
        joint->joint->_record = nullptr;
    }
    _joints.clear();
    for (auto& collider : _colliders) {
        RemoveObject(*collider);
        collider->collider->_record = nullptr;
    }
    for (auto& body : _bodies) {
        RemoveBody(*body);
        body->rigidbody->_record = nullptr;
    }
    _touching.clear();
    _bodies.clear();  // compounds before the shapes they hold
    _colliders.clear();
    _retired.clear();
    gCompoundChildShapePairCallback = s_childCallbackBefore;
    gCompoundCompoundChildShapePairCallback = s_childChildCallbackBefore;
    s_current = nullptr;
}

// Registration.

void World::Register(Rigidbody& rigidbody) {
    std::unique_ptr<BodyRecord> record = TakeBody(_spareBodies);
    BodyRecord& body = *record;
    Transform& transform = rigidbody.transform();
    body.rigidbody = &rigidbody;
    body.serial = ++_nextSerial;
    body.previous = body.settled = body.current = body.shown = PoseOf(transform);
    body.stamp = PlacementStamp(transform, nullptr);
    body.scale = transform.lossyScale();
    body.compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody._mass, nullptr, body.compound.get(),
                                                  body.unitInertia * rigidbody._mass);
    info.m_startWorldTransform = ToBullet(body.current);
    body.body = std::make_unique<btRigidBody>(info);
    body.body->setUserPointer(&body.actor);
    body.body->setFlags(body.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    body.body->setLinearVelocity(ToBullet(rigidbody._velocity));
    body.body->setAngularVelocity(ToBullet(rigidbody._angularVelocity));
    rigidbody._velocity = rigidbody._angularVelocity = Vector3::zero();
    body.actor.body = &body;
    rigidbody._record = &body;
    _bodies.push_back(std::move(record));
    _attachAll = true;
    _structureDirty = true;
}

void World::Unregister(Rigidbody& rigidbody) {
    BodyRecord* body = rigidbody._record;
    if (body == nullptr) return;
    RemoveBody(*body);
    // Its colliders look for another body, or become static, at the next structure pass. Their shapes
    // outlive the compound, which goes with the record.
    for (ColliderRecord* collider : body->solids) {
        collider->body = nullptr;
        collider->dirty = true;
    }
    for (ColliderRecord* collider : body->triggers) {
        collider->body = nullptr;
        collider->actor.body = nullptr;
        collider->dirty = true;
    }
    rigidbody._record = nullptr;
    Retire<BodyRecord>(_bodies, _spareBodies, body, [](BodyRecord& record) {
        // The body before the compound it holds, as the record's own order of parting has it.
        record.body.reset();
        record.compound.reset();
    });
    _attachAll = true;
    _structureDirty = true;
}

void World::Register(Collider& collider) {
    std::unique_ptr<ColliderRecord> record = TakeCollider(_spareColliders);
    record->collider = &collider;
    record->serial = ++_nextSerial;
    record->trigger = collider.isTrigger();
    record->layer = collider.object().layer();
    collider._record = record.get();
    _colliders.push_back(std::move(record));
    _structureDirty = true;
}

void World::Unregister(Collider& collider) {
    ColliderRecord* record = collider._record;
    if (record == nullptr) return;
    RemoveObject(*record);
    Attach(*record, nullptr);
    // A compound may still hold the shape until its body is rebuilt.
    if (record->shape) _retired.push_back(std::move(record->shape));
    collider._record = nullptr;
    Retire<ColliderRecord>(_colliders, _spareColliders, record, [](ColliderRecord& leaving) {
        leaving.object.reset();
        leaving.shape.reset();
    });
    _structureDirty = true;
}

void World::Reshape(Collider& collider) {
    if (collider._record == nullptr) return;
    collider._record->dirty = true;
    _structureDirty = true;
}

void World::LayerChanged(SceneObject& object) {
    for (auto& collider : _colliders) {
        if (&collider->collider->object() != &object) continue;
        collider->dirty = true;
        _structureDirty = true;
    }
}

void World::IgnoreLayerCollision(int a, int b, bool ignore) {
    std::uint32_t bitA = 1u << (a & 31), bitB = 1u << (b & 31);
    if (ignore) {
        _ignored[a & 31] |= bitB;
        _ignored[b & 31] |= bitA;
    } else {
        _ignored[a & 31] &= ~bitB;
        _ignored[b & 31] &= ~bitA;
    }
    // Pairs that Bullet already made stay until their objects are added again.
    MarkAllDirty();
}

bool World::LayerMasksMeet(std::uint32_t a, std::uint32_t b) const {
    for (int layer = 0; a != 0; ++layer, a >>= 1) {
        if ((a & 1u) != 0 && (b & ~_ignored[layer]) != 0) return true;
    }
    return false;
}

bool World::PairWanted(const Actor& a, const Actor& b) const {
    if (a.body != nullptr && a.body == b.body) return false;
    if (!a.trigger && !b.trigger) {
        // Solid colliders touch when one of them is on a dynamic body.
        auto dynamic = [](const Actor& actor) {
            return actor.body != nullptr && !actor.body->body->isStaticOrKinematicObject();
        };
        if (!dynamic(a) && !dynamic(b)) return false;
    } else if (a.body == nullptr && b.body == nullptr) {
        return false;  // a trigger needs a body on one side
    }
    return LayerMasksMeet(a.layers, b.layers);
}

ColliderRecord* World::ColliderOf(const btCollisionObject* object, int childIndex) {
    auto* actor = static_cast<const Actor*>(object->getUserPointer());
    if (actor == nullptr) return nullptr;
    if (actor->collider != nullptr) return actor->collider;
    if (actor->body == nullptr) return nullptr;
    const std::vector<ColliderRecord*>& solids = actor->body->solids;
    if (solids.size() == 1) return solids.front();
    if (childIndex >= 0 && childIndex < static_cast<int>(solids.size()))
        return solids[static_cast<std::size_t>(childIndex)];
    return nullptr;
}

// Structure.

void World::MarkAllDirty() {
    for (auto& collider : _colliders) collider->dirty = true;
    for (auto& body : _bodies) body->dirty = true;
    _structureDirty = true;
}

void World::CheckColliders() {
    for (auto& record : _colliders) {
        ColliderRecord& collider = *record;
        if (collider.dirty) continue;
        const Transform& transform = collider.collider->transform();
        const Transform* stop = collider.body != nullptr ? &collider.body->rigidbody->transform() : nullptr;
        std::uint64_t stamp = PlacementStamp(transform, stop);
        if (stamp == collider.stamp) continue;
        // A static collider that only moved is moved; anything else is rebuilt (and its body with it).
        WorldShape placed = PlaceShape(collider.collider->shape(), transform);
        if (collider.body == nullptr && collider.inWorld && SameDimensions(placed, collider.placed)) {
            collider.stamp = stamp;
            collider.placed = placed;
            collider.local = btTransform(ToBullet(placed.rotation), ToBullet(placed.center));
            collider.object->setWorldTransform(collider.local);
            _world->updateSingleAabb(collider.object.get());
            continue;
        }
        collider.dirty = true;
        _structureDirty = true;
    }
}

void World::EnsureStructure() {
    if (!_structureDirty) return;
    _structureDirty = false;
    for (auto& collider : _colliders) {
        if (_attachAll || collider->dirty) Attach(*collider, FindBody(*collider->collider));
    }
    _attachAll = false;
    for (auto& collider : _colliders) {
        if (collider->dirty) RebuildCollider(*collider);
    }
    for (auto& body : _bodies) {
        if (body->dirty) RebuildBody(*body);
    }
    _retired.clear();
}

void World::Rebuild(BodyRecord& body) {
    body.dirty = true;
    _structureDirty = true;
    EnsureStructure();
}

BodyRecord* World::FindBody(const Collider& collider) const {
    for (const Transform* at = &collider.transform(); at != nullptr; at = at->parent()) {
        for (const auto& component : at->object().components()) {
            auto* rigidbody = component->As<Rigidbody>();
            if (rigidbody != nullptr && rigidbody->_record != nullptr) return rigidbody->_record;
        }
    }
    return nullptr;
}

void World::Attach(ColliderRecord& collider, BodyRecord* body) {
    if (collider.body == body) return;
    if (collider.body != nullptr) {
        std::erase(collider.trigger ? collider.body->triggers : collider.body->solids, &collider);
        if (!collider.trigger) collider.body->dirty = true;
    }
    collider.body = body;
    collider.actor.body = body;
    if (body != nullptr) {
        InsertBySerial(collider.trigger ? body->triggers : body->solids, &collider);
        if (!collider.trigger) body->dirty = true;
    }
    collider.dirty = true;
}

void World::RebuildCollider(ColliderRecord& collider) {
    const Collider& component = *collider.collider;
    const Transform& transform = component.transform();
    BodyRecord* body = collider.body;
    WorldShape placed = PlaceShape(component.shape(), transform);
    collider.placed = placed;
    collider.layer = component.object().layer();
    collider.stamp = PlacementStamp(transform, body != nullptr ? &body->rigidbody->transform() : nullptr);
    if (collider.shape) _retired.push_back(std::move(collider.shape));
    collider.shape = MakeShape(placed);
    collider.shape->setUserPointer(&collider);
    collider.volume = VolumeOf(placed);

    btTransform world(ToBullet(placed.rotation), ToBullet(placed.center));
    if (body != nullptr) {
        // Relative to the body's object as the transforms have it: drawn or not, both move together.
        collider.local = ToBullet(PoseOf(body->rigidbody->transform())).inverse() * world;
    } else {
        collider.local = world;
    }
    collider.actor = {body, &collider, 1u << (collider.layer & 31), collider.trigger};

    RemoveObject(collider);
    if (body != nullptr && !collider.trigger) {
        collider.object.reset();
        body->dirty = true;
    } else {
        if (!collider.object) collider.object = std::make_unique<btCollisionObject>();
        btCollisionObject& object = *collider.object;
        object.setCollisionShape(collider.shape.get());
        object.setUserPointer(&collider.actor);
        if (collider.trigger) {
            // Moved by the world itself, never pushed, always looked at.
            object.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
            object.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
            object.forceActivationState(ISLAND_SLEEPING);
        }
        object.setWorldTransform(body != nullptr ? ToBullet(body->current) * collider.local : collider.local);
        _world->addCollisionObject(&object);
        collider.inWorld = true;
    }
    collider.dirty = false;
}

void World::RebuildBody(BodyRecord& body) {
    RemoveBody(body);
    auto compound = std::make_unique<btCompoundShape>();
    std::vector<btScalar>& masses = _masses;
    masses.clear();
    float volume = 0;
    std::uint32_t layers = 0;
    for (ColliderRecord* collider : body.solids) {
        compound->addChildShape(collider->local, collider->shape.get());
        masses.push_back(collider->volume);
        volume += collider->volume;
        layers |= 1u << (collider->layer & 31);
    }
    btTransform principal = btTransform::getIdentity();
    btVector3 unitInertia(0.1f, 0.1f, 0.1f);  // a ball of half a unit, for a body without a solid collider
    if (!masses.empty()) {
        // Mass follows volume; the body's frame in Bullet is its centre of mass along its principal axes.
        for (btScalar& mass : masses)
            mass = volume > 0 ? mass / volume : 1.0f / static_cast<float>(masses.size());
        compound->calculatePrincipalAxisTransform(masses.data(), principal, unitInertia);
        btTransform toPrincipal = principal.inverse();
        for (int i = 0; i < compound->getNumChildShapes(); ++i)
            compound->updateChildTransform(i, toPrincipal * compound->getChildTransform(i), false);
        compound->recalculateLocalAabb();
        unitInertia.setMax(btVector3(1e-4f, 1e-4f, 1e-4f));
    }
    body.body->setCollisionShape(compound.get());
    body.compound = std::move(compound);
    body.principal = principal;
    body.unitInertia = unitInertia;
    body.actor.layers = layers;
    body.scale = body.rigidbody->transform().lossyScale();
    ApplyKind(body);
    SetBulletPose(body, body.current);
    _world->addRigidBody(body.body.get());
    body.inWorld = true;
    MoveTriggers(body);
    body.dirty = false;
}

void World::ApplyKind(BodyRecord& body) {
    btRigidBody& bullet = *body.body;
    if (body.rigidbody->_isKinematic) {
        bullet.setCollisionFlags(bullet.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        bullet.setMassProps(0, btVector3(0, 0, 0));
        bullet.setLinearVelocity(btVector3(0, 0, 0));
        bullet.setAngularVelocity(btVector3(0, 0, 0));
        bullet.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        bullet.setCollisionFlags(bullet.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT |
                                                                btCollisionObject::CF_STATIC_OBJECT));
        ApplyMass(body);
        if (bullet.getActivationState() == DISABLE_DEACTIVATION) bullet.forceActivationState(ACTIVE_TAG);
        bullet.activate(true);
    }
    bullet.updateInertiaTensor();
}

void World::ApplyMass(BodyRecord& body) {
    if (body.rigidbody->_isKinematic) return;
    float mass = body.rigidbody->_mass;
    body.body->setMassProps(mass, body.unitInertia * mass);
    body.body->updateInertiaTensor();
}

void World::ApplyConstraints(BodyRecord& body) {
    std::uint32_t frozen = body.rigidbody->constraints;
    auto free = [&](std::uint32_t bit) { return (frozen & bit) != 0 ? 0.0f : 1.0f; };
    btVector3 linear(free(kFreezePositionX), free(kFreezePositionY), free(kFreezePositionZ));
    btVector3 angular(free(kFreezeRotationX), free(kFreezeRotationY), free(kFreezeRotationZ));
    btRigidBody& bullet = *body.body;
    bullet.setLinearFactor(linear);
    bullet.setAngularFactor(angular);
    if (frozen != 0) {
        bullet.setLinearVelocity(bullet.getLinearVelocity() * linear);
        bullet.setAngularVelocity(bullet.getAngularVelocity() * angular);
    }
}

btVector3 World::InertiaTimes(const BodyRecord& body, const btVector3& v) const {
    const btVector3& inverse = body.body->getInvInertiaDiagLocal();
    const btMatrix3x3& basis = body.body->getWorldTransform().getBasis();
    btVector3 local = v * basis;  // into the principal axes
    btVector3 scaled(inverse.x() != 0 ? local.x() / inverse.x() : 0,
                     inverse.y() != 0 ? local.y() / inverse.y() : 0,
                     inverse.z() != 0 ? local.z() / inverse.z() : 0);
    return basis * scaled;
}

void World::RemoveObject(ColliderRecord& collider) {
    if (!collider.inWorld) return;
    _world->removeCollisionObject(collider.object.get());
    collider.inWorld = false;
}

void World::RemoveBody(BodyRecord& body) {
    // A joint's frames are in its bodies' frames, which a rebuild moves: it is built again after it.
    for (auto& joint : _joints) {
        if (joint->own == &body || joint->connected == &body) DropJoint(*joint);
    }
    if (!body.inWorld) return;
    _world->removeRigidBody(body.body.get());
    body.inWorld = false;
}

// Poses.

btTransform World::BulletPose(const BodyRecord& body, const Pose& pose) const {
    return ToBullet(pose) * body.principal;
}

void World::SetBulletPose(BodyRecord& body, const Pose& pose) {
    btTransform transform = BulletPose(body, pose);
    btRigidBody& bullet = *body.body;
    if (bullet.isKinematicObject()) {
        // Both, so that Bullet sees no movement to turn into a velocity.
        bullet.setWorldTransform(transform);
        bullet.setInterpolationWorldTransform(transform);
    } else {
        bullet.setCenterOfMassTransform(transform);
        bullet.activate(true);
    }
}

void World::WriteTransform(BodyRecord& body, const Pose& pose) {
    Transform& transform = body.rigidbody->transform();
    transform.SetPositionAndRotation(pose.position, pose.rotation);
    body.shown = pose;
    body.stamp = PlacementStamp(transform, nullptr);
}

void World::MoveTriggers(BodyRecord& body) {
    btTransform frame = ToBullet(body.current);
    for (ColliderRecord* trigger : body.triggers) {
        if (trigger->object) trigger->object->setWorldTransform(frame * trigger->local);
    }
}

bool World::Sync(BodyRecord& body, bool snap) {
    Transform& transform = body.rigidbody->transform();
    std::uint64_t stamp = PlacementStamp(transform, nullptr);
    if (stamp == body.stamp) return false;
    body.stamp = stamp;
    Vector3 scale = transform.lossyScale();
    if (scale.x != body.scale.x || scale.y != body.scale.y || scale.z != body.scale.z) {
        body.scale = scale;
        for (ColliderRecord* collider : body.solids) collider->dirty = true;
        for (ColliderRecord* collider : body.triggers) collider->dirty = true;
        body.dirty = true;
        _structureDirty = true;
    }
    Pose pose = PoseOf(transform);
    body.shown = body.current = pose;
    if (snap) body.previous = body.settled = pose;
    SetBulletPose(body, pose);
    MoveTriggers(body);
    return true;
}

void World::Place(BodyRecord& body, const Pose& pose, bool snap) {
    body.current = pose;
    if (snap) body.previous = body.settled = pose;
    SetBulletPose(body, pose);
    WriteTransform(body, pose);
    MoveTriggers(body);
}

void World::BeginFrame() {
    // The previous frame drew interpolated poses; the steps start from the physics poses.
    for (auto& record : _bodies) {
        BodyRecord& body = *record;
        if (Sync(body, true)) continue;
        if (!SamePose(body.shown, body.current)) WriteTransform(body, body.current);
    }
}

void World::AfterSteps(float alpha) {
    for (auto& record : _bodies) {
        BodyRecord& body = *record;
        if (Sync(body, true)) continue;
        Pose drawn = body.current;
        if (!SamePose(body.previous, body.current)) {
            drawn.position = Vector3::LerpUnclamped(body.previous.position, body.current.position, alpha);
            drawn.rotation = Quaternion::Slerp(body.previous.rotation, body.current.rotation, alpha);
        }
        if (!SamePose(drawn, body.shown)) WriteTransform(body, drawn);
    }
}

void World::PrepareForStep(BodyRecord& body, float dt) {
    btRigidBody& bullet = *body.body;
    const Rigidbody& settings = *body.rigidbody;
    ApplyConstraints(body);
    bool kinematic = bullet.isKinematicObject();
    if (!kinematic) {
        bullet.setGravity(settings.useGravity ? ToBullet(gravity) : btVector3(0, 0, 0));
        // Bullet keeps (1 - damping)^dt of the velocity each step; drag asks for 1 / (1 + drag dt).
        auto damping = [dt](float drag) {
            if (drag <= 0 || dt <= 0) return 0.0f;
            return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
        };
        bullet.setDamping(damping(settings.drag), damping(settings.angularDrag));
    }
    if (body.movePosition || body.moveRotation) {
        Pose target{body.movePosition.value_or(body.current.position),
                    body.moveRotation.value_or(body.current.rotation)};
        body.movePosition.reset();
        body.moveRotation.reset();
        btTransform transform = BulletPose(body, target);
        if (kinematic) {
            // Bullet turns the move from the last pose into the velocity that pushes others.
            bullet.setWorldTransform(transform);
        } else {
            bullet.setCenterOfMassTransform(transform);
            bullet.activate(true);
        }
        body.current = target;
        MoveTriggers(body);
    }
    body.velocityBeforeStep = FromBullet(bullet.getLinearVelocity());
}

void World::ReadBack(BodyRecord& body) {
    btRigidBody& bullet = *body.body;
    Pose pose = PoseOf(bullet.getWorldTransform() * body.principal.inverse());
    body.previous = body.settled;
    if (!SamePose(pose, body.current)) {
        body.current = pose;
        MoveTriggers(body);
    }
    body.settled = body.current;
    if (!SamePose(body.current, body.shown)) WriteTransform(body, body.current);
    if (bullet.isKinematicObject()) body.velocityBeforeStep = FromBullet(bullet.getLinearVelocity());
}

void World::Step(float dt) {
    CheckColliders();
    for (auto& body : _bodies) Sync(*body, false);
    EnsureStructure();
    SettleJoints();
    for (auto& joint : _joints) {
        ApplyJoint(*joint, dt);
        ApplyBreaking(*joint, dt);
    }
    for (auto& body : _bodies) PrepareForStep(*body, dt);
    _world->stepSimulation(dt, 0);
    for (auto& body : _bodies) ReadBack(*body);
    DestroyBrokenJoints();
    CollectContacts(_found);
    Compare(_found, _events);
    Dispatch(_events);
}

}  // namespace engine::detail
