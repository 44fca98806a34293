/*
 * Turns points between world, viewport and screen space and supplies the matrices behind this.
 * Viewport coordinates run from 0 to 1 across the camera's rect, screen coordinates are pixels of
 * the target, and z carries the distance in front of the camera throughout. World to screen goes
 * through the two cached matrices; the way back is computed from the lens settings instead of an
 * inverse. Enabled cameras sit in the graphics registry, where main and allCameras look for them.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/graphics/detail/registry.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/screen.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Sizes come from the target texture if there is one, so the same rect covers different pixel
// counts on a texture and on the screen.
int TargetWidth(const Camera& camera) {
    return camera.targetTexture ? camera.targetTexture->width() : Screen::width();
}

int TargetHeight(const Camera& camera) {
    return camera.targetTexture ? camera.targetTexture->height() : Screen::height();
}

/// Whether `kept` was worked out from `from`; if not, it is marked as being worked out from it now.
template <typename Kept, std::size_t N>
bool KeptFrom(Kept& kept, const float (&from)[N]) {
    // The cache must have room for every input, or the copy below would write past its end.
    static_assert(N <= std::size(Kept{}.from));
    // Compares raw bytes, so any changed bit forces a new matrix. On false the inputs are already
    // recorded, and the caller must store the matching matrix straight away.
    if (kept.known && std::memcmp(kept.from, from, sizeof from) == 0) return true;
    std::memcpy(kept.from, from, sizeof from);
    kept.known = true;
    return false;
}

}  // namespace

Camera* Camera::main() {
    for (Camera* camera : detail::graphics().cameras.items()) {
        // Takes the first tagged camera in registry order; disabled ones are not registered and so
        // are never found.
        if (camera->object().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = detail::graphics().cameras.items();
    // Sorts a copy, lowest depth first, and the stable sort keeps cameras of equal depth in
    // registry order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

int Camera::pixelWidth() const {
    // At least one pixel, even for an empty rect, so aspect() and the screen conversions never
    // divide by zero.
    return std::max(1, static_cast<int>(std::lround(rect.width * static_cast<float>(TargetWidth(*this)))));
}

int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(rect.height * static_cast<float>(TargetHeight(*this)))));
}

float Camera::aspect() const {
    // Uses the rounded pixel sizes rather than the rect, so the projection matches the pixels
    // really covered.
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Vector3 position = transform().position();
    const Quaternion rotation = transform().rotation();
    const float from[] = {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w};
    // A scale of one is passed on purpose to the matrix, so scaling the camera's object does not
    // distort the view.
    if (!KeptFrom(_view, from)) _view.matrix = Matrix4x4::TRS(position, rotation, Vector3::one()).inverse();
    return _view.matrix;
}

Matrix4x4 Camera::projectionMatrix() const {
    const float shape = aspect();
    // Every value that the matrix depends on must be listed here; one left out would keep a stale
    // matrix after it changed.
    const float from[] = {
        orthographic ? 1.0f : 0.0f, orthographicSize, fieldOfView, shape, nearClipPlane, farClipPlane};
    if (KeptFrom(_projection, from)) return _projection.matrix;
    if (orthographic) {
        // orthographicSize is half the visible height: 5 with an aspect of 2 shows x from -10 to
        // 10 and y from -5 to 5.
        float h = orthographicSize, w = orthographicSize * shape;
        _projection.matrix = Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    } else {
        _projection.matrix = Matrix4x4::Perspective(fieldOfView, shape, nearClipPlane, farClipPlane);
    }
    return _projection.matrix;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector3 ndc = projectionMatrix().MultiplyPoint(local);
    // Maps -1..1 to 0..1, but returns the camera-space depth instead of the projected one, so that
    // ViewportToWorldPoint can undo the step.
    return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    float x = viewport.x * 2 - 1, y = viewport.y * 2 - 1;
    Vector3 local;
    if (orthographic) {
        local = {x * orthographicSize * aspect(), y * orthographicSize, viewport.z};
    } else {
        // Half the visible height at that depth. With a 90 degree view, depth 10 and aspect 2,
        // viewport (1, 0.5) lands at local (20, 0, 10). At depth 0 every point falls on the camera
        // itself.
        float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * viewport.z;
        local = {x * t * aspect(), y * t, viewport.z};
    }
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    float left = rect.x * static_cast<float>(TargetWidth(*this));
    float bottom = rect.y * static_cast<float>(TargetHeight(*this));
    // Points outside the camera's rect are not clamped and give values below 0 or above 1. On a
    // 1920 wide target with x and width 0.5, pixel 1440 gives (1440 - 960) / 960 = 0.5.
    return {(screen.x - left) / static_cast<float>(pixelWidth()),
            (screen.y - bottom) / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    float left = rect.x * static_cast<float>(TargetWidth(*this));
    float bottom = rect.y * static_cast<float>(TargetHeight(*this));
    return {left + viewport.x * static_cast<float>(pixelWidth()),
            bottom + viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

// Takes a snapshot for converting many points without recomputing sizes and matrices; it does not
// follow later changes to the camera.
Camera::ScreenProjection Camera::ToScreen() const {
    return {worldToCameraMatrix(),
            projectionMatrix(),
            rect.x * static_cast<float>(TargetWidth(*this)),
            rect.y * static_cast<float>(TargetHeight(*this)),
            static_cast<float>(pixelWidth()),
            static_cast<float>(pixelHeight())};
}

// As ViewportToScreenPoint(WorldToViewportPoint(world)), step for step.
Vector3 Camera::ScreenProjection::operator()(Vector3 world) const {
    const Vector3 local = worldToCamera.MultiplyPoint3x4(world);
    const Vector3 ndc = projection.MultiplyPoint(local);
    const Vector3 viewport = {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, local.z};
    return {left + viewport.x * width, bottom + viewport.y * height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    // Builds a new snapshot on each call, so loops over many points do better to keep one from
    // ToScreen().
    return ToScreen()(world);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    // The ray starts on the near plane, and the z passed in is ignored.
    Vector3 start = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return Ray(start, transform().forward());
    // Perspective rays spread from the camera's position, so the near plane must lie away from 0
    // for this difference to have a direction; Ray normalises it.
    return Ray(start, start - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::Render() {
    auto* module = Loop::Find<GraphicsModule>();
    // Without a graphics module, or when it declines to draw, the call only logs a warning and
    // returns normally.
    if (module == nullptr || !module->RenderCamera(*this)) {
        Log::Warning("camera '{}' cannot render: no drawing context", object().name);
    }
}

void Camera::OnEnable() {
    detail::graphics().cameras.Add(this);
}

void Camera::OnDisable() {
    // The registry was given a bare pointer to this camera, so it has to be taken out again here.
    detail::graphics().cameras.Remove(this);
}

}  // namespace engine
