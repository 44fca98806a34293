/*
 * Hands out pooled objects by moving a wrapping cursor over a fixed list. TransformPool takes an
 * object's own active flag as its in-use mark, so deactivating an object is enough to return it;
 * ParticlePool looks at no flag and goes by the cursor alone.
 */
#include "utility/pools/ring_pools.h"

namespace Gadrin::PoolSystem {

namespace {

std::vector<const engine::SceneObject*> ObjectsOf(const std::vector<const engine::Transform*>& sources) {
    std::vector<const engine::SceneObject*> objects;
    for (const engine::Transform* source : sources) objects.push_back(&source->object());
    return objects;
}

}  // namespace

TransformPool::TransformPool(const std::vector<const engine::Transform*>& sources, int size) {
    MakeCopies(ObjectsOf(sources), size,
               [this](engine::SceneObject& copy) { m_objects.emplace_back(&copy.transform()); });
}

engine::Transform& TransformPool::NextReadyItemToPick() {
    int start = m_order;
    for (int examined = 0; examined < m_size; ++examined) {
        if (!m_objects[m_order]->object().activeSelf()) return *m_objects[m_order];
        SkipNext();
    }
    onOverUse.RaiseEvent();
    // A whole turn has already brought the cursor back here; this also undoes any move made by an
    // event handler.
    m_order = start;
    return *m_objects[start];
}

// With three objects, the cursor on 1 and only object 2 inactive, the search stops at 2, which is
// activated, and the cursor wraps to 0.
engine::Transform& TransformPool::Pick() {
    engine::Transform& picked = NextReadyItemToPick();
    picked.object().SetActive(true);
    SkipNext();
    return picked;
}

// An inactive result is left inactive, so until the caller activates it a later search can return
// it again.
engine::Transform& TransformPool::PickSafe() {
    int start = m_order;
    for (int examined = 0; examined < m_size; ++examined) {
        engine::Transform& candidate = *m_objects[m_order];
        SkipNext();
        if (!candidate.object().activeSelf()) return candidate;
    }
    onOverUse.RaiseEvent();
    m_order = start;
    SkipNext();
    return *m_objects[start];
}

void TransformPool::Reset() {
    for (const auto& object : m_objects) object->object().SetActive(false);
    m_order = 0;
}

ParticlePool::ParticlePool(const std::vector<const engine::Transform*>& sources, int size) {
    MakeCopies(ObjectsOf(sources), size,
               [this](engine::SceneObject& copy) { m_objects.emplace_back(&copy.transform()); });
}

engine::Transform& ParticlePool::Pick() {
    engine::Transform& picked = *m_objects[m_order];
    SkipNext();
    return picked;
}

void ParticlePool::Reset() {
    for (const auto& object : m_objects) object->object().SetActive(false);
    m_order = 0;
}

}  // namespace Gadrin::PoolSystem
