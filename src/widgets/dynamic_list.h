#pragma once
// A reorderable list with a selected row (the one last pressed) and add and remove buttons; the remove
// button is interactable while a row is selected.

#include "widgets/reordable_list.h"

namespace engine {
class Button;
}

namespace Morvane {

/// A reorderable list with a selected row and add and remove buttons, which the scene connects to
/// OnAddPressed and OnRemovePressed; what they do belongs to subclasses.
class MVNDynamicListCore : public MVNReordableListCore {
public:
    engine::Ref<engine::Button> m_addButton;
    engine::Ref<engine::Button> m_removeButton;

    MVNReordableItemHolder* selectedHolder() const;

    using MVNReordableListCore::Init;
    /// The remove button starts non-interactable.
    void Init(MVNCanvas* canvas) override;
    /// The remove button is interactable while a row is selected.
    void Show() override;
    /// Also selects the row.
    void OnItemPointerDown(MVNReordableItemHolder* holder) override;
    virtual void OnSelectItem(MVNReordableItemHolder* /*holder*/) {}
    virtual void OnAddPressed() {}
    virtual void OnRemovePressed() {}

protected:
    engine::Ref<MVNReordableItemHolder> m_selectedHolder;
};

template <class T>
class MVNDynamicList : public MVNList<T, MVNDynamicListCore> {
    static_assert(std::is_base_of_v<MVNReordableItemHolder, T>);

public:
    T* selectedHolder() const { return static_cast<T*>(MVNDynamicListCore::selectedHolder()); }
    T* draggedHolder() const { return static_cast<T*>(MVNReordableListCore::draggedHolder()); }
};

}  // namespace Morvane
