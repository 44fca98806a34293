#pragma once
// A round-robin pool: a fixed set of inactive copies of one or more templates, handed out in strict cyclic
// order so that objects fired often are reused instead of made and destroyed. Copies live under a container
// object named after the first template plus "_pool"; the pool never destroys them.
//
// Each time the cursor passes the last object the capacity callback runs. When it grows the pool (see
// IncreaseCapacity) the cursor stays on the new copy; otherwise it wraps to 0.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "utility/extensions/collection.h"
#include "utility/pools/pool_base.h"
#include "utility/pools/pooled_object.h"

namespace Gadrin::PoolSystem {

template <typename T>
class Pool : public PoolBase {
public:
    using Objects = std::vector<engine::Ref<PooledObject<T>>>;

    /// `size` copies of the templates in turn; at least one template and a size of at least 1.
    Pool(std::vector<engine::Ref<T>> source, int size, std::function<void()> onCapacityExceeded);
    Pool(T& source, int size, std::function<void()> onCapacityExceeded)
        : Pool(std::vector<engine::Ref<T>>{source}, size, std::move(onCapacityExceeded)) {}

    /// The object at the cursor, activated, whether it is still in use or not; the cursor advances.
    T& Pick();
    /// The first object from the cursor on that passes `filter`, activated; the cursor stays on it. Nothing
    /// after a whole turn without a match.
    T* Pick(const std::function<bool(T&)>& filter);
    /// The first ready object from the cursor on, activated, the cursor one past it; nothing (and onOverUse)
    /// when none is ready.
    T* PickReadyOne();
    /// The first ready object from the cursor on, not activated, the cursor on it; when none is ready,
    /// onOverUse and the unready object at the cursor.
    T& NextReadyItemToPick();
    void SkipNext();
    /// Adds `amount` inactive copies of templates drawn at random, after the others.
    void IncreaseCapacity(int amount);
    /// After any pick: resets every object and puts the cursor on 0.
    void Reset();
    void Prepare();
    void Shuffle() { Gadrin::Shuffle(m_objects); }
    void Reverse() { std::reverse(m_objects.begin(), m_objects.end()); }

    const Objects& objects() const { return m_objects; }
    T& operator[](int i) const { return m_objects[i]->Object(); }
    std::vector<T*> GetObjects() const;
    /// The objects whose readiness equals `readyOnly`, in order.
    std::vector<T*> GetObjects(bool readyOnly) const;

    /// Enumerates the objects as T, in order.
    struct Iterator {
        typename Objects::const_iterator at;
        T& operator*() const { return (*at)->Object(); }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {m_objects.begin()}; }
    Iterator end() const { return {m_objects.end()}; }

private:
    PooledObject<T>& Current() const { return *m_objects[m_order]; }
    /// Takes a new copy's PooledObject into the list, initialised and inactive.
    void Keep(engine::SceneObject& copy);

    bool m_isDirty = false;
    Objects m_objects;
    std::function<void()> m_onCapacityExceeded;
    std::vector<engine::Ref<T>> m_originals;
};

template <typename T>
Pool<T>::Pool(std::vector<engine::Ref<T>> source, int size, std::function<void()> onCapacityExceeded)
    : m_onCapacityExceeded(std::move(onCapacityExceeded)), m_originals(std::move(source)) {
    std::vector<const engine::SceneObject*> templates;
    for (const engine::Ref<T>& original : m_originals) templates.push_back(&original->object());
    MakeCopies(templates, size, [this](engine::SceneObject& copy) { Keep(copy); });
}

template <typename T>
void Pool<T>::Keep(engine::SceneObject& copy) {
    auto* pooled = copy.GetComponent<PooledObject<T>>();
    m_objects.emplace_back(pooled);
    pooled->Init();
    pooled->SetActive(false);
}

template <typename T>
void Pool<T>::SkipNext() {
    ++m_order;
    if (m_order <= m_size - 1) return;
    if (m_onCapacityExceeded) m_onCapacityExceeded();
    if (m_order > m_size - 1) m_order = 0;
}

template <typename T>
T& Pool<T>::Pick() {
    m_isDirty = true;
    PooledObject<T>& picked = Current();
    SkipNext();
    picked.Pick();
    return picked.Object();
}

template <typename T>
T* Pool<T>::Pick(const std::function<bool(T&)>& filter) {
    m_isDirty = true;
    for (int tests = m_size; tests > 0; --tests) {
        PooledObject<T>& candidate = Current();
        if (filter(candidate.Object())) {
            candidate.Pick();
            return &candidate.Object();
        }
        SkipNext();
    }
    return nullptr;
}

template <typename T>
T* Pool<T>::PickReadyOne() {
    m_isDirty = true;
    PooledObject<T>* candidate = &Current();
    SkipNext();
    for (int examined = m_size; examined > 0; --examined) {
        if (candidate->IsReadyToPick()) {
            candidate->Pick();
            return &candidate->Object();
        }
        candidate = &Current();
        SkipNext();
    }
    onOverUse.RaiseEvent();
    return nullptr;
}

template <typename T>
T& Pool<T>::NextReadyItemToPick() {
    for (int examined = m_size; examined > 0; --examined) {
        if (Current().IsReadyToPick()) return Current().Object();
        SkipNext();
    }
    onOverUse.RaiseEvent();
    return Current().Object();
}

template <typename T>
void Pool<T>::IncreaseCapacity(int amount) {
    for (int i = 0; i < amount; ++i)
        AddCopy(Random(m_originals)->object(), [this](engine::SceneObject& copy) { Keep(copy); });
    m_size += amount;
}

template <typename T>
void Pool<T>::Reset() {
    if (!m_isDirty) return;
    for (const auto& pooled : m_objects) pooled->ResetObject();
    m_order = 0;
    m_isDirty = false;
}

template <typename T>
void Pool<T>::Prepare() {
    for (const auto& pooled : m_objects) pooled->Prepare();
}

template <typename T>
std::vector<T*> Pool<T>::GetObjects() const {
    std::vector<T*> all;
    for (T& object : *this) all.push_back(&object);
    return all;
}

template <typename T>
std::vector<T*> Pool<T>::GetObjects(bool readyOnly) const {
    std::vector<T*> matching;
    for (T& object : *this) {
        if (object.IsReadyToPick() == readyOnly) matching.push_back(&object);
    }
    return matching;
}

}  // namespace Gadrin::PoolSystem
