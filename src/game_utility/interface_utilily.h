#pragma once
// The interface helper component, once on the main canvas. When it wakes it publishes itself as main and
// resets the shared pointer state: the plane that pointer positions are projected on (z = 0), and the last
// pointer ray, distance and position that the helpers leave there.

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/plane.h"
#include "engine/base/ray.h"
#include "engine/base/vector2.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game_utility/interface_utilily_types.h"
#include "utility/misc/helper.h"

namespace velmora {

class InterfaceUtilily : public engine::Component {
public:
    float timeScale = 1;
    float updateInterval = 0.5f;

    static inline engine::Ref<engine::Transform> cursorObject;
    static inline bool clampedDrag = false;
    static inline InputModule currentInput = InputModule::Mouse;  ///< the input source of the pointer helpers
    static inline Sender<bool> onSwitchButton;
    static inline engine::Plane plane{engine::Vector3::zero(), 0.0f};  ///< empty until a component wakes
    static inline engine::Ray ray;                                     ///< the last pointer ray
    static inline float distance = 0;                                  ///< along `ray` to `plane`
    static inline engine::Vector3 mousePos;                            ///< the last pointer position found
    static inline engine::Vector2 pressedMouse;  ///< the pointer at the last press the line helper saw
    static inline engine::Event<float> onMouseScroll;

    /// The component that woke last; it stays until another wakes.
    static InterfaceUtilily* main() { return s_main.get(); }
    /// (1, 1, 1) once a component has woken.
    static engine::Vector3 standartVector3() { return s_standartVector3; }
    static float fps() { return s_fps; }
    /// The scroll wheel moves.
    static bool scrollingWheel();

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
    static void PauseEditor() {}

    // Helpers of the game's own.

    /// As the library's, but a non-number passes through.
    static float EulerToTarget(engine::Vector2 origin, engine::Vector2 target, bool normalize);
    static std::string RusEncoding(std::string_view) { return {}; }
    /// Hue turned by `H` degrees, saturation and value scaled; alpha kept.
    static engine::Color TransformHSV(engine::Color input, float H, float S, float V);
    /// A plain clamp; or, for a range that wraps (min above max, such as 300 to 60), the nearer bound for an
    /// angle strictly outside it (`min` on a tie).
    static float ClampAngle(float angle, float min, float max, bool isTranslationNecessary);
    /// `plane` through (0, 0, depth), facing +z.
    static void MovePlaneZ(float depth);
    static void Debug(std::string_view) {}
    /// The game's time scale, and a physics step that scales with it; a scale of 0 means no steps.
    static void SetTimeScale(float scale);
    static engine::Vector3 SmoothDrag(engine::Vector2 clickedMouse, engine::Vector3 clickedObject,
                                      engine::Vector3 mouse);
    static engine::Vector3 Offset(engine::Vector3 targetPosition, engine::Vector3 offset);
    static void RemoveMouseScroll() { onMouseScroll.RemoveAllListeners(); }
    /// True `percent` times in 100: never for 0 or less, always for 100 or more.
    static bool Chance(int percent);
    static bool Chance(float percent);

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
    /// Sorts `items` by distance from `target`, nearest first, and gives the nearest or the farthest; nullptr
    /// for an empty list.
    template <typename T>
    static T* ClosestItem(std::vector<T*>& items, const engine::Component& target);
    template <typename T>
    static T* FarestItem(std::vector<T*>& items, const engine::Component& target);

private:
    static void Forget();
    static int Draw(int count);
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
