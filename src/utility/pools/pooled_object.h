#pragma once
// The base component of every object a Pool<T> hands out; T is the concrete type itself. The object keeps
// the pool's record of whether it is in use, which only SetActive changes: one that deactivates its scene
// object by other means still counts as in use.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Gadrin::PoolSystem {

template <typename T>
class PoolContainer;

template <typename T>
class PooledObject : public engine::Component {
public:
    /// The asset whose pool owns the object; each pooled type keeps it.
    virtual PoolContainer<T>* pool() const = 0;
    virtual void pool(PoolContainer<T>* value) = 0;

    T& Object() { return static_cast<T&>(*this); }
    engine::Transform* cachedTransform() const { return m_transform.get(); }
    bool isActive() const { return m_isActive; }
    virtual bool isVisible() const { return true; }

    /// Called once by the pool, right after the copy is made.
    virtual void Init() { m_transform = transform(); }
    virtual void Pick() { SetActive(true); }
    virtual bool IsReadyToPick() const { return !m_isActive; }
    /// A hook for users to call after picking.
    virtual void Prepare() {}
    virtual void ResetObject() { SetActive(false); }

    void SetActive(bool active) {
        object().SetActive(active);
        m_isActive = active;
    }

private:
    engine::Ref<engine::Transform> m_transform;
    bool m_isActive = true;
};

}  // namespace Gadrin::PoolSystem
