#pragma once
// The one scene: it owns every object and template, wakes them in the order the game states, runs their
// moments through the frame loop, and destroys at the end of the frame what was destroyed during it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/quaternion.h"
#include "engine/base/vector3.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace detail {
class RoutineRunner;
class DelayedCalls;
}  // namespace detail

class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    /// Told when an object moves to another layer (the physics module listens).
    std::function<void(SceneObject&)> onLayerChanged;

    /// The running scene; stops with a message when none is booted.
    static Scene& current();
    static Scene* active() { return s_current; }

    explicit Scene(Builder builder);
    ~Scene();
    Scene(const Scene&) = delete;

    /// A new active object in the scene, under `parent` or at the root.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    /// The same with a transform of a derived type, such as an interface rectangle.
    template <typename TransformType>
    SceneObject& CreateObjectWith(std::string name, Transform* parent = nullptr) {
        return Create(std::move(name), parent, new TransformType(), detail::InfoOf<TransformType>(), false);
    }
    /// A template: an object outside the scene, to be copied. Children made under it are part of it.
    SceneObject& CreateTemplate(std::string name);

    /// Copies an object with its subtree; references into the subtree point at the copies. A copy of an
    /// active object under an active parent wakes before this returns.
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
    SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                             Transform* parent = nullptr);
    template <typename T>
    T& Instantiate(const T& component, Transform* parent = nullptr);

    /// Destroys at the end of this frame (or after `delay` seconds of game time).
    void Destroy(SceneObject& object, float delay = 0);
    void Destroy(Component& component);
    /// Keeps a root object when the scene reloads.
    void DontDestroyOnLoad(SceneObject& object);
    /// At the end of this frame: destroys every object not kept, builds the scene again and wakes it.
    void Reload() { _reloadRequested = true; }

    /// An active object by a path of names from a root, such as "Canvas/Menu/Play".
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    const std::vector<Transform*>& roots() const { return _roots; }
    std::size_t objectCount() const { return _objects.size(); }

    /// The wake order: components of the listed types wake first, in this order, then all others in the
    /// order they were added. Set by the code that builds the scene, in one place.
    template <typename... T>
    void WakeFirst() {
        _wakeOrder = {&detail::InfoOf<T>()...};
    }
    /// The scene has been built and woken: new components wake as they are added.
    bool live() const { return _live; }

    // The frame loop's entry points.
    void Build();
    void WakeAll();
    void FlushStarts();
    void RunUpdates(Moment moment);
    void RunRoutines();
    void RunEndOfFrame();
    void RunAfterStep();
    void RunDestruction();
    void NotifyApplication(Moment moment, bool paused);
    void DestroyEverything();

    detail::RoutineRunner& routines() { return *_routines; }
    detail::DelayedCalls& delayedCalls() { return *_delayedCalls; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    SceneObject& Create(std::string name, Transform* parent, Transform* transform, const ComponentInfo& info,
                        bool isTemplate);
    void Refresh(Component& component);
    void Track(Component& component);
    void Untrack(Component& component);
    void CompactLists();
    void Erase(SceneObject& object);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    template <typename F>
    void ForEachObject(bool includeInactive, F&& visit) const;
    void RemoveRoot(Transform& transform);
    void AddRoot(Transform& transform, int index = -1);

    static inline Scene* s_current = nullptr;

    Builder _builder;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::vector<Transform*> _roots;
    std::vector<Component*> _lists[3];  ///< update, step and late, in the order they were enabled
    bool _listsDirty = false;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Handle> _doomedObjects;
    std::vector<Handle> _doomedComponents;
    struct DelayedDestroy {
        double at;
        Handle object;
    };
    std::vector<DelayedDestroy> _delayedDestroys;
    std::vector<const ComponentInfo*> _wakeOrder;
    std::unique_ptr<detail::RoutineRunner> _routines;
    std::unique_ptr<detail::DelayedCalls> _delayedCalls;
    bool _live = false;
    bool _reloadRequested = false;
};

// The running scene's operations, as free functions for brevity in game code.
inline SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr) {
    return Scene::current().Instantiate(original, parent);
}
inline SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                Transform* parent = nullptr) {
    return Scene::current().Instantiate(original, position, rotation, parent);
}
template <typename T>
T& Instantiate(const T& component, Transform* parent = nullptr) {
    return Scene::current().Instantiate(component, parent);
}
inline void Destroy(SceneObject& object, float delay = 0) {
    Scene::current().Destroy(object, delay);
}
inline void Destroy(Component& component) {
    Scene::current().Destroy(component);
}
inline void DontDestroyOnLoad(SceneObject& object) {
    Scene::current().DontDestroyOnLoad(object);
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return Scene::current().FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Scene::current().FindObjectsOfType<T>(includeInactive);
}

template <typename F>
void Scene::ForEachObject(bool includeInactive, F&& visit) const {
    // Depth first from the roots, so that the order follows the hierarchy and not the storage.
    std::vector<Transform*> stack(_roots.rbegin(), _roots.rend());
    while (!stack.empty()) {
        Transform* at = stack.back();
        stack.pop_back();
        SceneObject& object = at->object();
        if (!includeInactive && !object.activeInHierarchy()) continue;
        if (!visit(object)) return;
        const auto& children = at->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) stack.push_back(*child);
    }
}

template <typename T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject(includeInactive, [&](SceneObject& object) {
        found = object.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachObject(includeInactive, [&](SceneObject& object) {
        for (T* match : object.GetComponents<T>()) found.push_back(match);
        return true;
    });
    return found;
}

template <typename T>
T& Scene::Instantiate(const T& component, Transform* parent) {
    const SceneObject& original = component.object();
    std::size_t index = 0;
    while (original.components()[index].get() != &component) ++index;
    return static_cast<T&>(*Instantiate(original, parent).components()[index]);
}

}  // namespace engine
