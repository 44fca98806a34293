// The interface helper hub's own static helpers.

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game_utility/interface_utilily.h"
#include "utility/extensions/angle.h"

namespace velmora {

namespace {

// At scale 1 this gives 50 fixed steps per second of game time.
constexpr float kFixedStepAtScaleOne = 0.02f;

}  // namespace

// The angle is in degrees counter-clockwise from the positive x axis, so a target straight above
// the origin gives 90. NaN coordinates come back as NaN without going through To180.
float InterfaceUtilily::EulerToTarget(engine::Vector2 origin, engine::Vector2 target, bool normalize) {
    const float angle = std::atan2(target.y - origin.y, target.x - origin.x) * 57.29578f;
    if (!normalize || std::isnan(angle)) return angle;
    return Gadrin::To180(angle);
}

// U and W are the cosine and sine of the hue shift H, in degrees, scaled by S and V; the weights
// 0.299, 0.587 and 0.114 carry the brightness. With S = 0 and V = 1 both vanish and pure red
// becomes 0.299 in all three channels. H = 0 with S = V = 1 gives back nearly the input. Results
// are not clamped and alpha passes through.
engine::Color InterfaceUtilily::TransformHSV(engine::Color input, float H, float S, float V) {
    const float U = S * V * std::cos(H * 3.1415927f / 180);
    const float W = S * V * std::sin(H * 3.1415927f / 180);
    const float r = input.r, g = input.g, b = input.b;
    return {(0.299f * V + 0.701f * U + 0.168f * W) * r + (0.587f * V - 0.587f * U + 0.330f * W) * g +
                (0.114f * V - 0.114f * U - 0.497f * W) * b,
            (0.299f * V - 0.299f * U - 0.328f * W) * r + (0.587f * V + 0.413f * U + 0.035f * W) * g +
                (0.114f * V - 0.114f * U + 0.292f * W) * b,
            (0.299f * V - 0.300f * U + 1.250f * W) * r + (0.587f * V - 0.588f * U - 1.050f * W) * g +
                (0.114f * V + 0.886f * U - 0.203f * W) * b,
            input.a};
}

float InterfaceUtilily::ClampAngle(float angle, float min, float max, bool isTranslationNecessary) {
    if (!isTranslationNecessary) return angle < min ? min : (angle > max ? max : angle);
    // This branch takes effect for a range that wraps, where min is greater than max and the gap
    // between them is forbidden. With min 300 and max 60, an angle of 100 lies 200 from min and 40
    // from max, so it snaps to 60; a tie goes to min.
    if (!(angle < min && angle > max)) return angle;
    return min - angle > angle - max ? max : min;
}

void InterfaceUtilily::MovePlaneZ(float depth) {
    plane = engine::Plane(engine::Vector3(0, 0, 1), engine::Vector3(0, 0, depth));
}

void InterfaceUtilily::SetTimeScale(float scale) {
    engine::Time::timeScale(scale);
    // The fixed step shrinks with the scale, so the number of fixed steps per real second stays
    // the same: scale 0.5 gives a step of 0.01.
    engine::Time::fixedDeltaTime(scale * kFixedStepAtScaleOne);
}

// Keeps the gap between grab point and object, so the object doesn't jump to the pointer: grabbed
// at x 4 while standing at 5, it is at 8 when the pointer reaches 7.
engine::Vector3 InterfaceUtilily::SmoothDrag(engine::Vector2 clickedMouse, engine::Vector3 clickedObject,
                                             engine::Vector3 mouse) {
    return {clickedObject.x + (mouse.x - clickedMouse.x), clickedObject.y + (mouse.y - clickedMouse.y),
            clickedObject.z};
}

// Mirrors offset through targetPosition in x and y: a target at x 3 and an offset at 1 give 5.
engine::Vector3 InterfaceUtilily::Offset(engine::Vector3 targetPosition, engine::Vector3 offset) {
    return {2 * targetPosition.x - offset.x, 2 * targetPosition.y - offset.y, targetPosition.z};
}

bool InterfaceUtilily::Chance(int percent) {
    return engine::Random::Range(0, 100) < percent;
}

bool InterfaceUtilily::Chance(float percent) {
    return static_cast<float>(engine::Random::Range(0, 100)) < percent;
}

// Must be polled every frame while the button is in use, because the start point is kept in
// pressedMouse between calls. A and B are written only on the release that returns true.
bool InterfaceUtilily::DrawABLine(engine::Vector3& A, engine::Vector3& B, int button) {
    const engine::Vector3 m = GetMouse(0);
    if (engine::Input::GetMouseButtonDown(button)) pressedMouse = {m.x, m.y};
    const engine::Vector3 from{pressedMouse.x, pressedMouse.y, 0};
    if (engine::Input::GetMouseButton(button)) engine::Debug::DrawLine(from, m);
    if (!engine::Input::GetMouseButtonUp(button)) return false;
    A = from;
    B = m;
    return true;
}

int InterfaceUtilily::Draw(int count) {
    return engine::Random::Range(0, count);
}

}  // namespace velmora

namespace velmora {

namespace {

/// The scene's main camera, or nullptr with an error line: the pointer members then answer with the origin
/// at their depth.
const engine::Camera* CurrentMainCamera() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) engine::Log::Error("the pointer helpers need a main camera in the scene");
    return camera;
}

engine::Vector3 PointerOnScreen() {
    // The count is tested first because GetTouch(0) needs a touch to read; with no finger down the
    // mouse position is used.
    if (InterfaceUtilily::currentInput == InputModule::Touch && engine::Input::touchCount() > 0) {
        const engine::Vector2 p = engine::Input::GetTouch(0).position;
        return {p.x, p.y, 0};
    }
    return engine::Input::mousePosition();
}

// Uses the shared plane as it was last set, and leaves its ray and distance in the shared fields.
engine::Vector3 OnPlane(const engine::Camera& camera, engine::Vector3 screen) {
    InterfaceUtilily::ray = camera.ScreenPointToRay(screen);
    InterfaceUtilily::plane.Raycast(InterfaceUtilily::ray, InterfaceUtilily::distance);
    return InterfaceUtilily::ray.GetPoint(InterfaceUtilily::distance);
}

}  // namespace

engine::Vector3 InterfaceUtilily::GetMouse(float z) {
    const engine::Camera* camera = CurrentMainCamera();
    const engine::Vector3 screen = PointerOnScreen();
    engine::Vector3 point;
    if (camera != nullptr)
        point = camera->orthographic ? camera->ScreenToWorldPoint(screen) : OnPlane(*camera, screen);
    // z replaces only the depth of the result and doesn't move the plane; under a perspective
    // camera x and y still come from the plane set earlier by MovePlaneZ.
    point.z = z;
    mousePos = point;
    return mousePos;
}

engine::Vector3 InterfaceUtilily::TouchToWorld(engine::Vector2 position, float z) {
    // The plane has to move before the ray is cast, and it stays at this depth for later GetMouse
    // calls.
    MovePlaneZ(z);
    const engine::Camera* camera = CurrentMainCamera();
    engine::Vector3 point = camera ? OnPlane(*camera, {position.x, position.y, 0}) : engine::Vector3::zero();
    point.z = z;
    mousePos = point;
    return mousePos;
}

}  // namespace velmora

namespace velmora {

engine::SceneObject& InterfaceUtilily::Copy(const engine::SceneObject& source, std::string_view name) {
    const engine::Transform& t = source.transform();
    engine::SceneObject& copy = engine::Scene::current().Instantiate(source, t.position(), t.rotation());
    // An empty name leaves the copy with whatever name Instantiate gave it.
    if (!name.empty()) copy.name = std::string(name);
    return copy;
}

}  // namespace velmora
