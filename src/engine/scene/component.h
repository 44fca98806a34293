#pragma once
// The base of everything that lives on a scene object. The scene calls the moment methods below at fixed
// points of the frame; a component overrides those it listens to, as public overrides, and Add<T>() records
// which they are so that a component pays only for its own moments. Include scene_object.h for the
// lookups' definitions.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Collision;
class Collider2D;
class Collision2D;
class Component;
class SceneObject;
class Transform;
namespace detail {
class DelayedCalls;
class RoutineRunner;
}  // namespace detail

/// The moments a component type listens to, one bit each.
enum Moment : std::uint32_t {
    kUpdate = 1u << 0,
    kFixedUpdate = 1u << 1,
    kLateUpdate = 1u << 2,
    kApplicationPause = 1u << 3,
    kApplicationQuit = 1u << 4,
    kTriggerEnter = 1u << 5,
    kTriggerStay = 1u << 6,
    kTriggerExit = 1u << 7,
    kCollisionEnter = 1u << 8,
    kTriggerEnter2D = 1u << 9,
    kCollisionEnter2D = 1u << 10,
};

/// What Add<T>() records of a component type: its name, how to copy one, and its moments.
struct ComponentInfo {
    const char* name;
    Component* (*clone)(const Component&);  ///< nullptr for types that cannot be copied
    std::uint32_t moments;
    Component* (*create)();  ///< a new one with its defaults; nullptr for types that need arguments
    int index;               ///< the order in which the types were first recorded, from 0
};

namespace detail {
int NextComponentIndex();
}  // namespace detail

class Component : public Entity {
public:
    ~Component() override;

    SceneObject& object() const { return *_object; }
    Transform& transform() const;
    const ComponentInfo& info() const { return *_info; }

    bool enabled() const { return _enabled; }
    void enabled(bool value);
    /// Enabled, on an object active in the scene.
    bool isActiveAndEnabled() const { return _live; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    /// This component as a T, or nullptr: what dynamic_cast answers, remembered for each component type.
    /// dynamic_cast compares type names on its way up the classes, too slow for the lists walked every frame.
    template <typename T>
    T* As();

    /// Runs `routine` at once up to its first wait; it ends when this object is deactivated or destroyed.
    /// Returns an empty handle (and logs) when the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Calls a method of this component after `delay` seconds of game time, or every `rate` seconds.
    template <typename T>
    void Invoke(void (T::*method)(), float delay);
    template <typename T>
    void InvokeRepeating(void (T::*method)(), float delay, float rate);
    template <typename T>
    void CancelInvoke(void (T::*method)());
    void CancelInvoke();
    template <typename T>
    bool IsInvoking(void (T::*method)()) const;
    bool IsInvoking() const;

    // Moments. Awake runs once, when the object is first active in the scene; Start once, before the
    // component's first step or frame; OnEnable and OnDisable as it starts and stops taking part.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}

protected:
    Component() = default;
    /// Copies only what the type declares and whether it is enabled; the copy belongs to no object yet.
    Component(const Component& other) : Entity(other), _enabled(other._enabled) {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class detail::DelayedCalls;
    friend class detail::RoutineRunner;

    using MethodCall = void (*)(Component&, const void*);
    template <typename T>
    static void CallMember(Component& self, const void* bits) {
        void (T::*method)();
        std::memcpy(&method, bits, sizeof(method));
        (static_cast<T&>(self).*method)();
    }
    void InvokeByBits(const void* bits, std::size_t size, MethodCall call, float delay, float rate);
    void CancelInvokeByBits(const void* bits, std::size_t size, MethodCall call);
    bool IsInvokingByBits(const void* bits, std::size_t size, MethodCall call) const;

    /// What As<T>() found for a component type: whether it is a T, and the step from the component to it.
    struct KnownCast {
        enum State : std::int8_t { kUnknown, kIs, kIsNot };
        State state;
        std::int16_t offset;
    };
    static constexpr int kKnownTypes = 512;  ///< types recorded later are cast each time
    template <typename T>
    static inline KnownCast s_knownCasts[kKnownTypes];
    /// The slow half of As<T>(), kept out of line so that the rest inlines.
    template <typename T>
    [[gnu::noinline]] T* LearnCast(int type);

    SceneObject* _object = nullptr;
    const ComponentInfo* _info = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _live = false;  ///< OnEnable delivered and not yet undone by OnDisable
    bool _destroyed = false;
    int _slots[3] = {-1, -1, -1};  ///< places in the scene's update, step and late lists
    int _routines = 0;             ///< routines running on this component
    int _delayedCalls = 0;         ///< delayed calls pending on this component
};

}  // namespace engine

template <typename T>
T* engine::Component::As() {
    if constexpr (std::is_base_of_v<T, Component>) {
        return this;
    } else {
        const int type = _info != nullptr ? _info->index : kKnownTypes;
        if (type >= kKnownTypes) return dynamic_cast<T*>(this);
        const KnownCast& known = s_knownCasts<T>[type];
        if (known.state == KnownCast::kUnknown) return LearnCast<T>(type);
        return known.state == KnownCast::kIs
                   ? reinterpret_cast<T*>(reinterpret_cast<char*>(this) + known.offset)
                   : nullptr;
    }
}

template <typename T>
T* engine::Component::LearnCast(int type) {
    T* cast = dynamic_cast<T*>(this);
    const std::ptrdiff_t offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(this) : 0;
    // An offset out of reach is never remembered, and asked again each time.
    if (offset == static_cast<std::int16_t>(offset))
        s_knownCasts<T>[type] = {cast ? KnownCast::kIs : KnownCast::kIsNot,
                                 static_cast<std::int16_t>(offset)};
    return cast;
}

template <typename T>
void engine::Component::Invoke(void (T::*method)(), float delay) {
    InvokeByBits(&method, sizeof(method), &CallMember<T>, delay, -1);
}
template <typename T>
void engine::Component::InvokeRepeating(void (T::*method)(), float delay, float rate) {
    InvokeByBits(&method, sizeof(method), &CallMember<T>, delay, rate);
}
template <typename T>
void engine::Component::CancelInvoke(void (T::*method)()) {
    CancelInvokeByBits(&method, sizeof(method), &CallMember<T>);
}
template <typename T>
bool engine::Component::IsInvoking(void (T::*method)()) const {
    return IsInvokingByBits(&method, sizeof(method), &CallMember<T>);
}
