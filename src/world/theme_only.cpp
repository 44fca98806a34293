/*
 * Matches the renderer's enabled flag to the current ground index every frame.
 */
#include "world/theme_only.h"

#include "core/field/environment_manager.h"
#include "engine/graphics/mesh_renderer.h"

namespace velmora::world {

void ThemeOnly::LateUpdate() {
    const EnvironmentManager* environment = EnvironmentManager::Instance();
    // Without an environment instance the object stays hidden.
    const bool shown = environment && environment->groundMatIndex == theme;
    if (renderer && renderer->enabled() != shown) renderer->enabled(shown);
}

}  // namespace velmora::world
