// The shared query buffers of the static helpers, and the physics-based helpers.

#include <cmath>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/plane.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/event_system.h"
#include "utility/geometry/geometry.h"
#include "utility/misc/helper.h"
#include "utility/misc/loop_hooks.h"

namespace Gadrin::Helper {

namespace {

// Cast writes here for every 3D query below. Entries past the count of the latest cast can still
// hold hits of an earlier one, so readers have to stop at that count.
RaycastCache m_raycastCache;
// Written by Init and by mainCamera, and read unrepaired through CachedCamera. Once mainCamera has
// found a replacement, GetMouse and RaycastMouse therefore see it too, while m_mainCamTransform
// stays as Init left it.
engine::Ref<engine::Camera> m_mainCam;
engine::Ref<engine::Transform> m_mainCamTransform;  ///< only Init sets it
// The plane z = 0: its normal is +z and it passes through the world origin.
const engine::Plane plane(engine::Vector3(0, 0, 1), engine::Vector3(0, 0, 0));
OverlapBuffer2D m_collidersArray;

// The buffers live for the process, but what they point at does not outlive a boot.
const LoopHooks kHooks({.afterWake = &Init, .atShutdown = [] {
                            m_raycastCache = {};
                            m_mainCam.Reset();
                            m_mainCamTransform.Reset();
                            m_collidersArray = {};
                        }});

// The infinite distance lets the first finite hit win the comparison in Raycast, so no separate
// "nothing found yet" flag is needed.
engine::RaycastHit EmptyHit() {
    engine::RaycastHit hit;
    hit.distance = std::numeric_limits<float>::infinity();
    return hit;
}

/// mainCamera, or nullptr with an error line: the caller then answers with its neutral value.
engine::Camera* RequiredCamera() {
    engine::Camera* camera = mainCamera();
    if (camera == nullptr) engine::Log::Error("the pointer helpers need a camera in the scene");
    return camera;
}

/// The cached camera as it is, unrepaired: the members that read the cache directly have no camera before
/// the start-up hook found one, or after it went. Then nullptr, with an error line.
engine::Camera* CachedCamera() {
    if (!m_mainCam)
        engine::Log::Error("the pointer helpers have no cached main camera: none was found at start-up");
    return m_mainCam.get();
}

/// Casts into the shared buffer, at most its 10 hits; the count written.
int Cast(const engine::Ray& ray, float maxDistance) {
    return engine::Physics::RaycastNonAlloc(ray, m_raycastCache, maxDistance);
}

/// The pointer's ray through `camera`; a ray with no direction, which meets nothing, without one.
engine::Ray PointerRay(const engine::Camera* camera) {
    // Callers can pass the result of a camera lookup straight in, as the null case is settled here
    // and the lookup has already logged it.
    if (camera == nullptr) return {engine::Vector3::zero(), engine::Vector3::zero()};
    return camera->ScreenPointToRay(engine::Input::mousePosition());
}

}  // namespace

// Replaces whatever mainCamera cached while the scene was waking, even with nothing when the scene
// has no main camera; the next call of mainCamera then searches again.
void Init() {
    engine::Camera* camera = engine::Camera::main();
    m_mainCam = camera;
    m_mainCamTransform = camera != nullptr ? &camera->transform() : nullptr;
}

engine::Vector3 mainCameraDirection() {
    if (!m_mainCamTransform) {
        engine::Log::Error("the helpers' camera direction needs the camera found at start-up");
        return engine::Vector3::zero();
    }
    return m_mainCamTransform->TransformDirection(engine::Vector3::forward());
}

engine::Vector3 GetMouse(float z) {
    const engine::Camera* camera = CachedCamera();
    engine::Vector3 point;
    if (camera == nullptr) {
        point = engine::Vector3::zero();
    } else if (camera->orthographic) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        point = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
    } else {
        const engine::Ray ray = PointerRay(camera);
        // Raycast delivers the distance along the ray through d, and GetPoint turns that distance
        // into the point on the plane.
        float d = 0;
        plane.Raycast(ray, d);
        point = ray.GetPoint(d);
    }
    // Set last so that it holds for each branch: without a camera the result is (0, 0, z), not the
    // zero vector.
    point.z = z;
    return point;
}

float EulerToMouse(engine::Vector2 origin, bool normalize) {
    const engine::Vector3 mouse = GetMouse(0);
    const float angle = std::atan2(mouse.y - origin.y, mouse.x - origin.x) * 57.29578f;
    // Has to come before the wrap, which turns a non-finite angle into 0 and would hide that there
    // is no valid heading.
    if (std::isnan(angle)) return angle;
    return normalize ? To180Angle(angle) : angle;
}

engine::RaycastHit RaycastMouse() {
    return Raycast(PointerRay(CachedCamera()));
}

int IsometricMouseRaycast() {
    // The origin comes from mainCamera, which looks for a new camera when its own is gone, but the
    // direction comes from the transform cached by Init. Without that transform the direction is
    // zero.
    return Cast({mousePosition(), mainCameraDirection()}, engine::Mathf::Infinity);
}

int isometricMouseRaycast(int mask) {
    return Cast({mousePosition(), mainCameraDirection()}, static_cast<float>(mask));
}

engine::Camera* mainCamera() {
    // Searches only while the cache is empty or its camera destroyed. A scene without a camera is
    // thus searched again on each call.
    if (!m_mainCam) {
        engine::Camera* found = engine::Camera::main();
        m_mainCam = found ? found : engine::FindObjectOfType<engine::Camera>();
    }
    return m_mainCam.get();
}

engine::Vector3 viewport() {
    const engine::Camera* camera = RequiredCamera();
    return camera ? camera->ScreenToViewportPoint(engine::Input::mousePosition()) : engine::Vector3::zero();
}

engine::Vector3 mousePosition() {
    const engine::Camera* camera = RequiredCamera();
    if (camera == nullptr) return engine::Vector3::zero();
    // Input gives the pointer in screen pixels; the conversion below turns it into world
    // coordinates, with 0 passed as the depth.
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
}

engine::Ray GetCenterScreenRay() {
    const engine::Camera* camera = RequiredCamera();
    if (camera == nullptr) return PointerRay(nullptr);
    // Half of each side in pixels: a 1920 by 1080 screen gives the point (960, 540).
    return camera->ScreenPointToRay({static_cast<float>(engine::Screen::width()) * 0.5f,
                                     static_cast<float>(engine::Screen::height()) * 0.5f, 0});
}

engine::RaycastHit RaycastFromScreenCenter() {
    return Raycast(GetCenterScreenRay());
}

engine::Ray ProjectIsometricRay() {
    return PointerRay(RequiredCamera());
}

engine::Vector3 ProjectIsometricRay(const engine::Ray& ray, float height) {
    float d = 0;
    plane.Raycast(ray, d);
    // The height is measured along the ray, not along z. A ray from (0, 0, -10) towards +z has d =
    // 10, so a height of 2 gives the point at distance 8, (0, 0, -2).
    return ray.GetPoint(d - height);
}

float mouseWheelDelta() {
    return engine::Input::GetAxis(MouseScrollWheel);
}

bool isMouseWheelScrolling() {
    return mouseWheelDelta() != 0;
}

bool isPointerOverGUI() {
    return engine::EventSystem::IsPointerOverGameObject();
}

bool IsTouchPhase(engine::TouchPhase phase) {
    for (int i = 0; i < engine::Input::touchCount(); ++i)
        if (engine::Input::GetTouch(i).phase == phase) return true;
    return false;
}

const RaycastCache& raycastCache() {
    return m_raycastCache;
}

int RaycastAll(const engine::Ray& ray) {
    return Cast(ray, engine::Mathf::Infinity);
}

engine::RaycastHit Raycast(const engine::Ray& ray) {
    const int count = RaycastAll(ray);
    engine::RaycastHit best = EmptyHit();
    // Goes through every buffered hit instead of taking the first, so the result does not rest on
    // the order in which physics wrote them.
    for (int i = 0; i < count; ++i)
        if (best.distance > m_raycastCache[static_cast<std::size_t>(i)].distance)
            best = m_raycastCache[static_cast<std::size_t>(i)];
    return best;
}

float DistanceToLine(const engine::Ray& ray, engine::Vector3 point) {
    return Geometry::DistanceToLine(ray, point);
}

bool IsOverlappingPoint(engine::Vector2 position) {
    // The yes-or-no queries leave the collider buffer alone, so results of an earlier OverlapPoint
    // or OverlapCircle stay readable.
    return m_collidersArray.IsOverlappingPoint(position);
}

bool IsOverlappingPoint(engine::Vector2 position, int layer) {
    return m_collidersArray.IsOverlappingPoint(position, layer);
}

bool IsOverlappingCircle(engine::Vector2 position, float radius) {
    return m_collidersArray.IsOverlappingCircle(position, radius);
}

bool IsOverlappingCircle(engine::Vector2 position, float radius, int layer) {
    return m_collidersArray.IsOverlappingCircle(position, radius, layer);
}

const OverlapBuffer2D::Colliders& OverlapPoint(engine::Vector2 position, int& count) {
    // The returned reference is to the one shared buffer: only the first count entries belong to
    // this query, and the next listing query, for a point or a circle, overwrites them.
    return m_collidersArray.OverlapPoint(position, count);
}

const OverlapBuffer2D::Colliders& OverlapPoint(engine::Vector2 position, int layer, int& count) {
    return m_collidersArray.OverlapPoint(position, layer, count);
}

const OverlapBuffer2D::Colliders& OverlapCircle(engine::Vector2 position, float radius, int& count) {
    return m_collidersArray.OverlapCircle(position, radius, count);
}

const OverlapBuffer2D::Colliders& OverlapCircle(engine::Vector2 position, float radius, int layer,
                                                int& count) {
    return m_collidersArray.OverlapCircle(position, radius, layer, count);
}

engine::Vector3 CalculateBestThrowVelocity(engine::Vector3 origin, engine::Vector3 target,
                                           float timeToTarget) {
    // Splits the way into a level part, covered at constant speed, and a height, covered against
    // gravity. timeToTarget is a divisor in both and must be greater than zero.
    const engine::Vector3 d = target - origin;
    const engine::Vector3 h(d.x, 0, d.z);
    // Only the strength of gravity is used, so the formula holds for gravity pointing straight
    // down along y.
    const float g = engine::Physics::gravity().magnitude();
    const engine::Vector3 horizontal = h.normalized() * (h.magnitude() / timeToTarget);
    // Solves d.y = v * t - g * t * t / 2 for v. With d.y = 4, t = 2 and g = 9.81 this is 2 + 9.81
    // = 11.81, and back again 23.62 - 19.62 = 4.
    const float vertical = d.y / timeToTarget + g * 0.5f * timeToTarget;
    return {horizontal.x, vertical, horizontal.z};
}

engine::Vector3 PlotTrajectoryAtTime(engine::Vector3 start, engine::Vector3 startVelocity, float time) {
    // Uses the full gravity vector, so its sign is already in the sum. With downward gravity, a
    // velocity from CalculateBestThrowVelocity leads back to its target at timeToTarget.
    return start + startVelocity * time + engine::Physics::gravity() * time * time * 0.5f;
}

std::string GetObjectPath(const engine::SceneObject& obj) {
    std::string path = "/" + obj.name;
    // The object's own name is already in path, so the walk starts at the parent and puts each
    // ancestor in front. A root object has no parent and gives just "/" and its name.
    for (const engine::Transform* t = obj.transform().parent(); t; t = t->parent())
        path = "/" + t->object().name + path;
    return path;
}

}  // namespace Gadrin::Helper
