#include "utility/pools/ring_pools.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace Gadrin::PoolSystem {

namespace {

std::vector<const engine::SceneObject*> ObjectsOf(const std::vector<const engine::Transform*>& sources) {
    std::vector<const engine::SceneObject*> objects;
    for (const engine::Transform* source : sources) objects.push_back(&source->object());
    return objects;
}

std::vector<engine::Ref<engine::Transform>> TransformsOf(
    const std::vector<engine::Ref<engine::SceneObject>>& copies) {
    std::vector<engine::Ref<engine::Transform>> transforms;
    for (const auto& copy : copies) transforms.emplace_back(&copy->transform());
    return transforms;
}

}  // namespace

std::vector<engine::Ref<engine::SceneObject>> RingPool::MakeCopies(
    const std::vector<const engine::SceneObject*>& sources, int size,
    const std::function<void(engine::SceneObject&, int)>& setUp) {
    // An empty pool would hand out an object it does not have.
    if (sources.empty() || size < 1) engine::Fatal("a pool needs at least one template and one object");
    engine::Scene& scene = engine::Scene::current();
    engine::Transform& container = scene.CreateObject(sources.front()->name + "_pool").transform();
    std::vector<engine::Ref<engine::SceneObject>> copies;
    for (int i = 0; i < size; ++i) {
        engine::SceneObject& copy = scene.Instantiate(*sources[i % sources.size()], &container);
        if (setUp) setUp(copy, i);
        copy.SetActive(false);
        copies.emplace_back(&copy);
    }
    m_size = size;
    return copies;
}

TransformPool::TransformPool(const std::vector<const engine::Transform*>& sources, int size)
    : m_objects(TransformsOf(MakeCopies(ObjectsOf(sources), size))) {}

engine::Transform& TransformPool::NextReadyItemToPick() {
    int start = m_order;
    for (int examined = 0; examined < m_size; ++examined) {
        if (!m_objects[m_order]->object().activeSelf()) return *m_objects[m_order];
        SkipNext();
    }
    onOverUse.RaiseEvent();
    m_order = start;
    return *m_objects[start];
}

engine::Transform& TransformPool::Pick() {
    engine::Transform& picked = NextReadyItemToPick();
    picked.object().SetActive(true);
    SkipNext();
    return picked;
}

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

ParticlePool::ParticlePool(const std::vector<const engine::Transform*>& sources, int size)
    : m_objects(TransformsOf(MakeCopies(ObjectsOf(sources), size))) {}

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
