#pragma once
// A body of the 2D physics world, which lies in the x-y plane of the objects' transforms. Dynamic bodies are
// moved by gravity, forces, joints and contacts; kinematic bodies only by the game, pushing dynamic bodies
// out of their way; static bodies stand where their transform puts them. Its shape is every 2D collider on
// its object and below it, down to the next body. It takes part while it is enabled on an active object.
//
// Placement: position(v) and rotation(a), or a change to the transform, from outside a physics step move the
// body at once and snap what is drawn; from inside a step they move it and the drawn pose follows smoothly.
// MovePosition and MoveRotation move it over the next step, pushing what lies in the way. Between steps the
// transform shows the pose interpolated between the last two steps. Rotation is about z, in degrees, and is
// not wrapped: a body that has turned twice reads 720.

#include <cstdint>

#include "engine/base/vector2.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
class World2D;
struct BodyRecord2D;
}  // namespace detail

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

enum class ForceMode2D {
    Force,    ///< mass × distance / time², spread over the next step
    Impulse,  ///< mass × distance / time, at once
};

/// What a dynamic body does not do, in world axes; combine with |.
enum RigidbodyConstraints2D : std::uint32_t {
    kFreeze2DNone = 0,
    kFreeze2DPositionX = 1,
    kFreeze2DPositionY = 2,
    kFreeze2DPosition = 3,
    kFreeze2DRotation = 4,
    kFreeze2DAll = 7,
};

class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;
    /// A copy takes the settings only; it joins the simulation when it wakes.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return _bodyType; }
    /// Changing it forgets the body's contacts (those that still touch begin again); static stops it.
    void bodyType(RigidbodyType2D value);
    bool isKinematic() const { return _bodyType == RigidbodyType2D::Kinematic; }
    /// Kinematic, or dynamic when false.
    void isKinematic(bool value) { bodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    /// Spread over its solid colliders by their area; at least 0.0001.
    float mass() const { return _mass; }
    void mass(float value);
    /// Physics2D::gravity() times this.
    float gravityScale() const { return _gravityScale; }
    void gravityScale(float value);
    /// Slows the body by 1 / (1 + drag × dt) each step; angularDrag does the same to its turning. At least 0.
    float drag() const { return _drag; }
    void drag(float value);
    float angularDrag() const { return _angularDrag; }
    void angularDrag(float value);
    /// RigidbodyConstraints2D bits; a frozen axis holds the value it had when it was frozen or the body was
    /// last placed. Kinematic and static bodies ignore them.
    std::uint32_t constraints() const { return _constraints; }
    void constraints(std::uint32_t value);

    /// The physics pose of the body's object (the transform's, while it is not simulated).
    Vector2 position() const;
    void position(Vector2 value);
    float rotation() const;
    void rotation(float degrees);
    /// World units per second. A body that leaves the simulation forgets its velocities.
    Vector2 velocity() const;
    void velocity(Vector2 value);
    /// Degrees per second, counter-clockwise positive.
    float angularVelocity() const;
    void angularVelocity(float degreesPerSecond);
    /// The centre of mass of its solid colliders, in its own frame and in the world.
    Vector2 centerOfMass() const;
    Vector2 worldCenterOfMass() const;
    /// About the centre of mass; 0 for a body whose rotation is frozen or that has no solid collider.
    float inertia() const;

    /// Forces act on dynamic bodies only, and wake them. Torque is about the centre of mass.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    /// Moves the body there over the next step (the last call before the step wins); its velocity after
    /// the step is what it was before. Ignored while the body is not simulated or static.
    void MovePosition(Vector2 value);
    void MoveRotation(float degrees);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::World2D;

    detail::BodyRecord2D* _record = nullptr;  ///< set while the body is simulated
    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    float _mass = 1;
    float _gravityScale = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    std::uint32_t _constraints = kFreeze2DNone;
    Vector2 _velocity;           ///< what the body starts with when it joins the simulation
    float _angularVelocity = 0;  ///< likewise, degrees per second
};

}  // namespace engine
