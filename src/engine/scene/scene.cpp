/*
 * Runs the life of a scene's objects and components, from building and copying through frame
 * callbacks to destruction. Refresh decides a component's state: it calls Awake once, then adds
 * the component to the update lists or takes it off, and queues its first Start. RunUpdates skips
 * a component until FlushStarts has started it. Destroy queues handles, and RunDestruction later
 * tears the targets down through DestroyNow. The queues hold handles or Refs, so an entry whose
 * target has already gone is passed over.
 */
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/scene/detail/delayed_calls.h"
#include "engine/scene/detail/registry.h"
#include "engine/scene/detail/routine_runner.h"
#include "engine/scene/time.h"

namespace engine {

namespace {

// The result indexes _lists and Component::_slots, in the same order as kListed. Other moments
// have no list and give -1, so RunUpdates must be called with one of these three.
int ListOf(Moment moment) {
    switch (moment) {
        case kUpdate:
            return 0;
        case kFixedUpdate:
            return 1;
        case kLateUpdate:
            return 2;
        default:
            return -1;
    }
}

constexpr Moment kListed[3] = {kUpdate, kFixedUpdate, kLateUpdate};

// Appends the subtree parent first, so the parent index noted for an entry is smaller than its
// own. If A has children B and C, and B has child D, the result is A, B, D, C with parents -1, 0,
// 1, 0. Instantiate links copies in this order; DestroyNow walks it backwards to reach children
// before their parents.
void CollectSubtree(const SceneObject& root, std::vector<const SceneObject*>& into, std::vector<int>& parents,
                    int parent) {
    int self = static_cast<int>(into.size());
    into.push_back(&root);
    parents.push_back(parent);
    for (Transform* child : root.transform().children()) CollectSubtree(child->object(), into, parents, self);
}

}  // namespace

Scene& Scene::current() {
    if (s_current == nullptr) Fatal("no scene is running");
    return *s_current;
}

Scene::Scene(Builder builder)
    : _builder(std::move(builder)),
      _routines(std::make_unique<detail::RoutineRunner>()),
      _delayedCalls(std::make_unique<detail::DelayedCalls>()) {
    s_current = this;
}

// Objects go while s_current still points here, so OnDisable and OnDestroy can use
// Scene::current(). The test leaves s_current alone if another scene has been constructed since.
Scene::~Scene() {
    DestroyEverything();
    if (s_current == this) s_current = nullptr;
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    return Create(std::move(name), parent, new Transform(), detail::InfoOf<Transform>(), false);
}

SceneObject& Scene::CreateTemplate(std::string name) {
    return Create(std::move(name), nullptr, new Transform(), detail::InfoOf<Transform>(), true);
}

SceneObject& Scene::Create(std::string name, Transform* parent, Transform* transform,
                           const ComponentInfo& info, bool isTemplate) {
    // A child takes the template state of its parent, whatever the caller passed.
    if (parent != nullptr) isTemplate = parent->object().isTemplate();
    auto* object = new SceneObject(*this, std::move(name), isTemplate);
    // _index is the object's position in _objects. Erase relies on it to remove an object without
    // a search, so it must be set before the push and kept up to date.
    object->_index = _objects.size();
    _objects.emplace_back(object);
    transform->_object = object;
    transform->_info = &info;
    object->_components.emplace_back(transform);
    transform->Link(parent, -1);
    object->RefreshActivation();
    return *object;
}

SceneObject& Scene::Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    SceneObject& copy = Instantiate(original, parent);
    // The copy is already linked, and its activation refreshed, before the position and rotation
    // are applied.
    copy.transform().SetPositionAndRotation(position, rotation);
    return copy;
}

// Copies the subtree in three passes: reserve a slot for each object and component, clone them
// with handles redirected, then link the transforms. Activation is refreshed once at the end, when
// the whole copy is in place. Copies are ordinary objects even when the original is a template.
SceneObject& Scene::Instantiate(const SceneObject& original, Transform* parent) {
    if (parent != nullptr && parent->object().isTemplate()) Fatal("cannot instantiate into a template");
    std::vector<const SceneObject*> sources;
    std::vector<int> parents;
    CollectSubtree(original, sources, parents, -1);

    // Reserve every slot first, so that references anywhere in the subtree can be redirected to copies
    // that are not built yet.
    std::unordered_map<std::uint32_t, Handle> remap;
    std::vector<Handle> reserved;
    for (const SceneObject* source : sources) {
        reserved.push_back(remap[source->handle().index] = detail::Registry::Reserve());
        for (const auto& component : source->_components) {
            // Checked while only slots have been reserved, before any copy is built.
            if (component->_info->clone == nullptr) {
                Fatal(std::string("cannot copy ") + source->name + ": " + component->_info->name +
                      " is not copyable");
            }
            reserved.push_back(remap[component->handle().index] = detail::Registry::Reserve());
        }
    }

    // From here until the map is taken away, copying a Ref that points into the original subtree
    // gives a Ref to the matching copy. Left in place, it would also redirect Refs copied by
    // ordinary code later.
    detail::Registry::SetRemap(&remap);
    std::vector<SceneObject*> copies;
    std::size_t next = 0;
    for (const SceneObject* source : sources) {
        // The next entity constructed takes this slot. The order must match the reserving loop
        // exactly: an object, then its components, then the next object. Creating another entity
        // in between would shift the slots and make redirected Refs point to the wrong copies.
        detail::Registry::SetPendingSlot(reserved[next++]);
        auto* copy = new SceneObject(*this, source->name, false);
        copy->tag = source->tag;
        copy->_layer = source->_layer;
        copy->_activeSelf = source->_activeSelf;
        copy->_index = _objects.size();
        _objects.emplace_back(copy);
        for (const auto& component : source->_components) {
            detail::Registry::SetPendingSlot(reserved[next++]);
            Component* clone = component->_info->clone(*component);
            clone->_object = copy;
            clone->_info = component->_info;
            copy->_components.emplace_back(clone);
        }
        copies.push_back(copy);
    }
    detail::Registry::SetRemap(nullptr);

    // Entry 0 is the root, whose parent index is -1, so it is linked separately below to the
    // parent the caller gave.
    for (std::size_t i = 1; i < copies.size(); ++i) {
        copies[i]->transform().Link(&copies[static_cast<std::size_t>(parents[i])]->transform(), -1);
    }
    SceneObject& root = *copies.front();
    root.transform().Link(parent, -1);
    root.transform().MarkChanged();
    root.RefreshActivation();
    return root;
}

// With a positive delay, a call at time 10 with delay 2 is stored for time 12. Otherwise the
// object is queued for the next RunDestruction and stays usable until then.
void Scene::Destroy(SceneObject& object, float delay) {
    if (delay > 0) {
        _delayedDestroys.push_back({Time::time() + delay, object.handle()});
        return;
    }
    // The whole subtree is marked, so destroying an object or one of its descendants again before
    // it is gone queues nothing more.
    if (object._destroying) return;
    std::vector<const SceneObject*> subtree;
    std::vector<int> parents;
    CollectSubtree(object, subtree, parents, -1);
    for (const SceneObject* doomed : subtree) const_cast<SceneObject*>(doomed)->_destroying = true;
    _doomedObjects.push_back(object.handle());
}

void Scene::Destroy(Component& component) {
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        Log::Error("a transform cannot be destroyed; destroy its object ({})", component.object().name);
        return;
    }
    // Queuing a component twice does no harm: the first entry removes it, and the second handle no
    // longer resolves.
    _doomedComponents.push_back(component.handle());
}

void Scene::DontDestroyOnLoad(SceneObject& object) {
    if (object.transform().parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only keeps root objects; {} is a child", object.name);
        return;
    }
    // Spares the root, and so its children, when a reload clears the scene. DestroyEverything does
    // not look at this mark.
    object._persistent = true;
}

// For "A/B/C" the root name is "A" and the rest, "B/C", is looked up from that root. Several roots
// may share a name, so a failed lookup goes on to the next one. Inactive roots and inactive
// results are skipped.
SceneObject* Scene::Find(std::string_view path) const {
    std::size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Transform* root : _roots) {
        if (root->object().name != rootName || !root->object().activeInHierarchy()) continue;
        if (slash == std::string_view::npos) return &root->object();
        Transform* found = root->Find(path.substr(slash + 1));
        if (found != nullptr && found->object().activeInHierarchy()) return &found->object();
    }
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    ForEachObject(false, [&](SceneObject& object) {
        if (object.CompareTag(tag)) found = &object;
        return found == nullptr;
    });
    return found;
}

void Scene::Build() {
    if (_builder) _builder(*this);
}

// Awake can destroy other components, so the order is held in Refs and each is resolved again
// before its turn.
void Scene::WakeAll() {
    _live = true;
    std::vector<Ref<Component>> order;
    ForEachObject(false, [&](SceneObject& object) {
        for (const auto& component : object._components) order.emplace_back(component.get());
        return true;
    });
    // A type missing from _wakeOrder ranks after all listed ones: with two types listed, it gets
    // 2. The stable sort keeps the walk order among components of equal rank.
    auto rank = [this](const Ref<Component>& component) {
        auto at = std::find(_wakeOrder.begin(), _wakeOrder.end(), &component->info());
        return at - _wakeOrder.begin();
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    for (const Ref<Component>& component : order) {
        if (Component* alive = component.get()) Refresh(*alive);
    }
}

// Brings a component in line with its scene, object and enabled flag; calling it again with
// nothing changed does nothing. Awake needs an active object but not an enabled component, and
// runs once.
void Scene::Refresh(Component& component) {
    SceneObject& object = *component._object;
    auto active = [&] { return _live && object._activeInHierarchy && !component._destroyed; };
    if (active() && !component._awoken) {
        component._awoken = true;
        component.Awake();
    }
    // Evaluated afresh, since Awake may have disabled the component or deactivated its object. The
    // new state is stored before OnEnable or OnDisable runs, so a nested Refresh compares against
    // it.
    bool wanted = active() && component._enabled;
    if (wanted == component._live) return;
    component._live = wanted;
    if (wanted) {
        Track(component);
        if (!component._started) _pendingStarts.emplace_back(&component);
        component.OnEnable();
    } else {
        Untrack(component);
        component.OnDisable();
    }
}

void Scene::Track(Component& component) {
    for (int list = 0; list < 3; ++list) {
        if ((component._info->moments & kListed[list]) == 0 || component._slots[list] >= 0) continue;
        component._slots[list] = static_cast<int>(_lists[list].size());
        _lists[list].push_back(&component);
    }
}

// Leaves a null in the list instead of erasing, because RunUpdates may be walking it by index and
// an erase would make it skip a component.
void Scene::Untrack(Component& component) {
    for (int list = 0; list < 3; ++list) {
        int slot = component._slots[list];
        if (slot < 0) continue;
        _lists[list][static_cast<std::size_t>(slot)] = nullptr;
        component._slots[list] = -1;
        _listsDirty = true;
    }
}

// Closes the gaps and renumbers: [a, null, c] becomes [a, c], and the slot of c goes from 2 to 1.
// RunUpdates calls it after its loop, when no index of that walk is in use.
void Scene::CompactLists() {
    for (int list = 0; list < 3; ++list) {
        std::erase(_lists[list], nullptr);
        for (std::size_t i = 0; i < _lists[list].size(); ++i)
            _lists[list][i]->_slots[list] = static_cast<int>(i);
    }
    _listsDirty = false;
}

namespace {

/// Runs one component's callback of a frame. What it throws is logged as an error naming the moment, the
/// type and the object, and the frame goes on with the next component: one fault does not end the game.
template <typename Call>
void Guarded(const Component& component, std::string_view moment, Call call) {
    try {
        call();
    } catch (...) {
        LogException(fmt::format("{} of {} on '{}'", moment, component.info().name, component.object().name));
    }
}

}  // namespace

void Scene::FlushStarts() {
    // The two buffers trade places, so a frame that starts components allocates nothing once both have room;
    // a start that enables more components adds them to the other one.
    std::vector<Ref<Component>> starting;
    starting.swap(_startingSpare);
    while (!_pendingStarts.empty()) {
        starting.swap(_pendingStarts);
        for (const Ref<Component>& ref : starting) {
            Component* component = ref.get();
            // A component switched off and on before its first Start is queued twice; the _started
            // test lets it start once. One that is off now is dropped, and Refresh queues it again
            // when it comes on.
            if (component == nullptr || !component->_live || component->_started) continue;
            component->_started = true;
            Guarded(*component, "Start", [&] { component->Start(); });
        }
        starting.clear();
    }
    _startingSpare.swap(starting);
}

void Scene::RunUpdates(Moment moment) {
    int list = ListOf(moment);
    std::vector<Component*>& components = _lists[list];
    // Components tracked during the pass land beyond this count and wait for the next one. Access
    // is by index because such an addition can reallocate the list.
    std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (component == nullptr || !component->_started) continue;
        switch (moment) {
            case kUpdate:
                Guarded(*component, "Update", [&] { component->Update(); });
                break;
            case kFixedUpdate:
                Guarded(*component, "FixedUpdate", [&] { component->FixedUpdate(); });
                break;
            default:
                Guarded(*component, "LateUpdate", [&] { component->LateUpdate(); });
                break;
        }
    }
    if (_listsDirty) CompactLists();
}

void Scene::RunRoutines() {
    _routines->RunFrame();
    _delayedCalls->Run();
}

// An EndOfFrame wait begun earlier in frame 10 is ready in this call; one begun during it is ready
// in frame 11.
void Scene::RunEndOfFrame() {
    _routines->RunEndOfFrame();
}

// Each call counts as one physics step: a NextStep wait begun when the count is 5 resumes in the
// call that makes it 6.
void Scene::RunAfterStep() {
    _routines->RunAfterStep();
}

void Scene::NotifyApplication(Moment moment, bool paused) {
    std::vector<Ref<Component>> listeners;
    ForEachObject(false, [&](SceneObject& object) {
        for (const auto& component : object._components) {
            if (component->_info->moments & moment) listeners.emplace_back(component.get());
        }
        return true;
    });
    // Activity is checked again here because an earlier listener may have deactivated or destroyed
    // this one. The component's enabled flag is not consulted.
    for (const Ref<Component>& ref : listeners) {
        Component* component = ref.get();
        if (component == nullptr || !component->object().activeInHierarchy()) continue;
        if (moment == kApplicationPause)
            component->OnApplicationPause(paused);
        else
            component->OnApplicationQuit();
    }
}

void Scene::RunDestruction() {
    if (!_delayedDestroys.empty()) {
        double now = Time::time();
        std::vector<DelayedDestroy> due;
        std::erase_if(_delayedDestroys, [&](const DelayedDestroy& d) {
            if (d.at > now) return false;
            due.push_back(d);
            return true;
        });
        // Due objects pass through Destroy to join the queue handled just below, so they go in
        // this same call.
        for (const DelayedDestroy& d : due) {
            if (auto* object = static_cast<SceneObject*>(detail::Resolve(d.object))) Destroy(*object);
        }
    }
    // OnDisable and OnDestroy may doom more objects or components. Each round works on a
    // swapped-out list, and the loop repeats until both queues stay empty.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        std::vector<Handle> components;
        components.swap(_doomedComponents);
        for (Handle handle : components) {
            if (auto* component = static_cast<Component*>(detail::Resolve(handle))) DestroyNow(*component);
        }
        std::vector<Handle> objects;
        objects.swap(_doomedObjects);
        for (Handle handle : objects) {
            if (auto* object = static_cast<SceneObject*>(detail::Resolve(handle))) DestroyNow(*object);
        }
    }
    if (_reloadRequested) {
        _reloadRequested = false;
        // Handles are gathered first because DestroyNow reorders _objects through Erase.
        std::vector<Handle> doomed;
        for (const auto& object : _objects) {
            if (object->transform().parent() == nullptr && !object->_persistent)
                doomed.push_back(object->handle());
        }
        for (Handle handle : doomed) {
            if (auto* object = static_cast<SceneObject*>(detail::Resolve(handle))) DestroyNow(*object);
        }
        // Holds back Awake and OnEnable while Build creates objects, so that WakeAll can run them
        // in wake order once everything exists.
        _live = false;
        Build();
        WakeAll();
    }
}

void Scene::DestroyNow(Component& component) {
    if (component._destroyed) return;
    SceneObject& object = *component._object;
    // Set before Refresh, which then sees the component as inactive, takes it off the update lists
    // and calls OnDisable if it was live. It also makes a nested call return at once.
    component._destroyed = true;
    Refresh(component);
    // Ending a routine lowers the owner's routine count, so this has to happen before the
    // component is erased.
    _routines->StopAll(component);
    _delayedCalls->CancelAll(component);
    if (component._awoken) component.OnDestroy();
    auto& list = object._components;
    auto at = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (at != list.end()) list.erase(at);
}

// Tears down a subtree in stages: mark, deactivate, OnDestroy, unlink, free. No object is freed
// until OnDestroy has run throughout the subtree, so those callbacks can still reach its other
// objects.
void Scene::DestroyNow(SceneObject& object) {
    if (object._dying) return;
    std::vector<const SceneObject*> subtree;
    std::vector<int> parents;
    CollectSubtree(object, subtree, parents, -1);
    for (const SceneObject* doomed : subtree) {
        auto* dying = const_cast<SceneObject*>(doomed);
        dying->_dying = true;
        dying->_destroying = true;
    }
    object.RefreshActivation();  // OnDisable for the whole subtree, and its routines end
    // Backwards means children first: a subtree collected as A, B, D, C is handled as C, D, B, A.
    // Components that never woke get no OnDestroy.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        auto* dying = const_cast<SceneObject*>(*it);
        for (const auto& component : dying->_components) {
            if (component->_destroyed) continue;
            component->_destroyed = true;
            Untrack(*component);
            _routines->StopAll(*component);
            _delayedCalls->CancelAll(*component);
            if (component->_awoken) component->OnDestroy();
        }
    }
    object.transform().Unlink();
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) Erase(*const_cast<SceneObject*>(*it));
}

// Removes in constant time by moving the last object into the gap, so the order of _objects is not
// kept. With five objects, erasing index 1 moves the one at 4 to 1 and updates its _index. The
// removed object is deleted on return, after the list is consistent again.
void Scene::Erase(SceneObject& object) {
    std::size_t index = object._index;
    std::unique_ptr<SceneObject> doomed = std::move(_objects[index]);
    // When the object is itself the last, its entry is already empty, and writing _index through
    // it would follow a null pointer.
    if (index + 1 != _objects.size()) {
        _objects[index] = std::move(_objects.back());
        _objects[index]->_index = index;
    }
    _objects.pop_back();
}

void Scene::DestroyEverything() {
    // Routines end first, while the components that own them still exist.
    _routines->StopEverything();
    std::vector<Handle> roots;
    for (const auto& object : _objects) {
        if (object->transform().parent() == nullptr) roots.push_back(object->handle());
    }
    for (Handle handle : roots) {
        if (auto* object = static_cast<SceneObject*>(detail::Resolve(handle))) DestroyNow(*object);
    }
    // Clears whatever the callbacks above created or queued during the teardown.
    _objects.clear();
    _roots.clear();
    for (auto& list : _lists) list.clear();
    _pendingStarts.clear();
    _doomedObjects.clear();
    _doomedComponents.clear();
    _delayedDestroys.clear();
    _delayedCalls->Clear();
}

void Scene::RemoveRoot(Transform& transform) {
    std::erase(_roots, &transform);
}

// With three roots, index 1 inserts before the second; -1 or 3 appends.
void Scene::AddRoot(Transform& transform, int index) {
    if (index < 0 || index >= static_cast<int>(_roots.size()))
        _roots.push_back(&transform);
    else
        _roots.insert(_roots.begin() + index, &transform);
}

}  // namespace engine
