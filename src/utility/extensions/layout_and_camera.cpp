/*
 * Converts between layout rectangles, sprites, cameras and world points. Sprite pivots are divided
 * by the sprite's rectangle before they become a pivot or anchors, and the pivot-point functions
 * scale such fractions back up by sizeDelta. The GetWorldPosition overload without a camera and
 * GetMouse go through MainCamera, which logs when there is none, so both check for nullptr before
 * using it.
 */
#include "utility/extensions/layout_and_camera.h"

#include "engine/base/log.h"
#include "engine/input/input.h"

namespace Gadrin {

namespace {

// Pivot (32, 16) in a 64 by 64 rectangle gives (0.5, 0.25); width and height must not be zero.
engine::Vector2 NormalisedPivot(const engine::Sprite& sprite) {
    return {sprite.pivot.x / sprite.rect.width, sprite.pivot.y / sprite.rect.height};
}

/// The main camera, or nullptr with an error line: the screen-to-world members then give the origin.
const engine::Camera* MainCamera() {
    const engine::Camera* main = engine::Camera::main();
    if (main == nullptr) engine::Log::Error("no main camera to turn a screen point into a world point");
    return main;
}

}  // namespace

void SetPivotFromSprite(engine::RectTransform& rect, const engine::Sprite& sprite) {
    rect.pivot(NormalisedPivot(sprite));
}

void SetAnchorFromSprite(engine::RectTransform& rect, const engine::Sprite& sprite) {
    rect.anchorMax(NormalisedPivot(sprite));
    rect.anchorMin(NormalisedPivot(sprite));
}

engine::Vector2 GetLocalPivotPoint(const engine::RectTransform& rect, float) {
    return engine::Vector2::Scale(rect.sizeDelta(), rect.pivot());
}

engine::Vector2 GetPivotPoint(const engine::RectTransform& rect, float scale) {
    // With sizeDelta (100, 50), scale 2, pivot (0.5, 0.5) and anchorMax (0, 0) the offset is (100,
    // 50); when pivot and anchorMax are equal there is none.
    return engine::Vector2(rect.position()) +
           engine::Vector2::Scale(rect.sizeDelta() * scale, rect.pivot() - rect.anchorMax());
}

engine::Vector2 GetAnchoredPivotPoint(const engine::RectTransform& rect, float scale) {
    return rect.anchoredPosition() + engine::Vector2::Scale(rect.sizeDelta() * scale, rect.pivot());
}

engine::Vector3 GetWorldPosition(const engine::RectTransform& rect, const engine::Camera& cam) {
    const engine::Vector3 p = rect.position();
    return cam.ScreenToWorldPoint({p.x, p.y, 0});
}

engine::Vector3 GetWorldPosition(const engine::RectTransform& rect) {
    const engine::Camera* camera = MainCamera();
    return camera ? GetWorldPosition(rect, *camera) : engine::Vector3::zero();
}

float GetAspect(const engine::Sprite& sprite) {
    return sprite.rect.width / sprite.rect.height;
}

engine::Vector2 GetSize(const engine::Camera& cam) {
    // orthographicSize is half the view's height: 5 with an aspect of 1.6 gives 16 by 10.
    return {2 * cam.orthographicSize * cam.aspect(), 2 * cam.orthographicSize};
}

engine::Bounds GetBounds(const engine::Camera& cam) {
    const engine::Vector2 size = GetSize(cam);
    return {cam.transform().position(), {size.x, size.y, 0}};
}

engine::Vector3 GetMouse(const engine::SceneObject&) {
    const engine::Camera* camera = MainCamera();
    if (camera == nullptr) return engine::Vector3::zero();
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return camera->ScreenToWorldPoint({mouse.x, mouse.y, 0});
}

}  // namespace Gadrin
