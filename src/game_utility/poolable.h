#pragma once
// The base of elements of an ObjectPool: each knows whether it is parked in its pool. An element emerges
// when the pool hands it out and goes back when its own logic calls ReturnToPool.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace velmora {

class Poolable : public engine::Component {
public:
    engine::Ref<engine::Transform> poolParent;  ///< where the element is parked
    bool InPool = false;

    /// Makes the element ready for use as it leaves the pool (subclasses activate and reset themselves).
    virtual void SetUpAsNew() = 0;
    /// Hides the element as it goes back.
    virtual void Deactivate() = 0;
    /// Hides the element and parks it under poolParent.
    virtual void ReturnToPool();
    /// Moves the element to the scene root and sets it up as new.
    virtual void EmergeFromPool();

    /// Parks the element (when `createdInPool`) or lets it emerge at once.
    void Init(bool createdInPool, engine::Transform* parent);
};

}  // namespace velmora
