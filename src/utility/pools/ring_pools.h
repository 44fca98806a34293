#pragma once
// Fixed ring pools for objects that are not PooledObject components: TransformPool for plain objects,
// ParticlePool for particle-system objects and InterfacePool<T> for components whose objects carry an
// IPoolable. Each makes `size` copies of its templates in turn under a container object named after the
// first template plus "_pool", deactivated once set up. Unlike Pool<T> they never grow: the cursor wraps.

#include <functional>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "utility/pools/pool_base.h"

namespace Gadrin::PoolSystem {

/// What an object of an InterfacePool does for the pool.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual engine::Transform& cachedTransform() = 0;
    /// Once, right after the copy is made.
    virtual void Init() = 0;
    virtual void Pick() = 0;
    virtual bool IsReadyToPick() = 0;
    /// Resets the object for reuse.
    virtual void Prepare() = 0;
    virtual void SetActive(bool active) = 0;
};

/// The cursor and the copies shared by the fixed pools.
class RingPool : public PoolBase {
public:
    /// Cursor + 1, back to 0 after the last.
    void SkipNext() { m_order = m_order + 1 > m_size - 1 ? 0 : m_order + 1; }
};

class TransformPool : public RingPool {
public:
    TransformPool(const engine::Transform& source, int size) : TransformPool(std::vector{&source}, size) {}
    TransformPool(const std::vector<const engine::Transform*>& sources, int size);

    /// NextReadyItemToPick, activated, the cursor past it.
    engine::Transform& Pick();
    /// From the cursor, the first inactive object, the cursor on it; when all are active, onOverUse and the
    /// (active) object where the search began.
    engine::Transform& NextReadyItemToPick();
    /// From the cursor, the first inactive object, not activated, the cursor past it; when all are active,
    /// onOverUse and the object where the search began, the cursor past it.
    engine::Transform& PickSafe();
    engine::Transform& NextItemToPick() const { return *m_objects[m_order]; }
    /// Deactivates every object; the cursor on 0.
    void Reset();

private:
    std::vector<engine::Ref<engine::Transform>> m_objects;
};

class ParticlePool : public RingPool {
public:
    ParticlePool(const engine::Transform& source, int size) : ParticlePool(std::vector{&source}, size) {}
    ParticlePool(const std::vector<const engine::Transform*>& sources, int size);

    /// The object at the cursor, in use or not, the cursor past it; nothing is activated.
    engine::Transform& Pick();
    engine::Transform& NextReadyItemToPick() { return Pick(); }
    engine::Transform& NextItemToPick() const { return *m_objects[m_order]; }
    void Reset();
    const std::vector<engine::Ref<engine::Transform>>& objects() const { return m_objects; }

private:
    std::vector<engine::Ref<engine::Transform>> m_objects;
};

template <typename T>
class InterfacePool : public RingPool {
public:
    InterfacePool(const T& source, int size) : InterfacePool(std::vector{&source}, size) {}
    /// Every copy must carry a T and an IPoolable component.
    InterfacePool(const std::vector<const T*>& sources, int size) {
        std::vector<const engine::SceneObject*> objects;
        for (const T* source : sources) objects.push_back(&source->object());
        MakeCopies(objects, size, [this](engine::SceneObject& copy) {
            T* object = copy.GetComponent<T>();
            IPoolable* poolable = FindInterface(copy);
            if (object == nullptr || poolable == nullptr)
                engine::Fatal(copy.name +
                              ": an interface pool's objects need their component and an IPoolable");
            m_objects.emplace_back(object);
            m_interfaces.emplace_back(dynamic_cast<engine::Component*>(poolable));
            poolable->Init();
        });
    }

    /// The T at the cursor, picked through its interface, the cursor past it.
    T& Pick() {
        int at = m_order;
        SkipNext();
        Interface(at).Pick();
        return *m_objects[at];
    }
    /// From the cursor, the first ready T, picked, the cursor past it; nothing (and onOverUse) when none is.
    T* PickReadyOne() {
        for (int examined = 0; examined < m_size; ++examined) {
            int at = m_order;
            SkipNext();
            if (Interface(at).IsReadyToPick()) {
                Interface(at).Pick();
                return m_objects[at].get();
            }
        }
        onOverUse.RaiseEvent();
        return nullptr;
    }
    /// Prepares every object; the cursor on 0.
    void Reset() {
        for (int i = 0; i < m_size; ++i) Interface(i).Prepare();
        m_order = 0;
    }

    const std::vector<engine::Ref<T>>& objects() const { return m_objects; }
    T& operator[](int i) const { return *m_objects.at(i); }
    std::vector<T*> GetObjects() const {
        std::vector<T*> all;
        for (const auto& object : m_objects) all.push_back(object.get());
        return all;
    }
    std::vector<T*> GetObjects(bool readyOnly) const {
        std::vector<T*> chosen;
        for (int i = 0; i < m_size; ++i) {
            if (Interface(i).IsReadyToPick() == readyOnly) chosen.push_back(m_objects[i].get());
        }
        return chosen;
    }
    /// Enumerates the objects as T, in order.
    struct Iterator {
        typename std::vector<engine::Ref<T>>::const_iterator at;
        T& operator*() const { return **at; }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {m_objects.begin()}; }
    Iterator end() const { return {m_objects.end()}; }

private:
    static IPoolable* FindInterface(engine::SceneObject& object) {
        for (const auto& component : object.components()) {
            if (auto* poolable = dynamic_cast<IPoolable*>(component.get())) return poolable;
        }
        return nullptr;
    }
    IPoolable& Interface(int i) const { return dynamic_cast<IPoolable&>(*m_interfaces[i]); }

    std::vector<engine::Ref<T>> m_objects;
    std::vector<engine::Ref<engine::Component>> m_interfaces;  ///< at the same positions
};

}  // namespace Gadrin::PoolSystem
