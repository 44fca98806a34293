#pragma once
// A growing pool of parked elements. Pick hands out the first parked element in creation order; when none
// is parked it logs an error and makes one more, so the pool grows for good. Elements are named after their
// type: Coin_1, Coin_2, ... under an object Coin_Pool.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game_utility/poolable.h"
#include "utility/misc/type_name.h"

namespace velmora {

template <typename T>
class ObjectPool {
public:
    using Chooser = std::function<T*(const std::vector<engine::Ref<T>>& pool)>;

    int capacity = 0;                  ///< elements made by Init
    engine::Ref<T> template_;          ///< what elements are copied from
    std::vector<engine::Ref<T>> pool;  ///< the elements in creation order
    Chooser pickWhenPoolEmpty;         ///< asked for an element when none is parked
    engine::Ref<engine::Transform> container;

    virtual ~ObjectPool() = default;

    /// Makes `capacity` parked elements under a new container object, itself under `poolParent` if given.
    virtual void Init(engine::Transform* poolParent, Chooser chooser = {});
    /// An element that emerges from the pool: a parked one, or else a new one.
    T& Pick();
    int OutOfPoolCount() const;
    /// The first parked element; when none, what pickWhenPoolEmpty chooses, if set.
    T* SelectAvailableElement() const;

private:
    T& MakeElement(bool parked);
};

template <typename T>
void ObjectPool<T>::Init(engine::Transform* poolParent, Chooser chooser) {
    pickWhenPoolEmpty = std::move(chooser);
    pool.reserve(capacity);
    container = engine::Scene::current().CreateObject(Gadrin::TypeName<T>() + "_Pool").transform();
    if (poolParent != nullptr) container->SetParent(poolParent);
    for (int i = 0; i < capacity; ++i) MakeElement(true);
}

template <typename T>
T& ObjectPool<T>::Pick() {
    if (T* element = SelectAvailableElement()) {
        element->EmergeFromPool();
        return *element;
    }
    engine::Log::Error("No available elements in {} pool!", Gadrin::TypeName<T>());
    return MakeElement(false);
}

template <typename T>
int ObjectPool<T>::OutOfPoolCount() const {
    int count = 0;
    for (const engine::Ref<T>& element : pool) count += element && !element->InPool ? 1 : 0;
    return count;
}

template <typename T>
T* ObjectPool<T>::SelectAvailableElement() const {
    for (const engine::Ref<T>& element : pool) {
        if (element && element->InPool) return element.get();
    }
    return pickWhenPoolEmpty ? pickWhenPoolEmpty(pool) : nullptr;
}

template <typename T>
T& ObjectPool<T>::MakeElement(bool parked) {
    T& element = engine::Instantiate(*template_);
    pool.emplace_back(element);
    element.Init(parked, container.get());
    element.object().name = Gadrin::TypeName<T>() + "_" + std::to_string(pool.size());
    return element;
}

}  // namespace velmora
