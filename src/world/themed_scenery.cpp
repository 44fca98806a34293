/*
 * Copies the ground's shared material to the scenery each frame, writing only where it differs.
 */
#include "world/themed_scenery.h"

namespace velmora::world {

void ThemedScenery::LateUpdate() {
    if (!ground) return;
    for (auto& renderer : scenery) {
        if (renderer && renderer->sharedMaterial != ground->sharedMaterial)
            renderer->sharedMaterial = ground->sharedMaterial;
    }
}

}  // namespace velmora::world
