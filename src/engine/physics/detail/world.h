#pragma once
// The physics world behind the module: a Bullet world with one rigid body for every simulated Rigidbody (its
// shape the compound of the body's solid colliders), one collision object for every trigger and every
// static collider, and the bookkeeping that keeps them in step with the scene.
//
// Registration is immediate (OnEnable, OnDisable), the structure lazy: which body a collider belongs to,
// compounds, masses and the objects' place in the Bullet world are settled by EnsureStructure, which every
// step, query and body operation calls first. Bullet is never entered again from inside: contacts are told
// after its step, from the module's own records, and no Bullet object is freed while a compound or the
// world can still reach it.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/configurable_joint.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/shape_geometry.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"

namespace engine {
class Component;
class SceneObject;
class Transform;
}  // namespace engine

namespace engine::detail {

struct BodyRecord;
struct ColliderRecord;

/// A joint and the Bullet constraint built for it, with what it was built from.
struct JointRecord {
    Joint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;  ///< while both bodies are in the world
    BodyRecord* own = nullptr;
    BodyRecord* connected = nullptr;  ///< nullptr: the world
    bool built = false;               ///< once built, its frame on the connected side is kept
    Vector3 anchor, axis, second, connectedAnchor;
    Rigidbody* connectedBody = nullptr;
    btQuaternion connectedTurn = btQuaternion::getIdentity();  ///< its frame in the connected object's
    bool logged = false;
    bool broken = false;  ///< its solver let go: the joint is on its way out
};

/// What the pair filter knows of one Bullet object; its user pointer.
struct Actor {
    BodyRecord* body = nullptr;          ///< the body it moves with; nullptr for a static collider
    ColliderRecord* collider = nullptr;  ///< the collider of a trigger's or a static collider's object
    std::uint32_t layers = 0;            ///< the layer bits of the colliders it stands for
    bool trigger = false;
};

struct ColliderRecord {
    Collider* collider = nullptr;
    std::uint64_t serial = 0;  ///< the order of joining; orders contacts and query results
    bool trigger = false;      ///< fixed for a registration
    int layer = 0;
    BodyRecord* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;    ///< scaled; its user pointer is this record
    std::unique_ptr<btCollisionObject> object;  ///< for triggers and static colliders
    bool inWorld = false;
    Actor actor;
    WorldShape placed;  ///< as last built
    float volume = 0;
    btTransform local = btTransform::getIdentity();  ///< in the body's object frame, or in the world
    std::uint64_t stamp = 0;  ///< of the transforms between the collider and its body (or the root)
    bool dirty = true;        ///< shape, pose, layer or body to be settled
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    std::uint64_t serial = 0;
    std::unique_ptr<btCompoundShape> compound;  ///< declared before the body, so it outlives it
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    Actor actor;
    std::vector<ColliderRecord*> solids;                 ///< by serial; index i is compound child i
    std::vector<ColliderRecord*> triggers;               ///< by serial
    btTransform principal = btTransform::getIdentity();  ///< centre of mass in the object frame
    btVector3 unitInertia{0.1f, 0.1f, 0.1f};             ///< inertia per unit of mass
    Vector3 scale;                                       ///< lossy scale its colliders were built at
    Pose previous;            ///< physics pose after the step before the last: where the drawn pose starts
    Pose settled;             ///< physics pose after the last step, or where a snap put it
    Pose current;             ///< physics pose now
    Pose shown;               ///< what the transform shows
    std::uint64_t stamp = 0;  ///< of the transform chain, as last written or read
    bool dirty = true;        ///< compound, mass or kind to be rebuilt
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    Vector3 velocityBeforeStep;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world of the booted module, or nullptr.
    static World* current() { return s_current; }

    void Register(Rigidbody& rigidbody);
    void Unregister(Rigidbody& rigidbody);
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Reshape(Collider& collider);
    void Register(Joint& joint);
    void Unregister(Joint& joint);
    void LayerChanged(SceneObject& object);

    void BeginFrame();
    void Step(float dt);
    void AfterSteps(float alpha);

    void EnsureStructure();
    /// Takes in a placement of the body's transform from outside, if there was one.
    bool Sync(BodyRecord& body, bool snap);
    /// Puts the body there now; a snap also moves where its drawn pose starts.
    void Place(BodyRecord& body, const Pose& pose, bool snap);
    /// Rebuilds the body now: compound, mass, kind and its place in the Bullet world.
    void Rebuild(BodyRecord& body);
    void ApplyConstraints(BodyRecord& body);
    void ApplyMass(BodyRecord& body);
    /// The world inertia tensor applied to a vector.
    btVector3 InertiaTimes(const BodyRecord& body, const btVector3& v) const;

    Vector3 gravity = {0, -9.81f, 0};
    bool queriesHitTriggers = true;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool LayersMeet(int a, int b) const { return ((_ignored[a & 31] >> (b & 31)) & 1u) == 0; }
    bool LayerMasksMeet(std::uint32_t a, std::uint32_t b) const;
    bool PairWanted(const Actor& a, const Actor& b) const;
    /// The collider a Bullet object and a compound child index stand for.
    static ColliderRecord* ColliderOf(const btCollisionObject* object, int childIndex);

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                      QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                       QueryTriggerInteraction triggers);
    int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, LayerMask mask,
                        QueryTriggerInteraction triggers);
    std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                         QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(Vector3 position, float radius, LayerMask mask,
                                         QueryTriggerInteraction triggers);

private:
    /// A pair of colliders that touched after the last step.
    struct Touch {
        std::uint64_t first = 0, second = 0;  ///< serials, first < second
        Ref<Collider> a, b;
        bool trigger = false;
    };
    /// A pair of colliders with contact points after a step.
    struct Found {
        std::uint64_t first = 0, second = 0;
        ColliderRecord* a = nullptr;
        ColliderRecord* b = nullptr;
        bool trigger = false;
        float distance = 0;                ///< the least of its points
        std::vector<ContactPoint> points;  ///< normals toward a; solid pairs only
    };
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    struct Event {
        Kind kind = Kind::TriggerEnter;
        std::uint64_t first = 0, second = 0;
        Ref<Collider> a, b;
        Ref<Rigidbody> bodyA, bodyB;
        Vector3 velocityA, velocityB;
        std::vector<ContactPoint> points;
    };

    // Structure.
    BodyRecord* FindBody(const Collider& collider) const;
    void Attach(ColliderRecord& collider, BodyRecord* body);
    void RebuildCollider(ColliderRecord& collider);
    void RebuildBody(BodyRecord& body);
    void ApplyKind(BodyRecord& body);
    void RemoveObject(ColliderRecord& collider);
    void RemoveBody(BodyRecord& body);
    void MarkAllDirty();
    void SettleJoints();
    void BuildJoint(JointRecord& joint);
    void DropJoint(JointRecord& joint);
    void ApplyJoint(JointRecord& joint, float dt);
    void ApplyConfigurable(JointRecord& joint);
    void ApplyBreaking(JointRecord& joint, float dt);
    /// Joints whose solver let go in the last step are destroyed.
    void DestroyBrokenJoints();
    void CheckColliders();

    // Poses.
    btTransform BulletPose(const BodyRecord& body, const Pose& pose) const;
    void SetBulletPose(BodyRecord& body, const Pose& pose);
    void WriteTransform(BodyRecord& body, const Pose& pose);
    void MoveTriggers(BodyRecord& body);
    void PrepareForStep(BodyRecord& body, float dt);
    void ReadBack(BodyRecord& body);

    // Contacts.
    /// Fills `found` with the touching pairs, one entry a pair, by serials.
    void CollectContacts(std::vector<Found>& found);
    /// Fills `events` with how `found` differs from the pairs touching before, and keeps `found`'s.
    void Compare(std::vector<Found>& found, std::vector<Event>& events);
    void Dispatch(std::vector<Event>& events);
    static bool Live(const Ref<Collider>& collider, std::uint64_t serial);

    // Queries.
    void PrepareQuery();
    float CastLength(const Ray& ray, float maxDistance) const;
    bool HitsTriggers(QueryTriggerInteraction triggers) const;
    /// A ray hit and its collider's serial, which orders hits at one distance.
    using CastHit = std::pair<RaycastHit, std::uint64_t>;
    /// Casts into _castHits, nearest first; the list is the world's, kept so that a cast allocates nothing.
    const std::vector<CastHit>& Cast(const Ray& ray, float maxDistance, LayerMask mask, bool triggers,
                                     bool all);

    static inline World* s_current = nullptr;

    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    /// The exact test of a sphere against a box, for both orders of the pair.
    std::array<std::unique_ptr<btCollisionAlgorithmCreateFunc>, 2> _sphereBox;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<btOverlapFilterCallback> _filter;

    std::vector<std::unique_ptr<BodyRecord>> _bodies;         ///< in the order they joined
    std::vector<std::unique_ptr<ColliderRecord>> _colliders;  ///< in the order they joined
    std::vector<std::unique_ptr<JointRecord>> _joints;        ///< in the order they joined
    std::vector<std::unique_ptr<btCollisionShape>> _retired;  ///< shapes a compound may still hold
    std::vector<Touch> _touching;                             ///< by serials
    // A step's working lists, kept so that steps of steady flight allocate nothing.
    std::vector<Found> _found;
    std::vector<Event> _events;
    std::vector<Touch> _nextTouching;
    std::vector<CastHit> _castHits;
    std::vector<std::vector<ContactPoint>> _pointLists;  ///< emptied lists of points, for the next pairs
    std::vector<ContactPoint> _collisionContacts;        ///< room for a told collision's points
    std::vector<btScalar> _masses;  ///< a compound's children's shares, as a body is rebuilt
    // Records of bodies and colliders that left, kept with their lists' room for the next to join: pooled
    // objects come and go in play, and their joining allocates nothing once the pools have all flown.
    std::vector<std::unique_ptr<BodyRecord>> _spareBodies;
    std::vector<std::unique_ptr<ColliderRecord>> _spareColliders;
    std::vector<Ref<Component>> _listeners[2];
    std::array<std::uint32_t, 32> _ignored{};  ///< the layer matrix, one row a layer
    std::uint64_t _nextSerial = 0;
    bool _structureDirty = false;
    bool _attachAll = false;  ///< a body came or went: every collider looks for its body again
};

/// A stamp of the placements of `from` and its ancestors up to (not including) `stop`: it changes whenever
/// one of them is placed or re-parented.
std::uint64_t PlacementStamp(const Transform& from, const Transform* stop);

}  // namespace engine::detail
