#pragma once
// The 2D physics world behind the module: a Box2D world with one body for every simulated Rigidbody2D, one
// static body for every collider without a Rigidbody2D, fixtures for the colliders' shapes, and one Box2D
// joint for every built Joint2D (plus the joints that hold frozen position axes).
//
// Registration is immediate (OnEnable, OnDisable) and creates the Box2D body of a Rigidbody2D at once; the
// rest is lazy: which body a collider belongs to, its fixtures, masses and joints are settled by
// EnsureStructure, which every step and query calls first. Nothing of Box2D's is changed while it steps:
// the contact callbacks only note what began.

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/spring_joint2d.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace engine::detail {

struct BodyRecord2D;

/// One shape of a collider, as Box2D takes it.
struct PieceShape {
    bool circle = false;
    b2CircleShape disc;
    b2PolygonShape polygon;
};

/// A placement in the plane; the angle is in radians and not wrapped.
struct Pose2D {
    Vector2 position;
    float angle = 0;
    friend bool operator==(const Pose2D& a, const Pose2D& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y && a.angle == b.angle;
    }
};

struct ColliderRecord2D {
    Collider2D* collider = nullptr;
    std::uint64_t serial = 0;  ///< the order of joining; orders contacts and query results
    int layer = 0;
    BodyRecord2D* body = nullptr;  ///< nullptr for a static collider, which has `own`
    b2Body* own = nullptr;         ///< the static Box2D body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> fixtures;
    bool trigger = false;     ///< as its fixtures were made
    std::uint64_t stamp = 0;  ///< of the transforms from the collider up to its body's (or the root)
    Vector2 scale;            ///< the lossy scale it was built at
    bool dirty = true;        ///< its body to be found again and its fixtures built again
    bool shapeless = false;   ///< it had no area when last built
};

struct BodyRecord2D {
    Rigidbody2D* rigidbody = nullptr;
    std::uint64_t serial = 0;
    b2Body* body = nullptr;
    std::vector<ColliderRecord2D*> colliders;
    b2Joint* freeze = nullptr;  ///< holds the frozen position axes of a dynamic body
    Pose2D previous;            ///< after the step before the last: where the drawn pose starts
    Pose2D current;             ///< the physics pose now
    Pose2D shown;               ///< what the transform shows
    std::uint64_t stamp = 0;    ///< of the transform chain, as last written or read
    bool massDirty = true;
    bool freezeDirty = true;
    std::optional<Vector2> movePosition;
    std::optional<float> moveRotation;  ///< radians
    b2Vec2 heldVelocity;                ///< what the body moves at once the move is over
    float heldAngularVelocity = 0;
};

struct JointRecord2D {
    Joint2D* joint = nullptr;
    b2Joint* native = nullptr;
    bool dirty = true;
    bool warned = false;  ///< about a missing body, once a registration
};

class World2D final : private b2ContactListener, private b2ContactFilter {
public:
    World2D();
    ~World2D() override;
    World2D(const World2D&) = delete;
    World2D& operator=(const World2D&) = delete;

    /// The world of the booted module, or nullptr.
    static World2D* current() { return s_current; }

    void Register(Rigidbody2D& rigidbody);
    void Unregister(Rigidbody2D& rigidbody);
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void Reshape(Collider2D& collider);
    void Register(Joint2D& joint);
    void Unregister(Joint2D& joint);
    void Rebuild(Joint2D& joint);
    void Retune(Joint2D& joint);
    void LayerChanged(SceneObject& object);

    // A body's settings, applied at once.
    void ApplySettings(BodyRecord2D& body);
    void ApplyType(BodyRecord2D& body);
    /// Takes in a placement of the body's transform from outside, if there was one.
    bool Sync(BodyRecord2D& body, bool snap);
    /// Puts the body there now and shows it; a snap also moves where its drawn pose starts.
    void Place(BodyRecord2D& body, const Pose2D& pose, bool snap);
    void EnsureStructure(bool stepping = false);
    /// Something of the structure is to be settled again.
    void Touch() { _dirty = true; }
    /// Placements from outside and the structure, before a query or a body operation reads the world.
    void Prepare();

    void BeginFrame();
    void Step(float dt);
    void AfterSteps(float alpha);

    Vector2 gravity() const;
    void gravity(Vector2 value);
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool LayersMeet(int a, int b) const { return ((_ignored[a & 31] >> (b & 31)) & 1u) == 0; }

    /// The colliders that hold the point or overlap the circle, by serial; valid until the next query.
    const std::vector<ColliderRecord2D*>& OverlapPoint(Vector2 point, LayerMask mask);
    const std::vector<ColliderRecord2D*>& OverlapCircle(Vector2 center, float radius, LayerMask mask);
    std::vector<RaycastHit2D> Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                                      bool all);
    bool Contains(const ColliderRecord2D& collider, Vector2 point) const;
    Bounds BoundsOf(const ColliderRecord2D& collider) const;

private:
    /// A pair of colliders that began to touch during a step.
    struct Began {
        std::uint64_t first = 0, second = 0;  ///< serials, first < second
        bool trigger = false;
        Ref<Collider2D> a, b;
        Ref<Rigidbody2D> bodyA, bodyB;
        Vector2 velocityA, velocityB;
        Vector2 normal;                                 ///< from a toward b
        std::vector<std::pair<Vector2, float>> points;  ///< point and separation
    };

    // Structure (world2d.cpp).
    BodyRecord2D* FindBody(const Collider2D& collider) const;
    void RebuildCollider(ColliderRecord2D& collider);
    void DestroyFixtures(ColliderRecord2D& collider);
    /// The collider's shapes in the frame of its body's object (or its own object).
    std::vector<PieceShape> ShapesOf(const Collider2D& collider, const Transform& frame) const;
    /// Gives the fixtures their new shapes in place when the kinds match; false when they do not.
    bool ReshapeInPlace(ColliderRecord2D& collider, const std::vector<PieceShape>& shapes);
    void CreateFixtures(ColliderRecord2D& collider, b2Body& body, const std::vector<PieceShape>& shapes);
    void ApplyMass(BodyRecord2D& body);
    void ApplyFreeze(BodyRecord2D& body);
    void RebuildJoint(JointRecord2D& joint, bool stepping);
    void TuneJoint(JointRecord2D& joint);
    void DestroyJoint(JointRecord2D& joint);
    void ForgetJointsOf(b2Body& body);
    void CheckPlacements(bool snap);
    void MoveStatic(ColliderRecord2D& collider);
    void WakeAround(b2Body& body);

    // Poses and steps (steps2d.cpp).
    void Write(BodyRecord2D& body, const Pose2D& pose);
    void PrepareMoves(BodyRecord2D& body, float dt);
    void FinishMoves(BodyRecord2D& body);
    void TuneSprings();

    // Contacts (contacts2d.cpp).
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void Dispatch(std::vector<Began>& began);
    static bool Live(const Ref<Collider2D>& collider, std::uint64_t serial);

    // Queries (queries2d.cpp).
    bool Wanted(const ColliderRecord2D& collider, LayerMask mask) const;
    void SortFound();

    static inline World2D* s_current = nullptr;

    std::unique_ptr<b2World> _world;
    b2Body* _ground = nullptr;  ///< the world's side of joints without a connected body
    std::vector<std::unique_ptr<BodyRecord2D>> _bodies;         ///< in the order they joined
    std::vector<std::unique_ptr<ColliderRecord2D>> _colliders;  ///< in the order they joined
    std::vector<std::unique_ptr<JointRecord2D>> _joints;
    std::map<std::pair<std::uint64_t, std::uint64_t>, int> _touching;  ///< Box2D contacts of a pair
    std::vector<Began> _began;
    std::vector<ColliderRecord2D*> _found;  ///< the last overlap query's answer, reused
    std::array<std::uint32_t, 32> _ignored{};
    std::uint64_t _nextSerial = 0;
    bool _dirty = false;
    bool _attachAll = false;  ///< a body came or went: every collider looks for its body again
    bool _refilterAll = false;
    bool _stepping = false;
};

// Conversions between the engine's plane and Box2D's, and reading placements off transforms.
inline b2Vec2 ToBox2D(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromBox2D(const b2Vec2& v) {
    return {v.x, v.y};
}
/// The world x-y position and z angle (radians) of a transform.
Pose2D PoseOf(const Transform& transform);
/// A world point in the frame of `frame` (its position and z angle, without its scale).
b2Vec2 InFrame(const Transform& frame, Vector3 world);
/// A stamp of the placements of `from` and its ancestors up to (not including) `stop`: it changes whenever
/// one of them is placed or re-parented.
std::uint64_t PlacementStamp2D(const Transform& from, const Transform* stop);
b2BodyType TypeOf(RigidbodyType2D type);
/// `angle` (radians) plus the whole turns that bring it nearest to `near`.
float NearestTurn(float angle, float near);

}  // namespace engine::detail
