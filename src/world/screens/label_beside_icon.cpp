#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "meta/screens/rhomb_button.h"
#include "world/screens/menu_parts.h"

namespace velmora::world {

void LabelBesideIcon(RhombButton& button) {
    auto* icon = dynamic_cast<engine::RectTransform*>(button.transform().Find("Face/Icon"));
    auto* label = dynamic_cast<engine::RectTransform*>(button.transform().Find("Face/Label"));
    if (icon == nullptr || label == nullptr) return;
    // The icon stands `end` in from the face's left end; the label keeps as clear of the right end.
    const float end = icon->anchoredPosition().x;
    const float left = end + icon->sizeDelta().x + kLabelGap;
    label->sizeDelta({-(left + end), label->sizeDelta().y});
    label->anchoredPosition({(left - end) / 2, label->anchoredPosition().y});
}

}  // namespace velmora::world
