/*
 * Turns pointer presses into a drag of a scene object. Update watches the mouse button, picks a
 * target on a press and calls StartDrag, and ends the drag on release; FixedUpdate does the
 * moving, by spring, by direct body moves or by the transform. StartDrag records where the pointer
 * and target were, and the body's constraints, which EndDrag puts back. Between drags the spring
 * is off and the hand is kinematic.
 */
#include "utility/misc/dragger_2d.h"

#include "engine/base/log.h"
#include "engine/base/plane.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/transform.h"

namespace Gadrin {

using engine::Vector2;
using engine::Vector3;

namespace {

Vector2 Flat(Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

Vector3 Dragger2D::GetMousePos() const {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return Vector3::zero();
    engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    engine::Plane plane({0, 0, -1}, Vector3::zero());
    float enter = 0;
    plane.Raycast(ray, enter);
    return ray.GetPoint(enter);
}

void Dragger2D::Awake() {
    canSlice = true;
    spring = GetComponent<engine::SpringJoint2D>();
    springBody = GetComponent<engine::Rigidbody2D>();
    if (!spring || !springBody) {
        engine::Log::Error("{}: a dragger needs a Rigidbody2D and a SpringJoint2D on its own object",
                           object().name);
        enabled(false);
        return;
    }
    spring->enabled(false);
    springBody->isKinematic(true);
}

void Dragger2D::StartDrag(engine::SceneObject& target, Vector3 point) {
    // Local coordinates keep the hook on the grabbed spot while the target moves and turns.
    hookPoint = Flat(target.transform().InverseTransformPoint(point));
    pressedMouse = point;
    draggedBody = target.GetComponent<engine::Rigidbody2D>();
    draggedTransform = &target.transform();
    pressedTarget = target.transform().position();
    if (draggedBody) {
        if (!_makeStatic) {
            // The hand goes to the grab point before the spring is switched on, so the spring does
            // not pull from wherever the hand last stood.
            springBody->position(Flat(point));
            spring->enabled(true);
            springBody->isKinematic(false);
            spring->connectedBody(draggedBody.get());
            spring->connectedAnchor(hookPoint);
        }
        // Saved before the first FixedUpdate of the drag overwrites the body's constraints.
        lastContraints = draggedBody->constraints();
    }
    _dragging = true;
}

void Dragger2D::EndDrag() {
    // Runs on every release of the button, also when nothing was grabbed; draggedBody is then null
    // and only the hand is reset.
    _dragging = false;
    spring->enabled(false);
    springBody->isKinematic(true);
    if (draggedBody) draggedBody->constraints(lastContraints);
    draggedBody = nullptr;
}

void Dragger2D::Update() {
    if (engine::Input::GetMouseButtonUp(_mouseButton)) {
        EndDrag();
        return;
    }
    if (!engine::Input::GetMouseButtonDown(_mouseButton)) return;
    Vector3 p = GetMousePos();
    engine::SceneObject* target = nullptr;
    if (_hookType == HookType::ByDistance) {
        if (_dragTarget && Vector3::Distance(_dragTarget->transform().position(), p) <= _hookDistance)
            target = _dragTarget.get();
    } else {
        for (engine::Collider2D* collider : engine::Physics2D::OverlapPointAll(Flat(p), _layerMask)) {
            // The first collider that qualifies wins, in the order the overlap query returns them.
            if (_dragAll || &collider->object() == _dragTarget.get()) {
                target = &collider->object();
                break;
            }
        }
    }
    if (target != nullptr) StartDrag(*target, p);
}

void Dragger2D::FixedUpdate() {
    if (!_dragging || !draggedTransform) return;
    Vector3 m = GetMousePos();
    Vector3 current = draggedTransform->position();
    // The goal is the target's starting place plus the pointer's travel, so the object keeps its
    // offset from the pointer. Pressed at x = 2 with the object at 1.5, a pointer at 5 gives 4.5.
    // A frozen axis keeps its current value.
    Vector3 goal = {
        _dragConstraints == engine::kFreeze2DPositionX ? current.x : pressedTarget.x + (m.x - pressedMouse.x),
        _dragConstraints == engine::kFreeze2DPositionY ? current.y : pressedTarget.y + (m.y - pressedMouse.y),
        pressedTarget.z};
    // Each step covers a fraction of what remains: with 0.25 and a goal 4 away, the first step
    // moves 1 and the second 0.75.
    Vector3 p = Vector3::Lerp(current, goal, _smoothDamp);
    if (!draggedBody) {
        if (_dragType == DragType::ByPosition) draggedTransform->position(p);
        return;
    }
    engine::Rigidbody2D& body = *draggedBody;
    // Without _freezeRotation this replaces the whole set on each step, which is why the branches
    // below add the rotation bit again afterwards.
    body.constraints(_freezeRotation ? body.constraints() | engine::kFreeze2DRotation : _dragConstraints);
    auto freezeRotation = [&] { body.constraints(body.constraints() | engine::kFreeze2DRotation); };
    if (_dragType == DragType::ByPosition) {
        freezeRotation();
        body.MovePosition(Flat(p));
    } else if (_makeStatic) {
        // Clearing both velocities each step keeps earlier momentum from adding to the direct
        // move.
        body.velocity(Vector2::zero());
        body.angularVelocity(0);
        freezeRotation();
        body.MovePosition(Flat(p));
    } else {
        if (_freezeRotation) freezeRotation();
        springBody->MovePosition(Flat(m));
        // The mass is set before the frequency, which may read it back. The defaults give a mass
        // of 25 and a frequency of 0.59, or 14.75 when multiplied by mass.
        springBody->mass(_dragForce * 50);
        float frequency = 1.1f - (_springDistance + 0.01f);
        spring->frequency(_multiplyByMass ? frequency * springBody->mass() : frequency);
    }
}

}  // namespace Gadrin
