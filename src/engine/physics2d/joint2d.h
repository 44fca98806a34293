#pragma once
// Joints between two 2D bodies: the one on the joint's own object and `connectedBody`, or the world when
// that is empty. A joint constrains its bodies while it is enabled on an active object and both bodies are
// simulated; its own object must carry a Rigidbody2D. Anchors are in the own object's local space and in
// the connected body's (in the world's when there is none).
//
// Auto-configuration happens when the joint is enabled and whenever its bodies or its anchor change: the
// value is computed from where the objects stand then. Setting the configured value by hand turns its
// auto-configuration off.

#include "engine/base/vector2.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {

namespace detail {
class World2D;
struct JointRecord2D;
}  // namespace detail

class Joint2D : public Component {
public:
    ~Joint2D() override;

    Rigidbody2D* connectedBody() const { return _connectedBody.get(); }
    /// Changing it joins the bodies afresh: angles are measured from how they stand now.
    void connectedBody(Rigidbody2D* value);
    /// Whether the two joined bodies collide with each other; off at first.
    bool enableCollision() const { return _enableCollision; }
    void enableCollision(bool value);
    /// The Rigidbody2D on the joint's object.
    Rigidbody2D* attachedRigidbody() const;

    Vector2 anchor() const { return _anchor; }
    void anchor(Vector2 value);
    Vector2 connectedAnchor() const { return _connectedAnchor; }
    void connectedAnchor(Vector2 value);
    bool autoConfigureConnectedAnchor() const { return _autoConfigureConnectedAnchor; }
    /// When on, the connected anchor is put where the anchor is in the world.
    void autoConfigureConnectedAnchor(bool value);

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Joint2D(bool autoConfigureConnectedAnchor)
        : _autoConfigureConnectedAnchor(autoConfigureConnectedAnchor) {}
    /// A copy takes the settings; its connected body follows the copy when both were copied together.
    Joint2D(const Joint2D& other);
    /// The joint is built again before the next step.
    void Rebuild();
    /// A setting that the built joint can take as it is.
    void Retune();
    /// Recomputes what the joint configures itself, from where the objects stand now.
    virtual void Configure(bool bodiesChanged);
    /// The anchor and the connected anchor in the world, from the transforms.
    Vector2 WorldAnchor() const;
    Vector2 WorldConnectedAnchor() const;
    const detail::JointRecord2D* record() const { return _record; }
    /// Logs and returns true when a setting is not a finite number, which the solver cannot take.
    bool Refused(bool finite, const char* what) const;

private:
    friend class detail::World2D;

    detail::JointRecord2D* _record = nullptr;  ///< set while the joint is registered
    Ref<Rigidbody2D> _connectedBody;
    Vector2 _anchor;
    Vector2 _connectedAnchor;
    bool _enableCollision = false;
    bool _autoConfigureConnectedAnchor;
};

}  // namespace engine
