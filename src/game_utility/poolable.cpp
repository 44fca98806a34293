/*
 * Moves an element in and out of its pool, changing its parent and InPool together; Init stores
 * poolParent first because ReturnToPool attaches to it.
 */
#include "game_utility/poolable.h"

namespace velmora {

void Poolable::ReturnToPool() {
    Deactivate();
    transform().SetParent(poolParent.get());
    InPool = true;
}

void Poolable::EmergeFromPool() {
    transform().SetParent(nullptr);
    InPool = false;
    SetUpAsNew();
}

void Poolable::Init(bool createdInPool, engine::Transform* parent) {
    poolParent = parent;
    if (createdInPool)
        ReturnToPool();
    else
        EmergeFromPool();
}

}  // namespace velmora
