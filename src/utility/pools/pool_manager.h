#pragma once
// A scene component that initialises a list of pool assets when it wakes.

#include <vector>

#include "engine/scene/component.h"
#include "utility/pools/pool_container.h"

namespace Gadrin {

class PoolManager : public engine::Component {
public:
    bool initOnAwake = true;
    std::vector<SOContainer*> pools;

    /// The last manager that ran Init, while it lives.
    static PoolManager* instance();

    void Awake() override;
    /// Initialises each listed asset in order.
    void Init();
};

}  // namespace Gadrin
