/*
 * Fills a pool's container with copies: MakeCopies creates the container first, because AddCopy
 * places every copy in it.
 */
#include "utility/pools/pool_base.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace Gadrin::PoolSystem {

void PoolBase::MakeCopies(const std::vector<const engine::SceneObject*>& sources, int size,
                          const SetUp& setUp) {
    // An empty pool would hand out an object it does not have.
    if (sources.empty() || size < 1) engine::Fatal("a pool needs at least one template and one object");
    m_container = engine::Scene::current().CreateObject(sources.front()->name + "_pool").transform();
    // Two templates and a size of 5 give copies of templates 0, 1, 0, 1, 0.
    for (int i = 0; i < size; ++i) AddCopy(*sources[static_cast<std::size_t>(i) % sources.size()], setUp);
    m_size = size;
}

engine::SceneObject& PoolBase::AddCopy(const engine::SceneObject& source, const SetUp& setUp) {
    engine::SceneObject& copy = engine::Scene::current().Instantiate(source, m_container.get());
    if (setUp) setUp(copy);
    // Comes after setUp, so the copy ends inactive even if setUp activated it.
    copy.SetActive(false);
    return copy;
}

}  // namespace Gadrin::PoolSystem
