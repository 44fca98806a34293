/*
 * Reads the screen's aspect ratio once, in Awake, and places its own rectangle by it; a later
 * change of screen size doesn't move the element.
 */
#include "meta/screens/rect_position_adapter.h"

#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace velmora {

void RectPositionAdapter::Awake() {
    rect = dynamic_cast<engine::RectTransform*>(&transform());
    // Converted before dividing, since whole-number division would turn 1080 by 1920 into 0 and
    // not 0.5625.
    float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    engine::Vector2 position = rect->anchoredPosition();
    // Truncated towards zero: the layout works in whole units.
    if (posXCurve.length() > 0) position.x = static_cast<float>(static_cast<int>(posXCurve.Evaluate(aspect)));
    // A curve value of -120.7 gives -120.
    if (posYCurve.length() > 0) position.y = static_cast<float>(static_cast<int>(posYCurve.Evaluate(aspect)));
    rect->anchoredPosition(position);
}

}  // namespace velmora
