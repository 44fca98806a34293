#pragma once
// Pointer events of the interface. Each frame the interface finds the topmost graphic under every pointer
// (the mouse, or each touch) and tells the components that care through the small handler interfaces
// below: down, up and click go to the first object from the hit one up that handles them, enter and exit
// to every object the pointer entered or left, drags to the object that handles the drag.

#include "engine/base/vector2.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct PointerEventData {
    static constexpr int kMouse = -1;

    int pointerId = kMouse;  ///< kMouse, or the touch's finger
    Vector2 position;        ///< screen pixels
    Vector2 delta;           ///< since the last frame
    Vector2 pressPosition;
    Vector2 scrollDelta;
    Ref<SceneObject> pointerEnter;           ///< the object the pointer is over
    Ref<SceneObject> pointerPress;           ///< the object that took the press
    Ref<SceneObject> pointerDrag;            ///< the object that takes the drag
    Ref<SceneObject> pointerCurrentRaycast;  ///< the object of the topmost graphic hit
    bool dragging = false;
    bool eligibleForClick = false;
    /// Drags start only past the event system's threshold; a slider clears it to follow at once.
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;
};

struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
/// Told when the pointer that pressed this object is released, wherever that happens.
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
/// Told when a press is released over the object that took it.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
/// The keyboard's focus: told when the object becomes or stops being the selected one.
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

namespace EventSystem {

/// Whether any pointer (the mouse, or a touch of this frame) is over a graphic that catches pointers.
bool IsPointerOverGameObject();
/// The same for one pointer: PointerEventData::kMouse or a finger.
bool IsPointerOverGameObject(int pointerId);
/// The object with the keyboard's focus, or nullptr.
SceneObject* currentSelectedGameObject();
void SetSelectedGameObject(SceneObject* object);
/// The object of the topmost graphic under a screen point that catches pointers, or nullptr.
SceneObject* RaycastTop(Vector2 screenPoint);

}  // namespace EventSystem

}  // namespace engine
