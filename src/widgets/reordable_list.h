#pragma once
// A list whose rows can be held and dragged into a new order, swiped sideways and deleted (with
// m_allowDeleting), and restored with UndoDeletedItems (the Z key, a test key). A row pressed for longer
// than m_dragDuration seconds of real time follows the pointer; its neighbours swap with it once its centre
// has moved more than a quarter of their height past their near edge, and glide to their places in game
// time. Near the list's edges the scroll view scrolls, faster the further out the row is.
//
// Nothing routes a holder's pointer-down and pointer-up to OnItemPointerDown and OnItemPointerUp: a list
// that is to be reordered connects them, by a subclass or as listeners of onHolderPointerDown and
// onHolderPointerUp.

#include <vector>

#include "engine/base/vector2.h"
#include "engine/scene/event.h"
#include "widgets/list.h"
#include "widgets/reordable_item_holder.h"

namespace Morvane {

class MVNReordableListCore : public MVNListCore, public IMVNListExtended {
public:
    /// Seconds of real time a row is held before it is dragged.
    float m_dragDuration = 0.5f;
    /// The other rows' glide rate.
    float m_holdersMoveSpeed = 10;
    bool m_allowDeleting = false;
    /// Normalised units a second at the edges, doubled one row height beyond them.
    float m_maxScrollSpeed = 1;
    engine::Event<MVNReordableItemHolder*> onHolderPointerDown;
    engine::Event<MVNReordableItemHolder*> onHolderPointerUp;
    /// Raised after a deletion.
    engine::Event<> onListChanged;

    MVNReordableItemHolder* draggedHolder() const;
    bool isDraggingItem() const { return m_isDraggingItem; }
    bool isHoldingItem() const { return m_isHoldingItem; }
    /// The other rows are gliding to their places.
    bool isMovingHolders() const { return m_moveingHoldersToPos; }

    void OnHolderPointerDown(MVNReordableItemHolder& holder) override;
    void OnHolderPointerUp(MVNReordableItemHolder& holder) override;
    virtual engine::Vector2 GetPointer();
    virtual void OnStartDragging(MVNReordableItemHolder& holder);
    virtual void OnDraggingItem(MVNReordableItemHolder& holder);
    virtual void OnItemDeleted(MVNReordableItemHolder& /*holder*/) {}
    /// Starts holding the row, unless one is being dragged.
    virtual void OnItemPointerDown(MVNReordableItemHolder* holder);
    /// Stops holding, unless a row is being dragged.
    virtual void OnItemPointerUp(MVNReordableItemHolder* holder);

    using MVNListCore::SetItems;
    /// The plain layout; what Undo returns to. Holders beyond the items are set aside, out of the list.
    void SetItems(Items itemList) override;
    /// Back to the rows and order of the last SetItems, deleted rows included; raises nothing.
    void UndoDeletedItems();
    /// Each row's index and item from its place in the list; raises onListChanged.
    void OnListChanged();
    /// Each row's place, stacked from the top.
    void SetHoldersTargetPosition();
    void MoveHolderToPosition();
    void DeleteItem(MVNReordableItemHolder& holder);
    /// As high as the rows in the list.
    void ResizeContainer();
    void OnDraggingEnd();

    void Update() override;

protected:
    MVNReordableItemHolder& RowAt(std::size_t position) const;
    void Swap(std::size_t a, std::size_t b);
    void AutoScroll(float rowWorldY, float rowHeight);

    engine::Ref<MVNReordableItemHolder> m_draggedHolder;
    bool m_isDraggingItem = false;
    bool m_moveingHoldersToPos = false;
    bool m_isHoldingItem = false;
    float m_dragTimer = 0;
    engine::Vector2 m_pressedItemPos;
    engine::Vector2 m_pressedPointerPos;
    std::vector<engine::Ref<MVNItemHolder>> m_backUpHolderList;
};

template <class T>
class MVNReordableList : public MVNList<T, MVNReordableListCore> {
    static_assert(std::is_base_of_v<MVNReordableItemHolder, T>);

public:
    T* draggedHolder() const { return static_cast<T*>(MVNReordableListCore::draggedHolder()); }
};

}  // namespace Morvane
