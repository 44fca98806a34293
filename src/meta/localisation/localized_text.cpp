#include "meta/localisation/localized_text.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace velmora {

void LocalizedText::Start() {
    // The label under the cover is looked up, as the scene's covers expect, and left as it is.
    (void)GetComponentInChildren<engine::Text>();
}

}  // namespace velmora
