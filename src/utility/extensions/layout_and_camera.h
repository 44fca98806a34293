#pragma once
// Extension operations on layout rectangles, sprites, cameras and the components of scene objects.

#include <string>

#include "engine/base/bounds.h"
#include "engine/base/vector2.h"
#include "engine/base/vector3.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace Gadrin {

/// The sprite's pivot as a fraction of its rectangle, as the pivot, or as both anchors (maximum first).
void SetPivotFromSprite(engine::RectTransform& rect, const engine::Sprite& sprite);
void SetAnchorFromSprite(engine::RectTransform& rect, const engine::Sprite& sprite);
/// sizeDelta × pivot; `scale` plays no part.
engine::Vector2 GetLocalPivotPoint(const engine::RectTransform& rect, float scale);
/// World x, y + (sizeDelta × scale) × (pivot - anchorMax).
engine::Vector2 GetPivotPoint(const engine::RectTransform& rect, float scale);
/// anchoredPosition + (sizeDelta × scale) × pivot.
engine::Vector2 GetAnchoredPivotPoint(const engine::RectTransform& rect, float scale);
/// The element's world x and y read as a screen point and turned into a world point by `cam` (or the main
/// camera; without one, the origin, with an error line).
engine::Vector3 GetWorldPosition(const engine::RectTransform& rect, const engine::Camera& cam);
engine::Vector3 GetWorldPosition(const engine::RectTransform& rect);
float GetAspect(const engine::Sprite& sprite);

/// The world size of an orthographic camera's view.
engine::Vector2 GetSize(const engine::Camera& cam);
/// That view as a flat box around the camera.
engine::Bounds GetBounds(const engine::Camera& cam);
/// The pointer turned into a world point by the main camera (without one, the origin, with an error line).
engine::Vector3 GetMouse(const engine::SceneObject&);
inline std::string GetScriptPath(const engine::Component&) {
    return {};
}

/// A component of any of the types on the object, its ancestors or its descendants.
template <typename... T>
bool ContainsComponent(const engine::SceneObject& object) {
    return (
        (object.GetComponentInParent<T>() != nullptr || object.GetComponentInChildren<T>(true) != nullptr) ||
        ...);
}
/// The object's component of type T, added when it has none.
template <typename T>
T& AddComponentIfNull(engine::SceneObject& target) {
    if (T* found = target.GetComponent<T>()) return *found;
    return target.Add<T>();
}
/// The T on the child of `t` found by a name or a "/" path; nullptr when either is missing.
template <typename T>
T* FindComponentInChild(const engine::Component& t, std::string_view name) {
    engine::Transform* child = t.transform().Find(name);
    return child ? child->object().GetComponent<T>() : nullptr;
}

}  // namespace Gadrin
