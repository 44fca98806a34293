#pragma once
// A row of a reorderable list: it tells its list when the pointer goes down and up on it, knows the place it
// glides to, and hides when deleted and shows again when the deletion is undone.

#include "engine/base/vector2.h"
#include "engine/ui/event_system.h"
#include "widgets/item_holder.h"

namespace Morvane {

class MVNReordableItemHolder;

/// What a reorderable row tells its list.
struct IMVNListExtended {
    virtual ~IMVNListExtended() = default;
    virtual void OnHolderPointerDown(MVNReordableItemHolder& holder) = 0;
    virtual void OnHolderPointerUp(MVNReordableItemHolder& holder) = 0;
};

class MVNReordableItemHolder : public MVNItemHolder,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler {
public:
    /// The pointer is down on this row.
    bool isDragging = false;
    /// The anchored position the row glides to.
    engine::Vector2 positionInList;
    /// Swiped far enough to be deleted on release.
    bool isRedyToBeDeleted = false;

    /// Still more than 1 away from its place, vertically.
    bool isMoving();
    void SetParentList(IMVNListExtended* owner) { m_list = owner; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    /// A hint that releasing now deletes the row; nothing here.
    virtual void OnReadyToBeDeleted(bool /*ready*/) {}
    virtual void OnUndoDelete();
    virtual void OnDelete();

private:
    engine::Ref<IMVNListExtended> m_list;
};

}  // namespace Morvane
