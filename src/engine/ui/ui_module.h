#pragma once
// The interface's system. At the start of a frame it lays out the canvases, finds what each pointer is over
// and delivers the pointer events, then hands the keyboard to the focused input field. After the frame's
// callbacks it advances cross-fades, control transitions, scroll views and the caret in real time. At draw
// time it fills the overlay with every canvas's graphics in sibling order, rebuilding only the meshes of
// graphics that changed.

#include <map>
#include <vector>

#include "engine/base/rect.h"
#include "engine/base/vector2.h"
#include "engine/scene/module.h"
#include "engine/scene/ref.h"
#include "engine/ui/event_system.h"

namespace engine {

class Canvas;
class Graphic;
class InputField;
class ScrollRect;
class Selectable;
class Transform;

class UIModule : public Module {
public:
    /// The screen the canvases cover, in pixels; the platform keeps it up to date.
    Vector2 screenSize{576, 1024};
    /// How far a pressed pointer moves, in screen pixels, before a drag begins.
    float dragThreshold = 10;

    explicit UIModule(Vector2 screenSize = {576, 1024});
    ~UIModule() override;
    /// The running module, or nullptr.
    static UIModule* current();

    void BeginFrame() override;
    void Animate(float dt) override;
    void Draw() override;

    bool IsPointerOverGameObject(int pointerId) const;
    bool IsAnyPointerOverGameObject() const;
    SceneObject* selected() const { return _selected.get(); }
    void Select(SceneObject* object);
    SceneObject* RaycastTop(Vector2 screenPoint);

private:
    friend class Canvas;
    friend class Graphic;
    friend class Selectable;
    friend class ScrollRect;

    struct Context {
        float alpha = 1;
        bool blocks = true;
        bool clipped = false;
        Rect clip;
        Vector2 parentSize;  ///< of the rectangle above, as the walk found it
    };
    struct Pointer {
        PointerEventData data;
        bool held = false;
        bool seen = false;
        bool over = false;
        std::vector<Ref<SceneObject>> hovered;  ///< the entered object and its parents
    };
    struct Sample {
        int id;
        Vector2 position;
        bool pressed, released;
        Vector2 scroll;
    };

    template <typename F>
    void Walk(F&& visit);
    template <typename F>
    void WalkObject(Transform& at, Context context, F& visit);
    /// Gathers the active root canvases into _roots, in the order they draw.
    void CollectRootCanvases();
    void Process(const Sample& sample);
    void Press(Pointer& pointer, SceneObject* hit);
    void Release(Pointer& pointer, SceneObject* hit);
    void Drag(Pointer& pointer);
    void EnterExit(Pointer& pointer, SceneObject* target);
    void StartFade(Graphic& graphic);

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<Selectable>> _selectables;
    std::vector<Ref<ScrollRect>> _scrollRects;
    std::vector<Ref<Graphic>> _fading;
    std::map<int, Pointer> _pointers;
    Ref<SceneObject> _selected;
    // Kept from frame to frame, so that a frame's walks and pointer events allocate nothing.
    std::vector<Canvas*> _roots;
    std::vector<Sample> _samples;
    std::vector<Ref<SceneObject>> _chain;
    std::vector<Ref<SceneObject>> _previous;
};

}  // namespace engine
