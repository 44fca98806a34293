#include "engine/graphics/detail/registry.h"

#include "engine/scene/loop.h"

namespace engine::detail {

GraphicsRegistry& graphics() {
    static GraphicsRegistry registry;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Loop::AtShutdown([] { registry = GraphicsRegistry(); });
    }
    return registry;
}

}  // namespace engine::detail
