#pragma once
// A named node of the scene: a transform, a list of components, a layer, a tag and an active switch.
// Objects are made by the Scene, never with new; templates are objects outside the scene that are only
// copied.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_types.h"
#include "engine/scene/messages.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

namespace detail {
template <typename T>
Component* CloneComponent(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>)
        return new T(static_cast<const T&>(original));
    else
        return nullptr;
}
// A moment counts as listened to when T's method is not Component's own.
#define VELMORA_MOMENT(method, bit)                                          \
    (std::is_same_v<decltype(&T::method), decltype(&Component::method)> ? 0u \
                                                                        : static_cast<std::uint32_t>(bit))
template <typename T>
constexpr std::uint32_t MomentsOf() {
    return VELMORA_MOMENT(Update, kUpdate) | VELMORA_MOMENT(FixedUpdate, kFixedUpdate) |
           VELMORA_MOMENT(LateUpdate, kLateUpdate) | VELMORA_MOMENT(OnApplicationPause, kApplicationPause) |
           VELMORA_MOMENT(OnApplicationQuit, kApplicationQuit) |
           VELMORA_MOMENT(OnTriggerEnter, kTriggerEnter) | VELMORA_MOMENT(OnTriggerStay, kTriggerStay) |
           VELMORA_MOMENT(OnTriggerExit, kTriggerExit) | VELMORA_MOMENT(OnCollisionEnter, kCollisionEnter) |
           VELMORA_MOMENT(OnTriggerEnter2D, kTriggerEnter2D) |
           VELMORA_MOMENT(OnCollisionEnter2D, kCollisionEnter2D);
}
#undef VELMORA_MOMENT
template <typename T>
Component* CreateComponent() {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        return new T();
    else
        return nullptr;
}
const char* TypeName(const std::type_info& type);
template <typename T>
const ComponentInfo& InfoOf();
/// Made before main for every type whose InfoOf the program holds: the program's types are known by name
/// before any is attached.
template <typename T>
struct KnownType {
    static inline const bool known = ComponentTypes::detail::Know(InfoOf<T>());
};
template <typename T>
const ComponentInfo& InfoOf() {
    static const ComponentInfo info{TypeName(typeid(T)), &CloneComponent<T>, MomentsOf<T>(),
                                    &CreateComponent<T>, NextComponentIndex()};
    (void)KnownType<T>::known;
    return info;
}
}  // namespace detail

class SceneObject final : public Entity {
public:
    std::string name;
    std::string tag = "Untagged";

    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;

    Transform& transform() const;
    Scene& scene() const { return *_scene; }
    int layer() const { return _layer; }
    void layer(int value);
    bool CompareTag(std::string_view value) const { return tag == value; }

    bool activeSelf() const { return _activeSelf; }
    /// Active itself and under active parents, in the scene (a template never is).
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);
    /// A template, or part of one: never wakes, draws or collides.
    bool isTemplate() const { return _template; }
    /// Destroy() was called; it goes at the end of the frame.
    bool destroying() const { return _destroying; }

    /// Adds a component; on an object active in a running scene it wakes at once.
    template <typename T, typename... A>
    T& Add(A&&... args) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>);
        T* component = new T(std::forward<A>(args)...);
        Attach(component, detail::InfoOf<T>());
        return *component;
    }
    /// Adds a component of a type known by name (see component_types.h) that needs no arguments; logs and
    /// returns nullptr for an unknown type or one that needs arguments.
    Component* AddComponent(std::string_view typeName);
    /// Calls the receiver registered under `message` (see messages.h) on every component of this object that
    /// has one, with these arguments; components without one are skipped, and so is an object without any.
    template <typename... A>
    void SendMessage(std::string_view message, A&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    /// Calls `visit(T&)` on each of this object's components of type T in order, until it returns false;
    /// a lookup without a list, for what runs every frame.
    template <typename T, typename F>
    void VisitComponents(F&& visit) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Scene;
    friend class Transform;
    SceneObject(Scene& scene, std::string name, bool isTemplate);
    void Attach(Component* component, const ComponentInfo& info);
    /// Brings activeInHierarchy up to date for this subtree, delivering Awake, OnEnable and OnDisable.
    void RefreshActivation();
    template <typename T, typename F>
    void VisitSubtree(bool includeInactive, F&& visit) const;

    Scene* _scene;
    std::vector<std::unique_ptr<Component>> _components;  ///< [0] is the transform
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _template;
    bool _destroying = false;  ///< Destroy() was called
    bool _dying = false;       ///< being torn down: counts as inactive
    bool _persistent = false;
    std::size_t _index = 0;  ///< place in the scene's object list
};

inline Transform& SceneObject::transform() const {
    return static_cast<Transform&>(*_components.front());
}

template <typename... A>
void SceneObject::SendMessage(std::string_view message, A&&... args) {
    std::tuple<std::decay_t<A>...> arguments(std::forward<A>(args)...);
    // A copy of the list, so that a receiver may add or remove components.
    std::vector<Ref<Component>> targets;
    for (const auto& component : _components) targets.emplace_back(component.get());
    for (const Ref<Component>& target : targets) {
        if (Component* component = target.get())
            Messages::detail::Send(*component, message, typeid(arguments), &arguments);
    }
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* match = component->As<T>(); match != nullptr && !component->_destroyed) return match;
    }
    return nullptr;
}

template <typename T, typename F>
void SceneObject::VisitComponents(F&& visit) const {
    for (const auto& component : _components) {
        if (auto* match = component->As<T>(); match != nullptr && !component->_destroyed) {
            if (!visit(*match)) return;
        }
    }
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    VisitComponents<T>([&](T& match) {
        found.push_back(&match);
        return true;
    });
    return found;
}

template <typename T, typename F>
void SceneObject::VisitSubtree(bool includeInactive, F&& visit) const {
    // Inside a template, "active" can only mean the object's own switch.
    if (!includeInactive && !(_template ? _activeSelf : _activeInHierarchy)) return;
    if (!visit(*this)) return;
    for (Transform* child : transform().children()) {
        child->object().template VisitSubtree<T>(includeInactive, visit);
    }
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree<T>(includeInactive, [&](const SceneObject& object) {
        if (found == nullptr) found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitSubtree<T>(includeInactive, [&](const SceneObject& object) {
        for (T* match : object.GetComponents<T>()) found.push_back(match);
        return true;
    });
    return found;
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (Transform* at = &transform(); at != nullptr; at = at->parent()) {
        if (T* match = at->object().GetComponent<T>()) return match;
    }
    return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return _object->GetComponentInParent<T>();
}

}  // namespace engine
