#pragma once
// Pool assets. An SOContainer is a data asset with one initialisation; a PoolContainer<T> holds templates
// and a size and builds its Pool<T> the first time it is initialised, for the life of the process. With
// m_adjustCapacity set, the pool grows by one copy each time its cursor passes the end instead of wrapping.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/assets.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "utility/pools/pool.h"

namespace Gadrin {

class SOContainer : public engine::Asset {
public:
    virtual void Init() = 0;
};

}  // namespace Gadrin

namespace Gadrin::PoolSystem {

template <typename T>
class PoolContainer : public SOContainer {
public:
    // Set when the asset is made.
    std::vector<engine::Ref<T>> templates;
    bool m_adjustCapacity = false;
    int m_size = 10;

    /// Builds the pool once; later calls do nothing.
    void Init() override {
        if (m_initialized) return;
        m_pool = std::make_unique<Pool<T>>(templates, m_size, [this] { OnCapacityExceeded(); });
        m_initialized = true;
    }
    /// The next object of the pool; Init must have run.
    T& Pick() {
        if (!m_pool) engine::Fatal("a pool asset was picked from before its Init");
        return m_pool->Pick();
    }
    Pool<T>* pool() const { return m_pool.get(); }

private:
    void OnCapacityExceeded() {
        if (!m_adjustCapacity) return;
        m_pool->IncreaseCapacity(1);
        ++m_size;
    }

    bool m_initialized = false;
    std::unique_ptr<Pool<T>> m_pool;
};

/// The editor's menu for pool assets. Pools and their assets are made in code here, so both do nothing.
class PoolContainerHelper {
public:
    PoolContainerHelper() = delete;
    /// Would make a pool asset for `target`.
    static void CreatePool(const engine::SceneObject& /*target*/) {}
    /// Would make a data asset called `name`; makes none.
    static SOContainer* CreateAsset(std::string_view /*name*/) { return nullptr; }
};

}  // namespace Gadrin::PoolSystem
