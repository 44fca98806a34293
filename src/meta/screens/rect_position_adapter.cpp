#include "meta/screens/rect_position_adapter.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"

namespace velmora {

void RectPositionAdapter::Awake() {
    rect = dynamic_cast<engine::RectTransform*>(&transform());
    engine::Vector2 screen = engine::UIModule::current()->screenSize;
    float aspect = screen.x / screen.y;
    engine::Vector2 position = rect->anchoredPosition();
    // Truncated towards zero: the layout works in whole units.
    if (posXCurve.length() > 0) position.x = static_cast<float>(static_cast<int>(posXCurve.Evaluate(aspect)));
    if (posYCurve.length() > 0) position.y = static_cast<float>(static_cast<int>(posYCurve.Evaluate(aspect)));
    rect->anchoredPosition(position);
}

}  // namespace velmora
