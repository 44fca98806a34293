/*
 * Reports presses to the owning list, if one is set, and hides or shows the row's object, which is
 * kept so that a deletion can be undone.
 */
#include "widgets/reordable_item_holder.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Morvane {

bool MVNReordableItemHolder::isMoving() {
    return std::fabs(positionInList.y - rectTransform().anchoredPosition().y) > 1;
}

void MVNReordableItemHolder::OnPointerDown(engine::PointerEventData& /*data*/) {
    // The list is told before isDragging changes, so its handlers still see the old value.
    if (IMVNListExtended* owner = m_list.get()) owner->OnHolderPointerDown(*this);
    isDragging = true;
}

void MVNReordableItemHolder::OnPointerUp(engine::PointerEventData& /*data*/) {
    if (IMVNListExtended* owner = m_list.get()) owner->OnHolderPointerUp(*this);
    isDragging = false;
}

void MVNReordableItemHolder::OnUndoDelete() {
    object().SetActive(true);
}

void MVNReordableItemHolder::OnDelete() {
    object().SetActive(false);
}

}  // namespace Morvane
