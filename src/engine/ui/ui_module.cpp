/*
 * Drives the UI each frame: turns touches or the mouse into pointer events, advances fades,
 * selectables and scroll areas, and fills the overlay with quads. Raycasting and drawing share one
 * walk over the canvases, which carries alpha, raycast blocking and clipping down the tree, so
 * what is drawn last is also what is hit first. Each pointer keeps its press, drag and hover state
 * between frames, and handlers are found by climbing from the object hit. Handlers may change the
 * scene, so targets are held by Ref and checked again before they are called. The static
 * EventSystem functions forward to the current module.
 */
#include "engine/ui/ui_module.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/graphics/overlay.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

// The module constructed last; a destroyed module clears this only if it still points to itself.
UIModule* s_current = nullptr;

template <typename H>
bool Handles(const SceneObject& object) {
    for (const auto& component : object.components()) {
        if (component->isActiveAndEnabled() && component->As<H>() != nullptr) return true;
    }
    return false;
}

/// What the walks ask of a component: whether it is a graphic, a canvas group or a mask. Learned once for
/// each component type and kept, so that a component costs the walks one look-up instead of three casts.
enum Role : std::uint8_t { kUnlearned = 0, kPlain = 1, kGraphic = 2, kGroup = 4, kMask = 8 };

// Indexed by component type; zero means not learned yet. Types with an index of 1024 or more are
// not stored and go through the casts at each look-up.
std::array<std::uint8_t, 1024> s_roles{};

[[gnu::noinline]] std::uint8_t LearnRole(Component& component, std::size_t type) {
    // The plain bit keeps a learned type from reading as unlearned: a graphic gets 1 | 2 = 3, and
    // a type with no role gets 1 rather than 0.
    std::uint8_t role = kPlain;
    if (component.As<Graphic>() != nullptr) role |= kGraphic;
    if (component.As<CanvasGroup>() != nullptr) role |= kGroup;
    if (component.As<RectMask2D>() != nullptr) role |= kMask;
    if (type < s_roles.size()) s_roles[type] = role;
    return role;
}

inline std::uint8_t RoleOf(Component& component) {
    // Every component on an object has its type's record.
    const auto type = static_cast<std::size_t>(component.info().index);
    if (type < s_roles.size() && s_roles[type] != kUnlearned) return s_roles[type];
    return LearnRole(component, type);
}

/// Calls every active handler of type H on the object; handlers may destroy or deactivate anything.
template <typename H, typename F>
void ExecuteOn(SceneObject* object, F&& call) {
    if (object == nullptr) return;
    // Gathered before the first call, because a handler that adds or removes components would
    // upset a loop over the object's own list.
    std::vector<Ref<Component>> targets;
    for (const auto& component : object->components()) {
        if (component->isActiveAndEnabled() && component->As<H>() != nullptr)
            targets.emplace_back(component.get());
    }
    for (const Ref<Component>& target : targets) {
        Component* component = target.get();
        // Checked again here, since an earlier handler in this same loop may have destroyed or
        // disabled this one.
        if (component != nullptr && component->isActiveAndEnabled()) call(*component->As<H>());
    }
}

/// The first object from `start` up that handles H.
template <typename H>
SceneObject* HandlerOf(SceneObject* start) {
    // The start object itself is asked first, so a child's handler takes precedence over its
    // parent's.
    for (Transform* at = start != nullptr ? &start->transform() : nullptr; at != nullptr; at = at->parent()) {
        if (Handles<H>(at->object())) return &at->object();
    }
    return nullptr;
}

template <typename H, typename F>
SceneObject* ExecuteHierarchy(SceneObject* start, F&& call) {
    // Only the nearest object that handles H gets the call; those above it do not. Returns null
    // when nothing up the tree handles it.
    SceneObject* handler = HandlerOf<H>(start);
    ExecuteOn<H>(handler, call);
    return handler;
}

}  // namespace

UIModule::UIModule(Vector2 size) : screenSize(size) {
    s_current = this;
}

UIModule::~UIModule() {
    if (s_current == this) s_current = nullptr;
    Overlay::current().Clear();
}

UIModule* UIModule::current() {
    return s_current;
}

// ---- Walking the canvases -------------------------------------------------------------------------------

void UIModule::CollectRootCanvases() {
    // Dead references go first, since the loop below dereferences each entry without a check.
    std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return canvas.get() == nullptr; });
    _roots.clear();
    for (const Ref<Canvas>& canvas : _canvases) {
        // Nested canvases are left out as roots; their objects are reached as descendants of the
        // root canvas.
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        // Inserted after its equals, so that canvases of one order keep the order they were made in.
        auto place =
            std::upper_bound(_roots.begin(), _roots.end(), canvas->sortingOrder,
                             [](int order, const Canvas* other) { return order < other->sortingOrder; });
        // With orders 0 and 1 already gathered, another 0 goes between them. Later roots are
        // walked later, so they draw over earlier ones and win raycasts.
        _roots.insert(place, canvas.get());
    }
}

template <typename F>
void UIModule::Walk(F&& visit) {
    CollectRootCanvases();
    // By index: a walk started from inside this one gathers the list again.
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        Canvas* canvas = _roots[i];
        canvas->Refresh();
        Context context;
        if (auto* rect = canvas->transform().As<RectTransform>()) context.parentSize = rect->parentSize();
        if (canvas->object().activeInHierarchy()) WalkObject(canvas->transform(), context, visit);
    }
}

// Visits an object's own graphics before its children, in child order. The context is passed by
// value, so a group or mask affects its own object and descendants but not its siblings.
template <typename F>
void UIModule::WalkObject(Transform& at, Context context, F& visit) {
    // Called for active objects only: the walk asks before it steps down.
    SceneObject& object = at.object();
    auto* rect = at.As<RectTransform>();
    // The layout must be settled before the mask code below reads the world rectangle.
    if (rect != nullptr) rect->EnsureLayout(context.parentSize);
    // One pass notes the graphics and takes the groups and masks; the graphics are visited after it, with
    // the context that all of them make. An object has one or two graphics at most, as a rule.
    constexpr int kNoted = 4;
    Graphic* graphics[kNoted];
    int noted = 0, found = 0;
    for (const auto& component : object.components()) {
        const std::uint8_t role = RoleOf(*component);
        if (role & kGraphic) {
            if (noted < kNoted) graphics[noted++] = component->As<Graphic>();
            ++found;
        }
        if (!component->isActiveAndEnabled()) continue;
        if (role & kGroup) {
            auto* group = component->As<CanvasGroup>();
            // Groups multiply: 0.5 under 0.5 gives 0.25, whereas a group that ignores its parents
            // stays at 0.5.
            context.alpha = group->ignoreParentGroups ? group->alpha() : context.alpha * group->alpha();
            context.blocks = group->blocksRaycasts && (group->ignoreParentGroups || context.blocks);
        } else if (role & kMask) {
            if (rect != nullptr) {
                Rect area = rect->worldRect();
                // Nested masks intersect, so a mask can narrow the area it inherits but never
                // widen it.
                if (context.clipped) {
                    area = Rect::MinMaxRect(std::max(area.xMin(), context.clip.xMin()),
                                            std::max(area.yMin(), context.clip.yMin()),
                                            std::min(area.xMax(), context.clip.xMax()),
                                            std::min(area.yMax(), context.clip.yMax()));
                    // Masks that do not meet give a negative size: 0..10 with 20..30 yields
                    // 20..10, a width of -10. Clamped to zero, it marks an empty clip, which Draw
                    // skips.
                    area.width = std::max(area.width, 0.0f);
                    area.height = std::max(area.height, 0.0f);
                }
                context.clip = area;
                context.clipped = true;
            }
        }
    }
    // Whether each takes part is asked as it is visited: a visit before it may have changed that.
    for (int i = 0; i < noted; ++i) {
        // The context is complete by now, so a group or mask applies to graphics on its object
        // even when it stands after them in the component list.
        if (graphics[i]->isActiveAndEnabled()) visit(*graphics[i], context);
    }
    // Reached only with more than four graphics on one object. The second pass counts graphics
    // alone and skips the first four, which have been visited already.
    if (found > noted) {
        int passed = 0;
        for (const auto& component : object.components()) {
            if ((RoleOf(*component) & kGraphic) == 0 || passed++ < kNoted) continue;
            if (auto* graphic = component->As<Graphic>(); graphic->isActiveAndEnabled())
                visit(*graphic, context);
        }
    }
    // Taken after the visits: a mesh built for one of them may have resized its rectangle.
    context.parentSize = rect != nullptr ? rect->SizeIn(context.parentSize) : Vector2();
    for (Transform* child : at.children()) {
        if (child->object().activeInHierarchy()) WalkObject(*child, context, visit);
    }
}

SceneObject* UIModule::RaycastTop(Vector2 point) {
    SceneObject* top = nullptr;
    Walk([&](Graphic& graphic, const Context& context) {
        if (!graphic.raycastTarget || !context.blocks) return;
        if (context.clipped && !context.clip.Contains(point)) return;
        // No early exit: each later hit replaces the one before, and the last one visited is the
        // topmost drawn.
        if (graphic.Raycast(point)) top = &graphic.object();
    });
    return top;
}

// ---- Pointers -------------------------------------------------------------------------------------------

void UIModule::BeginFrame() {
    std::vector<Sample>& samples = _samples;
    samples.clear();
    // Touches take precedence; the mouse is sampled only in frames without a touch.
    if (Input::touchCount() > 0) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            Touch touch = Input::GetTouch(i);
            // A cancelled touch takes the same release path as a lifted finger.
            bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            samples.push_back({touch.fingerId, touch.position, touch.phase == TouchPhase::Began, ended, {}});
        }
    } else if (Input::mousePresent()) {
        samples.push_back({PointerEventData::kMouse, Input::mousePosition(), Input::GetMouseButtonDown(0),
                           Input::GetMouseButtonUp(0), Input::mouseScrollDelta()});
    }
    // Process marks the pointers it meets; those still unmarked after the samples are dropped
    // below.
    for (auto& [id, pointer] : _pointers) pointer.seen = false;
    for (const Sample& sample : samples) Process(sample);
    // Pointers gone since the last frame leave what they were over.
    for (auto at = _pointers.begin(); at != _pointers.end();) {
        if (at->second.seen) {
            ++at;
            continue;
        }
        // The exit events must go out before the erase, while the hover list still exists.
        EnterExit(at->second, nullptr);
        at = _pointers.erase(at);
    }
    // Runs after the pointers, so a field selected by a press in this frame already receives this
    // frame's keys.
    if (auto* field = _selected ? _selected->GetComponent<InputField>() : nullptr) field->ProcessKeys();
}

void UIModule::Process(const Sample& sample) {
    Pointer& pointer = _pointers[sample.id];
    // A pointer that is not held and was over nothing has no meaningful last position. A new
    // finger at (300, 200) would otherwise report a delta of (300, 200) from the origin.
    bool fresh = !pointer.held && !pointer.data.pointerEnter && pointer.hovered.empty();
    pointer.seen = true;
    PointerEventData& data = pointer.data;
    data.pointerId = sample.id;
    data.delta = fresh ? Vector2() : sample.position - data.position;
    data.position = sample.position;
    data.scrollDelta = sample.scroll;
    SceneObject* hit = RaycastTop(sample.position);
    data.pointerCurrentRaycast = hit;
    pointer.over = hit != nullptr;

    if (sample.pressed) {
        // Entering comes before the press, so a finger that has just landed sends OnPointerEnter
        // ahead of OnPointerDown.
        EnterExit(pointer, hit);
        Press(pointer, hit);
    }
    // In a release frame the hover change waits until after Release, so OnPointerUp and the click
    // arrive before any exit. Drag still runs first and delivers the last movement.
    if (!sample.released) EnterExit(pointer, hit);
    Drag(pointer);
    if (hit != nullptr && data.scrollDelta.sqrMagnitude() > 0)
        ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data); });
    if (sample.released) {
        Release(pointer, hit);
        // A lifted finger is over nothing; the mouse stays where it is.
        EnterExit(pointer, sample.id == PointerEventData::kMouse ? hit : nullptr);
    }
}

void UIModule::Press(Pointer& pointer, SceneObject* hit) {
    PointerEventData& data = pointer.data;
    pointer.held = true;
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    // Set before the potential-drag handlers run below, since they may switch it off, as Slider
    // does.
    data.useDragThreshold = true;
    data.pressPosition = data.position;

    // Pressing anything that cannot take the focus takes it from the focused object.
    if (HandlerOf<ISelectHandler>(hit) != _selected.get()) Select(nullptr);

    SceneObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object with only a click handler still becomes the pressed object, otherwise Release
    // could not click it.
    if (pressed == nullptr) pressed = HandlerOf<IPointerClickHandler>(hit);
    double now = Time::unscaledTime();
    if (pressed != nullptr && pressed == data.pointerPress.get() && now - data.clickTime < 0.3)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    // Looked up separately from the pressed object: the press may go to a child while the drag
    // goes to an ancestor.
    data.pointerDrag = HandlerOf<IDragHandler>(hit);
    ExecuteOn<IInitializePotentialDragHandler>(
        data.pointerDrag.get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void UIModule::Drag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    if (!pointer.held || !data.pointerDrag) return;
    if (!data.dragging) {
        float moved = (data.position - data.pressPosition).magnitude();
        // With a threshold of 10, a press that has moved 3 is not yet a drag and can still end as
        // a click.
        if (data.useDragThreshold && moved < dragThreshold) return;
        ExecuteOn<IBeginDragHandler>(data.pointerDrag.get(),
                                     [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // The press no longer counts once a drag of another object takes over.
    if (data.pointerPress.get() != data.pointerDrag.get() && data.pointerPress) {
        ExecuteOn<IPointerUpHandler>(data.pointerPress.get(),
                                     [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.Reset();
    }
    // A handler that turned the threshold off is called each frame while held, even when the
    // pointer rests; others only when it moves.
    if (data.delta.sqrMagnitude() > 0 || !data.useDragThreshold)
        ExecuteOn<IDragHandler>(data.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void UIModule::Release(Pointer& pointer, SceneObject* hit) {
    PointerEventData& data = pointer.data;
    if (!pointer.held) return;
    pointer.held = false;
    SceneObject* pressed = data.pointerPress.get();
    ExecuteOn<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Clicks only when the nearest click handler under the release point is the pressed object, so
    // sliding off before letting go cancels the click.
    if (pressed != nullptr && data.eligibleForClick && HandlerOf<IPointerClickHandler>(hit) == pressed)
        ExecuteOn<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    // Sent only if the drag really began, which pairs each OnEndDrag with an earlier OnBeginDrag.
    if (data.pointerDrag && data.dragging)
        ExecuteOn<IEndDragHandler>(data.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress.Reset();
    data.pointerDrag.Reset();
}

// Compares the target and its ancestors with those hovered before, and notifies only the
// difference. Moving between two children of one panel exits the first and enters the second,
// while the panel hears nothing. A null target exits everything.
void UIModule::EnterExit(Pointer& pointer, SceneObject* target) {
    // The module's own buffers: this runs for every pointer every frame.
    std::vector<Ref<SceneObject>>& chain = _chain;
    std::vector<Ref<SceneObject>>& previous = _previous;
    chain.clear();
    for (Transform* at = target != nullptr ? &target->transform() : nullptr; at != nullptr; at = at->parent())
        chain.emplace_back(&at->object());
    auto contains = [](const std::vector<Ref<SceneObject>>& list, SceneObject* object) {
        return std::any_of(list.begin(), list.end(),
                           [&](const Ref<SceneObject>& r) { return r.get() == object; });
    };
    // The swap hands the old list to the buffer, and the new state is stored before any handler
    // runs, so handlers see pointerEnter already updated.
    previous.swap(pointer.hovered);
    pointer.hovered.assign(chain.begin(), chain.end());
    pointer.data.pointerEnter = target;
    // Exits go out before enters, and both run from the innermost object upward.
    for (const Ref<SceneObject>& left : previous) {
        if (left && !contains(chain, left.get()))
            ExecuteOn<IPointerExitHandler>(left.get(),
                                           [&](IPointerExitHandler& h) { h.OnPointerExit(pointer.data); });
    }
    for (const Ref<SceneObject>& entered : chain) {
        if (entered && !contains(previous, entered.get()))
            ExecuteOn<IPointerEnterHandler>(entered.get(),
                                            [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer.data); });
    }
}

bool UIModule::IsPointerOverGameObject(int pointerId) const {
    auto at = _pointers.find(pointerId);
    // Reports the result of the pointer's last raycast; an unknown id counts as over nothing.
    return at != _pointers.end() && at->second.over;
}

bool UIModule::IsAnyPointerOverGameObject() const {
    return std::any_of(_pointers.begin(), _pointers.end(),
                       [](const auto& entry) { return entry.second.over; });
}

void UIModule::Select(SceneObject* object) {
    if (object == _selected.get()) return;
    SceneObject* previous = _selected.get();
    // Changed before the handlers run, so OnDeselect already sees the new selection.
    _selected = object;
    ExecuteOn<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    // If OnDeselect selected something else, that choice stands and this object gets no OnSelect.
    if (_selected.get() == object) ExecuteOn<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

// ---- Animation and drawing ------------------------------------------------------------------------------

void UIModule::StartFade(Graphic& graphic) {
    // Each graphic is listed once; a duplicate entry would step its fade twice per frame.
    for (const Ref<Graphic>& fading : _fading) {
        if (fading.get() == &graphic) return;
    }
    _fading.emplace_back(&graphic);
}

void UIModule::Animate(float /*dt*/) {
    float real = Time::unscaledDeltaTime();
    float scaled = Time::deltaTime();
    std::erase_if(_fading, [&](const Ref<Graphic>& graphic) {
        // StepFade receives both the scaled and the real time step; returning false takes the
        // graphic off the list.
        return graphic.get() == nullptr || !graphic->StepFade(scaled, real);
    });
    std::erase_if(_selectables, [](const Ref<Selectable>& s) { return s.get() == nullptr; });
    // Walked by index with the size read afresh, so the loop stays valid if a refresh appends an
    // entry. The null check covers one destroyed by an earlier refresh.
    for (std::size_t i = 0; i < _selectables.size(); ++i) {
        if (Selectable* selectable = _selectables[i].get()) selectable->Refresh(false);
    }
    std::erase_if(_scrollRects, [](const Ref<ScrollRect>& s) { return s.get() == nullptr; });
    for (std::size_t i = 0; i < _scrollRects.size(); ++i) {
        if (ScrollRect* scroll = _scrollRects[i].get()) scroll->Step(real);
    }
    if (auto* field = _selected ? _selected->GetComponent<InputField>() : nullptr) field->Blink(real);
}

void UIModule::Draw() {
    OverlayList& overlay = Overlay::current();
    // The list is rebuilt from nothing on each draw, so hidden or destroyed graphics leave no
    // quads behind.
    overlay.Clear();
    Walk([&](Graphic& graphic, const Context& context) {
        if (context.alpha <= 0) return;
        if (context.clipped && (context.clip.width <= 0 || context.clip.height <= 0)) return;
        Color tint = graphic.color * graphic.rendererColor();
        // Group alpha multiplies into the tint: a graphic at 0.8 inside a group at 0.5 is drawn at
        // 0.4.
        tint.a *= context.alpha;
        if (tint.a <= 0) return;
        for (const Graphic::DrawnQuad& quad : graphic.DrawnMesh(tint)) {
            // Quads wholly outside the clip are dropped here; those partly inside are passed on
            // with the clip rectangle.
            if (context.clipped && !context.clip.Overlaps(quad.bounds)) continue;
            overlay.AddQuad(quad.texture, quad.corners, context.clipped ? &context.clip : nullptr);
        }
    });
}

// ---- The event system's face ----------------------------------------------------------------------------

bool EventSystem::IsPointerOverGameObject() {
    // Without a current module the queries answer false or null, and setting the selection does
    // nothing.
    UIModule* module = UIModule::current();
    return module != nullptr && module->IsAnyPointerOverGameObject();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    UIModule* module = UIModule::current();
    return module != nullptr && module->IsPointerOverGameObject(pointerId);
}

SceneObject* EventSystem::currentSelectedGameObject() {
    UIModule* module = UIModule::current();
    return module != nullptr ? module->selected() : nullptr;
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    if (UIModule* module = UIModule::current()) module->Select(object);
}

SceneObject* EventSystem::RaycastTop(Vector2 screenPoint) {
    UIModule* module = UIModule::current();
    return module != nullptr ? module->RaycastTop(screenPoint) : nullptr;
}

}  // namespace engine
