#pragma once
// The interface helper component, once on the main canvas. When it wakes it publishes itself as main and
// resets the shared pointer state: the plane that pointer positions are projected on (z = 0), and the last
// pointer ray, distance and position that the helpers leave there.

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/plane.h"
#include "engine/base/ray.h"
#include "engine/base/vector2.h"
#include "engine/base/vector3.h"
#include "engine/physics2d/physics2d.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game_utility/interface_utilily_types.h"
#include "utility/extensions/layout_and_camera.h"
#include "utility/misc/helper.h"

namespace engine {
class AudioClip;
class RectTransform;
class Text;
}  // namespace engine

namespace velmora {

class InterfaceUtilily : public engine::Component {
public:
    engine::Ref<engine::RectTransform> mainCanvasRect;  ///< its own rectangle, cached when it wakes
    engine::AudioClip* clickSound = nullptr;            ///< nothing sets or reads it
    float timeScale = 1;
    bool changeTimeScale = false;  ///< nothing reads or writes it
    float updateInterval = 0.5f;
    float accum = 0;     ///< nothing reads or writes it
    int frames = 0;      ///< nothing reads or writes it
    float timeleft = 0;  ///< nothing reads or writes it

    static inline engine::Ref<engine::Transform> cursorObject;
    static inline bool clampedDrag = false;
    static inline InputModule currentInput = InputModule::Mouse;  ///< the input source of the pointer helpers
    static inline Sender<bool> onSwitchButton;
    static inline engine::Plane plane{engine::Vector3::zero(), 0.0f};  ///< empty until a component wakes
    static inline engine::Ray ray;                                     ///< the last pointer ray
    static inline float distance = 0;                                  ///< along `ray` to `plane`
    static inline engine::Vector3 mousePos;                            ///< the last pointer position found
    static inline engine::Ref<engine::Text> fpsText;  ///< the label of the child named "fps", if any
    static inline bool switched = false;              ///< nothing reads or writes it
    static inline engine::Vector2 pressedMouse;       ///< the pointer at the last press the line helper saw
    static inline std::string tempString;             ///< nothing reads or writes it
    static inline engine::Event<float> onMouseScroll;

    /// The component that woke last; it stays until another wakes.
    static InterfaceUtilily* main() { return s_main.get(); }
    /// (1, 1, 1) once a component has woken.
    static engine::Vector3 standartVector3() { return s_standartVector3; }
    static float fps() { return s_fps; }
    /// The scroll wheel moves.
    static bool scrollingWheel();
    /// The pointer is over an element of the interface.
    static bool onGUI() { return Gadrin::Helper::isPointerOverGUI(); }

    void Awake() override;
    void OnDestroy() override;

    // The library's helpers under this class's name. A class cannot take a namespace's functions with
    // `using`, so each forwards; the behaviour is the library's.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        return Gadrin::Helper::Remap(value, from1, to1, from2, to2);
    }
    static float Remap(float value, float from, float to) { return Gadrin::Helper::Remap(value, from, to); }
    static float To360Angle(float angle) { return Gadrin::Helper::To360Angle(angle); }
    static float To180Angle(float angle) { return Gadrin::Helper::To180Angle(angle); }
    static float To90Angle(float angle) { return Gadrin::Helper::To90Angle(angle); }
    static float ToAngle(float angle, float offset) { return Gadrin::Helper::ToAngle(angle, offset); }
    static float CathetusLenght(float hypotenuse, float cathetus) {
        return Gadrin::Helper::CathetusLenght(hypotenuse, cathetus);
    }
    static std::string SecondsTo_hh_mm_ss(int seconds) { return Gadrin::Helper::SecondsTo_hh_mm_ss(seconds); }
    static std::string NormalizeFloat(float target) { return Gadrin::Helper::NormalizeFloat(target); }
    static std::vector<float>& KeepSum(float sum, std::span<const float> edited,
                                       std::vector<float>& original) {
        return Gadrin::Helper::KeepSum(sum, edited, original);
    }
    template <typename T>
    static T FindSum(std::span<const T> numbers) {
        return Gadrin::Helper::FindSum(numbers);
    }
    static float FindSum(const std::vector<float>& numbers) { return Gadrin::Helper::FindSum(numbers); }
    static int FindSum(const std::vector<int>& numbers) { return Gadrin::Helper::FindSum(numbers); }
    static float DistanceToLine(const engine::Ray& ray, engine::Vector3 point) {
        return Gadrin::Helper::DistanceToLine(ray, point);
    }
    static engine::Color RandomColor(float a) { return Gadrin::Helper::RandomColor(a); }
    static std::string GetObjectPath(const engine::SceneObject& obj) {
        return Gadrin::Helper::GetObjectPath(obj);
    }
    static void PauseEditor() { Gadrin::Helper::PauseEditor(); }
    static std::string ConvertLoRelativePath(std::string_view absolutepath) {
        return Gadrin::Helper::ConvertLoRelativePath(absolutepath);
    }
    static void Restart() { Gadrin::Helper::Restart(); }
    /// Whether `target` or one of its ancestors has a component of one of the types.
    template <typename... T>
    static bool HasExeptionType(const engine::SceneObject& target) {
        return Gadrin::Helper::HasType<T...>(target);
    }

    // Helpers of the game's own.

    /// As the library's, but a non-number passes through.
    static float EulerToTarget(engine::Vector2 origin, engine::Vector2 target, bool normalize);
    static std::string RusEncoding(std::string_view) { return {}; }
    /// The world point under the pointer of `currentInput` (the mouse while no finger touches), through the
    /// current main camera: on its view for an orthographic one, on `plane` for a perspective one; z becomes
    /// `z`. Keeps `ray`, `distance` and `mousePos`. Without a main camera it stops with a message.
    static engine::Vector3 GetMouse(float z);
    /// The point of the screen position on the plane at depth `z`, which `plane` keeps afterwards.
    static engine::Vector3 TouchToWorld(engine::Vector2 position, float z);
    /// EulerToTarget from `origin` to the pointer.
    static float EulerToMouse(engine::Vector2 origin, bool normalize) {
        return EulerToTarget(origin, GetMouse(0), normalize);
    }
    /// Hue turned by `H` degrees, saturation and value scaled; alpha kept.
    static engine::Color TransformHSV(engine::Color input, float H, float S, float V);
    /// A plain clamp; or, for a range that wraps (min above max, such as 300 to 60), the nearer bound for an
    /// angle strictly outside it (`min` on a tie).
    static float ClampAngle(float angle, float min, float max, bool isTranslationNecessary);
    /// `plane` through (0, 0, depth), facing +z.
    static void MovePlaneZ(float depth);
    static void Debug(std::string_view) {}
    /// One information line: `format` in the composite form ("{0}" to "{3}", with alignments and number
    /// formats such as "{0:0.00}") filled with the arguments. A format that does not fit its arguments logs
    /// an error line and the line is written as the format stands.
    template <typename... A>
    requires(sizeof...(A) >= 1 && sizeof...(A) <= 4) static void WriteLine(std::string_view format,
                                                                           const A&... obj) {
        engine::Log::Write(engine::LogLevel::Info, engine::Format(format, FormatArgOf(obj)...));
    }
    /// The game's time scale, and a physics step that scales with it; a scale of 0 means no steps.
    static void SetTimeScale(float scale);
    static engine::Vector3 SmoothDrag(engine::Vector2 clickedMouse, engine::Vector3 clickedObject,
                                      engine::Vector3 mouse);
    /// The same with the pointer, so z is 0.
    static engine::Vector3 SmoothDrag(engine::Vector2 clickedMouse, engine::Vector3 clickedObject) {
        const engine::Vector3 m = GetMouse(0);
        return {clickedObject.x + (m.x - clickedMouse.x), clickedObject.y + (m.y - clickedMouse.y), m.z};
    }

    // 2D overlap queries that give the T of the colliders' objects, at `pos` or at the pointer; nullptr or
    // an empty list when none qualifies. Each asks the physics anew.

    /// The first collider at `pos` whose object has a T (that passes `condition`).
    template <typename T>
    static T* OverlapPoint(engine::Vector2 pos, const CoroutineCondition<T*>& condition = nullptr) {
        return First<T>(engine::Physics2D::OverlapPointAll(pos), condition);
    }
    /// The T of the collider the physics reports at the pointer: one that passes `condition`, one whose
    /// object is on layer `layer` (a number, not a mask), or one whose object carries `tag`.
    template <typename T>
    static T* OverlapPoint(const CoroutineCondition<T*>& condition = nullptr) {
        return Pick<T>([&](engine::Collider2D&, T* item) { return !condition || condition(item); });
    }
    template <typename T>
    static T* OverlapPoint(int layer) {
        return Pick<T>([&](engine::Collider2D& c, T*) { return c.object().layer() == layer; });
    }
    template <typename T>
    static T* OverlapPoint(std::string_view tag) {
        return Pick<T>([&](engine::Collider2D& c, T*) { return c.object().tag == tag; });
    }
    template <typename T>
    static std::vector<T*> OverlapPointAll(const CoroutineCondition<T*>& condition = nullptr) {
        return OverlapPointAll<T>(GetMouse(0), condition);
    }
    /// The T of the one collider the physics reports at `pos`, without further tests.
    template <typename T>
    static T* OverlapFirstPoint(engine::Vector2 pos) {
        engine::Collider2D* collider = engine::Physics2D::OverlapPoint(pos);
        return collider ? collider->object().GetComponent<T>() : nullptr;
    }
    template <typename T>
    static T* OverlapFirstPoint() {
        return OverlapFirstPoint<T>(GetMouse(0));
    }
    template <typename T>
    static T* OverlapCircle(float radius, engine::Vector2 pos) {
        return First<T>(engine::Physics2D::OverlapCircleAll(pos, radius), nullptr);
    }
    template <typename T>
    static T* OverlapCircle(float radius) {
        return OverlapCircle<T>(radius, GetMouse(0));
    }
    /// The T of every collider at `pos` that has one (and passes `condition`), in the physics' order.
    template <typename T>
    static std::vector<T*> OverlapPointAll(engine::Vector2 pos,
                                           const CoroutineCondition<T*>& condition = nullptr) {
        return All<T>(engine::Physics2D::OverlapPointAll(pos), condition);
    }
    template <typename T>
    static std::vector<T*> OverlapCircleAll(float radius, engine::Vector2 pos) {
        return All<T>(engine::Physics2D::OverlapCircleAll(pos, radius), nullptr);
    }
    template <typename T>
    static std::vector<T*> OverlapCircleAll(float radius) {
        return OverlapCircleAll<T>(radius, GetMouse(0));
    }
    static engine::Vector3 Offset(engine::Vector3 targetPosition, engine::Vector3 offset);
    /// The rectangle's pivot, or both its anchors, at the sprite's pivot as a fraction of its size.
    static void ChangePivotFromSprite(const engine::Sprite& sprite, engine::RectTransform& rect) {
        Gadrin::SetPivotFromSprite(rect, sprite);
    }
    static void ChangeAnchorFromSprite(const engine::Sprite& sprite, engine::RectTransform& rect) {
        Gadrin::SetAnchorFromSprite(rect, sprite);
    }
    /// A copy of `source` where it stands, without a parent, named `name` when one is given.
    static engine::SceneObject& Copy(const engine::SceneObject& source, std::string_view name = {});
    static void RemoveMouseScroll() { onMouseScroll.RemoveAllListeners(); }
    /// True `percent` times in 100: never for 0 or less, always for 100 or more.
    static bool Chance(int percent);
    static bool Chance(float percent);

    // Routines run on this component; they end with it.

    engine::RoutineHandle RunCoroutine(engine::Routine corourtine) {
        return StartRoutine(std::move(corourtine));
    }
    /// Calls `e` once a frame while `condition` holds, then `onFinish`.
    engine::RoutineHandle RunCoroutine(
        CoroutineAction e, BaseCondition condition, CoroutineAction onFinish = [] {});
    /// Moves a value from `from` towards `to` by `speed` a second of game time, handing each step to
    /// `setter`; `onReach` (by default, one more `setter(to)`) once it is there.
    engine::RoutineHandle MoveTowards(float from, float to, Sender<float> setter, CoroutineAction onReach,
                                      float speed);
    engine::RoutineHandle MoveTowards(float from, float to, Sender<float> setter, float speed);
    /// `delayed` after `time` seconds of real time, or at the end of this frame.
    engine::RoutineHandle DelayFunction(CoroutineAction delayed, float time);
    engine::RoutineHandle WaitForFrame(CoroutineAction delayed);
    /// Counts down from `time` a real second at a time, telling `onClick` each count, then `onFinish`.
    engine::RoutineHandle StartTimer(
        Sender<int> onClick, int time, Sender<int> onFinish = [](int) {});

    /// An element drawn uniformly; none for an empty collection.
    template <typename T>
    static std::optional<T> RandomItem(std::span<const T> items);
    template <typename T>
    static std::optional<T> RandomItem(const std::vector<T>& items) {
        return RandomItem(std::span<const T>(items));
    }
    /// One of the elements that pass `isMatchesFilter`, drawn uniformly; none when none passes.
    template <typename T>
    static std::optional<T> RandomItem(std::span<const T> items, const FilterHandler<T>& isMatchesFilter);
    template <typename T>
    static std::optional<T> RandomItem(const std::vector<T>& items, const FilterHandler<T>& isMatchesFilter) {
        return RandomItem(std::span<const T>(items), isMatchesFilter);
    }
    /// One of T's declared names (EnumNames<T>), drawn uniformly, as its value: two names of one value give
    /// it twice the chance.
    template <typename T>
    static T RandomEnum() {
        const auto& names = EnumNames<T>::values;
        return names[static_cast<std::size_t>(Draw(static_cast<int>(names.size())))].second;
    }
    /// Called every frame: remembers where `button` went down, draws a debug line from there to the pointer
    /// while it is held, and on its release gives the two ends in `A` and `B` and returns true.
    static bool DrawABLine(engine::Vector3& A, engine::Vector3& B, int button);
    /// The T of every template under the folder `path`, as the library loads them.
    template <typename T>
    static std::vector<T*> LoadAssetsOfType(std::string_view path) {
        return Gadrin::Helper::LoadResourcesOfType<T>(path);
    }
    /// Copies of the templates under `path` that have a T, each named as its template, gathered under a new
    /// object named `path`, which is then deactivated; the copies' T in load order.
    template <typename T>
    static std::vector<T*> InstantiateAssetsOfType(std::string_view path);

    /// Sorts `items` by distance from `target`, nearest first, and gives the nearest or the farthest; nullptr
    /// for an empty list.
    template <typename T>
    static T* ClosestItem(std::vector<T*>& items, const engine::Component& target);
    template <typename T>
    static T* FarestItem(std::vector<T*>& items, const engine::Component& target);

private:
    /// A character reads as a one-letter text; everything else as the formatter takes it.
    template <typename A>
    static auto FormatArgOf(const A& value) {
        if constexpr (std::is_same_v<A, char>)
            return std::string(1, value);
        else
            return engine::FormatArg(value);
    }
    static void Forget();
    static int Draw(int count);
    template <typename T, typename Test>
    static T* Pick(const Test& test) {
        engine::Collider2D* collider = engine::Physics2D::OverlapPoint(GetMouse(0));
        if (collider == nullptr) return nullptr;
        T* item = collider->object().template GetComponent<T>();
        return item && test(*collider, item) ? item : nullptr;
    }
    template <typename T>
    static std::vector<T*> All(const std::vector<engine::Collider2D*>& colliders,
                               const CoroutineCondition<T*>& condition) {
        std::vector<T*> found;
        for (engine::Collider2D* collider : colliders) {
            T* item = collider->object().GetComponent<T>();
            if (item && (!condition || condition(item))) found.push_back(item);
        }
        return found;
    }
    template <typename T>
    static T* First(const std::vector<engine::Collider2D*>& colliders,
                    const CoroutineCondition<T*>& condition) {
        for (engine::Collider2D* collider : colliders) {
            T* item = collider->object().GetComponent<T>();
            if (item && (!condition || condition(item))) return item;
        }
        return nullptr;
    }
    static engine::Routine WhileCondition(CoroutineAction e, BaseCondition condition,
                                          CoroutineAction onFinish);
    static engine::Routine MoveValue(float from, float to, Sender<float> setter, CoroutineAction onReach,
                                     float speed);
    static engine::Routine AfterRealSeconds(CoroutineAction delayed, float time);
    static engine::Routine AtEndOfFrame(CoroutineAction delayed);
    static engine::Routine CountDown(Sender<int> onClick, int time, Sender<int> onFinish);
    template <typename T>
    static void SortByDistance(std::vector<T*>& items, const engine::Component& target);
    friend struct InterfaceUtililyHooks;

    static inline engine::Ref<InterfaceUtilily> s_main;
    static inline engine::Vector3 s_standartVector3;
    static inline float s_fps = 0;
};

template <typename T>
std::optional<T> InterfaceUtilily::RandomItem(std::span<const T> items) {
    if (items.empty()) return std::nullopt;
    if (items.size() == 1) return items.front();  // nothing to draw
    return items[static_cast<std::size_t>(Draw(static_cast<int>(items.size())))];
}

template <typename T>
std::optional<T> InterfaceUtilily::RandomItem(std::span<const T> items,
                                              const FilterHandler<T>& isMatchesFilter) {
    std::vector<T> matching;
    for (const T& item : items)
        if (isMatchesFilter(item)) matching.push_back(item);
    return RandomItem(std::span<const T>(matching));
}

template <typename T>
std::vector<T*> InterfaceUtilily::InstantiateAssetsOfType(std::string_view path) {
    engine::Scene& scene = engine::Scene::current();
    engine::SceneObject& holder = scene.CreateObject(std::string(path));
    std::vector<T*> copies;
    for (engine::SceneObject* source : engine::Assets::LoadAllTemplates(path)) {
        if (source->GetComponent<T>() == nullptr) continue;
        engine::SceneObject& copy = scene.Instantiate(*source, &holder.transform());
        copy.name = source->name;
        copies.push_back(copy.GetComponent<T>());
    }
    holder.SetActive(false);
    return copies;
}

template <typename T>
void InterfaceUtilily::SortByDistance(std::vector<T*>& items, const engine::Component& target) {
    const engine::Vector3 at = target.transform().position();
    std::sort(items.begin(), items.end(), [&](const T* a, const T* b) {
        return (a->transform().position() - at).sqrMagnitude() <
               (b->transform().position() - at).sqrMagnitude();
    });
}

template <typename T>
T* InterfaceUtilily::ClosestItem(std::vector<T*>& items, const engine::Component& target) {
    SortByDistance(items, target);
    return items.empty() ? nullptr : items.front();
}

template <typename T>
T* InterfaceUtilily::FarestItem(std::vector<T*>& items, const engine::Component& target) {
    SortByDistance(items, target);
    return items.empty() ? nullptr : items.back();
}

}  // namespace velmora
