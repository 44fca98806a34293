/*
 * Keeps the remove button in step with the selected row: Init switches it off, a press on a row
 * switches it on, and Show sets it from the selection that is still held.
 */
#include "widgets/dynamic_list.h"

#include "engine/ui/selectable.h"

namespace Morvane {

MVNReordableItemHolder* MVNDynamicListCore::selectedHolder() const {
    return m_selectedHolder.get();
}

void MVNDynamicListCore::Init(MVNCanvas* canvas) {
    MVNReordableListCore::Init(canvas);
    if (engine::Button* remove = m_removeButton.get()) remove->interactable(false);
}

void MVNDynamicListCore::Show() {
    MVNElement::Show();
    if (engine::Button* remove = m_removeButton.get())
        remove->interactable(m_selectedHolder.get() != nullptr);
}

void MVNDynamicListCore::OnItemPointerDown(MVNReordableItemHolder* holder) {
    MVNReordableListCore::OnItemPointerDown(holder);
    // Stored before OnSelectItem runs, so an override that asks selectedHolder() gets the new row.
    m_selectedHolder = holder;
    if (engine::Button* remove = m_removeButton.get()) remove->interactable(true);
    OnSelectItem(holder);
}

}  // namespace Morvane
