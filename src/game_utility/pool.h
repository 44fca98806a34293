#pragma once
// A fixed ring of deactivated copies, handed out in cyclic order without any bookkeeping: the caller
// activates and prepares what it picks and deactivates it later, and an instance still in use comes round
// again in its turn. Copies lie at the scene root.

#include <vector>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game_utility/extension_methods.h"

namespace velmora {

/// An element that resets itself for reuse; users call Prepare right after Pick.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void Prepare() = 0;
};

template <typename T>
class Pool {
public:
    engine::Ref<T> template_;  ///< the first template
    std::vector<engine::Ref<T>> instances;
    int size = 6;
    int index = 0;  ///< the next position to hand out

    /// `size` copies of `original`.
    Pool(T& original, int size) : template_(original), size(size) {
        Fill([&]() -> T& { return original; });
    }
    /// `size` copies, each of a template drawn at random. A pool without any template is wiring that cannot
    /// work: it stops with a clear message, as the scene is built.
    Pool(const std::vector<engine::Ref<T>>& templates, int size)
        : template_(templates.empty() ? engine::Ref<T>() : templates.front()), size(size) {
        if (templates.empty()) engine::Fatal("a pool needs at least one template");
        Fill([&]() -> T& { return *Random(templates); });
    }

    /// The instance at the cursor, neither activated nor prepared; the cursor advances and wraps. A pool
    /// made with no instances (a size below 1) makes one of its first template when first picked from,
    /// with a warning, and goes on with it.
    T& Pick() {
        if (instances.empty()) {
            engine::Log::Warning("a pool without instances was picked from: it makes one");
            size = 1;
            Fill([&]() -> T& { return *template_; });
        }
        if (index >= static_cast<int>(instances.size())) index = 0;
        return *instances[index++];
    }
    /// Deactivates every instance, handed out or not.
    void DisableAll() {
        for (const engine::Ref<T>& instance : instances) instance->object().SetActive(false);
    }

private:
    template <typename Choose>
    void Fill(Choose choose) {
        instances.reserve(size);
        for (int i = 0; i < size; ++i) {
            T& copy = engine::Instantiate(choose());
            copy.object().SetActive(false);
            instances.emplace_back(copy);
        }
    }
};

}  // namespace velmora
