#pragma once
// The library types that the game's headers derive from or hold by value: the utility library's pooled
// objects, pool assets and test base (Gadrin), the game utility layer's pools (velmora), and the widget
// framework's toggle and pointer area (Morvane). Until those libraries are part of the build, this file
// declares them with only the members the game calls and defines none of their operations; once they are,
// it includes their headers instead and nothing else changes.

#include <functional>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace Gadrin {

template <typename T>
class Pool;
template <typename T>
class PoolContainer;
class Effect;  ///< a particle-effect asset: one instance of its template, replayed at a point

/// The base of components handed out by a Pool: the pool calls Init once per copy and activates a copy
/// when it hands it out, in strict turn, whether the copy is still in use or not.
template <typename T>
class PooledObject : public engine::Component {
public:
    virtual PoolContainer<T>* pool() const = 0;
    virtual void pool(PoolContainer<T>* value) = 0;
    virtual T& Object() = 0;
    /// Caches the transform; once per copy, right after it is made.
    virtual void Init();
    /// A hook that users call after picking.
    virtual void Prepare();
    engine::Transform& cachedTransform() const;
};

/// A data asset with one initialisation.
class SOContainer : public engine::Asset {
public:
    virtual void Init() = 0;
};

/// A pool asset: its templates and size are data; the first Init builds its Pool, later ones do nothing.
template <typename T>
class PoolContainer : public SOContainer {
public:
    void Init() override;
    T& Pick();
    Pool<T>& pool();
};

/// The base of a scene test bound to one target component.
template <typename T>
class Test : public engine::Component {
public:
    engine::Ref<T> m_target;
    T* target() const;
};

}  // namespace Gadrin

namespace velmora {

/// The base of members of ObjectPool: each knows whether it is parked in the pool.
class Poolable : public engine::Component {
public:
    engine::Ref<engine::Transform> poolParent;  ///< the pool's container, where it is parked

    bool InPool() const;
    /// Gets ready for use as it leaves the pool.
    virtual void SetUpAsNew() = 0;
    /// Hides it as it goes back.
    virtual void Deactivate() = 0;
    virtual void ReturnToPool();
    virtual void EmergeFromPool();
    void Init(bool createdInPool, engine::Transform* parent);
};

/// A growing pool of parked Poolables; an exhausted Pick logs an error and makes one more.
template <typename T>
class ObjectPool {
public:
    int capacity = 0;
    engine::Ref<T> templateObject;

    void Init(engine::Transform* poolParent,
              std::function<T*(std::vector<engine::Ref<T>>&)> pickWhenPoolEmpty);
    T& Pick();
};

/// The one operation a member of Pool offers: reset itself for reuse, right after Pick.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Prepare() = 0;
};

/// A fixed ring of inactive copies handed out in turn, with no bookkeeping of use.
template <typename T>
class Pool {
public:
    Pool(const T& templateObject, int size);
    /// The next copy, neither activated nor prepared.
    T& Pick();
    void DisableAll();
};

}  // namespace velmora

namespace Morvane {

class MVNToggle;     ///< an on/off switch reporting each change through an event with the new state
class MVNRaycaster;  ///< an invisible area that reports pointers going down or up over it

}  // namespace Morvane
