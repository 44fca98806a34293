#pragma once
// A body that the physics world moves: dynamic (pushed by gravity, forces and contacts) or kinematic (moved
// only by the game, pushing dynamic bodies out of its way). Its shape is every collider on its object and
// on the objects below it, down to the next body. It takes part while it is enabled on an active object.
//
// Placement: position(v) and rotation(q), or a change to the transform, from outside a physics step move the
// body at once and snap what is drawn; from inside a step (step callbacks, contact callbacks) they move it
// and the drawn pose follows smoothly. MovePosition and MoveRotation move it at the next step; a kinematic
// body pushes what lies in its path. Between steps the transform shows the pose interpolated between the
// last two steps; inside a step it shows the physics pose.

#include <cstdint>

#include "engine/base/quaternion.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
class World;
struct BodyRecord;
}  // namespace detail

enum class ForceMode {
    Force,           ///< mass × distance / time², spread over the next step
    Acceleration,    ///< distance / time², spread over the next step, whatever the mass
    Impulse,         ///< mass × distance / time, at once
    VelocityChange,  ///< distance / time, at once, whatever the mass
};

/// Axes along (position) and about (rotation) which a body does not move, in world space; combine with |.
enum RigidbodyConstraints : std::uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody final : public Component {
public:
    /// Slows the body by 1 / (1 + drag × dt) each step; angularDrag does the same to its turning.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    std::uint32_t constraints = kFreezeNone;  ///< RigidbodyConstraints bits

    Rigidbody() = default;
    /// A copy takes the settings only; it joins the simulation when it wakes.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void mass(float value);
    bool isKinematic() const { return _isKinematic; }
    /// Switching stops the body; a dynamic body then starts from rest.
    void isKinematic(bool value);

    /// The physics pose of the body's object (the transform's, while it is not simulated).
    Vector3 position() const;
    void position(Vector3 value);
    Quaternion rotation() const;
    void rotation(Quaternion value);
    /// Both at once: one placement instead of two, where a step sets both.
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    /// World units per second. A body that leaves the simulation forgets its velocities.
    Vector3 velocity() const;
    void velocity(Vector3 value);
    /// Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void angularVelocity(Vector3 value);
    /// The centre of mass of its solid colliders, in world space.
    Vector3 worldCenterOfMass() const;

    /// Forces act through the centre of mass; the relative forms take the vector in the body's own axes.
    /// Kinematic and unsimulated bodies ignore them. All of them wake a sleeping body.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// Moves the body there at the next step (the last call before the step wins).
    void MovePosition(Vector3 value);
    void MoveRotation(Quaternion value);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::World;

    detail::BodyRecord* _record = nullptr;  ///< set while the body is simulated
    float _mass = 1;
    bool _isKinematic = false;
    Vector3 _velocity;         ///< what the body starts with when it joins the simulation
    Vector3 _angularVelocity;  ///< likewise
};

}  // namespace engine
