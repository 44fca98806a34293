#include "utility/pools/pool_manager.h"

#include "engine/scene/loop.h"
#include "engine/scene/ref.h"

namespace Gadrin {

namespace {

engine::Ref<PoolManager> m_instance;

[[maybe_unused]] const bool kHooked = [] {
    engine::Loop::AtShutdown([] { m_instance.Reset(); });
    return true;
}();

}  // namespace

PoolManager* PoolManager::instance() {
    return m_instance.get();
}

void PoolManager::Awake() {
    if (initOnAwake) Init();
}

void PoolManager::Init() {
    m_instance = this;
    for (SOContainer* container : pools) container->Init();
}

}  // namespace Gadrin
