/*
 * Keeps the latest initialised manager reachable and passes Init on to its pool assets.
 */
#include "utility/pools/pool_manager.h"

#include "engine/scene/ref.h"
#include "utility/misc/loop_hooks.h"

namespace Gadrin {

namespace {

engine::Ref<PoolManager> m_instance;

const LoopHooks kHooks({.atShutdown = [] { m_instance.Reset(); }});

}  // namespace

PoolManager* PoolManager::instance() {
    return m_instance.get();
}

void PoolManager::Awake() {
    if (initOnAwake) Init();
}

void PoolManager::Init() {
    // Set first, so instance() already answers while the assets initialise.
    m_instance = this;
    for (SOContainer* container : pools) container->Init();
}

}  // namespace Gadrin
