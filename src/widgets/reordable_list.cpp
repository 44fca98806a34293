/*
 * Takes a press through two phases, holding and then dragging, while the other rows make room.
 * OnItemPointerDown starts the hold, and Update does the rest frame by frame: it begins the drag
 * when the timer runs out, moves the row, ends the drag on release and glides the others.
 * m_itemHolders is the order being edited; indices, items and target places are derived from it
 * and have to be renewed after it changes. m_backUpHolderList keeps the rows of the last SetItems
 * for undoing.
 */
#include "widgets/reordable_list.h"

#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "utility/misc/helper.h"
#include "widgets/pointer.h"

namespace Morvane {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kSwapShare = 0.25f;
/// A glide closer than this to its place ends there, so that it ends.
constexpr float kSettled = 0.01f;
}  // namespace

// ---- Holding and pointer events ---------------------------------------------------------------------------

MVNReordableItemHolder* MVNReordableListCore::draggedHolder() const {
    return m_draggedHolder.get();
}

MVNReordableItemHolder& MVNReordableListCore::RowAt(std::size_t position) const {
    // The cast is unchecked: position has to be below the list's size and the holder there a
    // reorderable one, which MVNReordableList's static_assert demands of its row type.
    return static_cast<MVNReordableItemHolder&>(*m_itemHolders[position]);
}

void MVNReordableListCore::OnHolderPointerDown(MVNReordableItemHolder& holder) {
    onHolderPointerDown.Invoke(&holder);
}

void MVNReordableListCore::OnHolderPointerUp(MVNReordableItemHolder& holder) {
    onHolderPointerUp.Invoke(&holder);
}

Vector2 MVNReordableListCore::GetPointer() {
    return Pointer::Position();
}

void MVNReordableListCore::OnItemPointerDown(MVNReordableItemHolder* holder) {
    // Another row pressed in mid-drag must not replace the dragged one.
    if (m_isDraggingItem) return;
    m_isHoldingItem = true;
    m_dragTimer = 0;
    m_draggedHolder = holder;
}

void MVNReordableListCore::OnItemPointerUp(MVNReordableItemHolder* /*holder*/) {
    // A drag is ended by Update when the pointer is released, not here, because OnDraggingEnd
    // still needs m_draggedHolder.
    if (m_isDraggingItem) return;
    m_isHoldingItem = false;
    m_draggedHolder.Reset();
}

// ---- The frame --------------------------------------------------------------------------------------------

void MVNReordableListCore::Update() {
    MVNReordableItemHolder* dragged = m_draggedHolder.get();
    // With no row left to refer to, both phases stop, since each dereferences dragged below.
    if ((m_isHoldingItem || m_isDraggingItem) && dragged == nullptr)
        m_isHoldingItem = m_isDraggingItem = false;
    if (m_isHoldingItem) {
        m_dragTimer += engine::Time::unscaledDeltaTime();
        if (m_dragTimer > m_dragDuration) OnStartDragging(*dragged);
    }
    if (m_isDraggingItem) {
        OnDraggingItem(*dragged);
        if (Pointer::ReleasedThisFrame()) OnDraggingEnd();
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Z)) UndoDeletedItems();
    // Comes last, so that places changed by a swap or a release are glided to from this frame on.
    MoveHolderToPosition();
}

void MVNReordableListCore::OnStartDragging(MVNReordableItemHolder& holder) {
    m_isHoldingItem = false;
    m_isDraggingItem = true;
    // Both starting points are kept and each frame measures from them, so rounding does not pile
    // up over the drag.
    m_pressedItemPos = Vector2(holder.rectTransform().position());
    m_pressedPointerPos = GetPointer();
    if (engine::ScrollRect* scroll = m_scroll.get()) scroll->enabled(false);
    holder.transform().SetAsLastSibling();
    SetHoldersTargetPosition();
    m_moveingHoldersToPos = true;
}

void MVNReordableListCore::OnDraggingItem(MVNReordableItemHolder& row) {
    if (m_canvasScale <= 0) CalculateCanvasSize();
    RectTransform& rect = row.rectTransform();
    const float height = rect.rect().height;

    // The row follows the pointer vertically, and sideways only when it can be swiped away.
    Vector2 moved = m_pressedPointerPos - GetPointer();
    float z = rect.position().z;
    // Pressed with the pointer at y 480 and the row at 500, a pointer now at 430 gives moved.y 50
    // and puts the row at 450.
    rect.position(
        Vector3(m_pressedItemPos.x - (m_allowDeleting ? moved.x : 0), m_pressedItemPos.y - moved.y, z));

    if (m_allowDeleting) {
        // Half its own width on the screen, at any canvas scale.
        bool ready = std::fabs(rect.anchoredPosition().x) > rect.rect().width * 0.5f;
        // Only a change is reported, so OnReadyToBeDeleted runs once a crossing and not once a
        // frame.
        if (ready != row.isRedyToBeDeleted) {
            row.isRedyToBeDeleted = ready;
            row.OnReadyToBeDeleted(ready);
        }
    }

    AutoScroll(rect.position().y, height);

    // Swaps, measured in the container's units: the row's centre more than a quarter of a neighbour's
    // height past that neighbour's near edge. A neighbour still gliding is left alone until it settles.
    const std::size_t i = static_cast<std::size_t>(row.index);
    const float top = rect.anchoredPosition().y + height * rect.pivot().y;
    const float half = height / 2;
    // With middle pivots and rows 100 high at -50, -150 and -250, the second row swaps up once
    // above -75 and down once below -225.
    if (i > 0 && i - 1 < m_itemHolders.size()) {
        MVNReordableItemHolder& previous = RowAt(i - 1);
        RectTransform& other = previous.rectTransform();
        float u = other.rect().height;
        // Right after a swap the neighbour still lies where it was; without isMoving the row could
        // pass the opposite test and swap back in the next frame.
        if (!previous.isMoving() &&
            top - (other.anchoredPosition().y - u * other.pivot().y) > half + u * kSwapShare) {
            Swap(i, i - 1);
            // The row now sits at i - 1, so the test below would compare it with the wrong
            // neighbour.
            return;
        }
    }
    if (i + 1 < m_itemHolders.size()) {
        MVNReordableItemHolder& next = RowAt(i + 1);
        RectTransform& other = next.rectTransform();
        float u = other.rect().height;
        if (!next.isMoving() &&
            top - (other.anchoredPosition().y + u * other.pivot().y) < half - u * kSwapShare)
            Swap(i, i + 1);
    }
}

void MVNReordableListCore::AutoScroll(float y, float height) {
    engine::ScrollRect* scroll = m_scroll.get();
    if (scroll == nullptr) return;
    const float s = m_canvasScale;
    const float m = height * s / 2;
    const float speed = m_maxScrollSpeed * 0.5f;
    const float dt = engine::Time::unscaledDeltaTime();
    Vector3 corners[4];
    rectTransform().GetWorldCorners(corners);
    const float upper = corners[1].y, lower = corners[0].y;
    float position = scroll->verticalNormalizedPosition();
    // With a middle pivot this is how far the row's top sticks out: for m 100, an upper edge at
    // 800 and y at 720 it is 20. At the bottom, below turns negative in the same way.
    float above = m + (y - upper);
    float below = y - lower - m;
    if (above > 0 && position < 1)
        scroll->verticalNormalizedPosition(
            engine::Mathf::Clamp01(position + Gadrin::Helper::Remap(above, 0, height * s, 0, speed) * dt));
    else if (below < 0 && position > 0)
        scroll->verticalNormalizedPosition(
            engine::Mathf::Clamp01(position - Gadrin::Helper::Remap(below, 0, -height * s, 0, speed) * dt));
}

void MVNReordableListCore::Swap(std::size_t a, std::size_t b) {
    // Only holders trade places here; m_items keeps its order until OnListChanged copies the
    // holders' order into it.
    std::swap(m_itemHolders[a], m_itemHolders[b]);
    RowAt(a).index = static_cast<int>(a);
    RowAt(b).index = static_cast<int>(b);
    SetHoldersTargetPosition();
}

void MVNReordableListCore::MoveHolderToPosition() {
    if (!m_moveingHoldersToPos) return;
    // Each frame covers a share t of what is left: at rate 10 and 0.02 s a row 100 away moves 20,
    // then 16. The clamp keeps a long frame from overshooting.
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * m_holdersMoveSpeed);
    MVNReordableItemHolder* dragged = m_draggedHolder.get();
    bool moved = false;
    for (std::size_t i = 0; i < m_itemHolders.size(); ++i) {
        MVNReordableItemHolder& row = RowAt(i);
        if (&row == dragged) continue;
        RectTransform& rect = row.rectTransform();
        Vector2 at = rect.anchoredPosition();
        if (at.x == row.positionInList.x && at.y == row.positionInList.y) continue;
        moved = true;
        Vector2 next = Vector2::Lerp(at, row.positionInList, t);
        if ((next - row.positionInList).sqrMagnitude() < kSettled * kSettled) next = row.positionInList;
        rect.anchoredPosition(next);
    }
    // The flag stays up during a drag even with the rows at rest, since Swap sets new places
    // without raising it.
    if (!moved && !m_isDraggingItem) m_moveingHoldersToPos = false;
}

void MVNReordableListCore::OnDraggingEnd() {
    MVNReordableItemHolder* row = m_draggedHolder.get();
    if (row != nullptr && m_allowDeleting) {
        // The row is used again below, so an OnDelete override has to leave the holder alive
        // through this method.
        if (row->isRedyToBeDeleted) DeleteItem(*row);
        row->isRedyToBeDeleted = false;
        row->OnReadyToBeDeleted(false);
    }
    m_isDraggingItem = false;
    if (engine::ScrollRect* scroll = m_scroll.get()) scroll->enabled(true);
    if (row != nullptr && row->transform().parent() != m_container.get())
        row->transform().SetParent(m_container.get(), false);
    m_draggedHolder.Reset();
    SetHoldersTargetPosition();
}

// ---- The list's contents ----------------------------------------------------------------------------------

void MVNReordableListCore::SetItems(Items itemList) {
    // Every holder of the last SetItems takes part again in its order then, deleted ones too, so that none
    // is lost; those beyond the new items are set aside, where nothing deletes, restores or indexes them.
    std::vector<engine::Ref<MVNItemHolder>> holders;
    for (const engine::Ref<MVNItemHolder>& holder : m_backUpHolderList) {
        if (holder) holders.push_back(holder);
    }
    for (const engine::Ref<MVNItemHolder>& holder : m_itemHolders) {
        if (holder && std::find(holders.begin(), holders.end(), holder) == holders.end())
            holders.push_back(holder);
    }
    m_itemHolders = std::move(holders);
    MVNListCore::SetItems(std::move(itemList));
    ParkHoldersFrom(m_items.size());
    for (std::size_t i = 0; i < m_itemHolders.size(); ++i) RowAt(i).SetParentList(this);
    // Taken after parking, so it has just the rows in use; later swaps and deletions leave this
    // copy alone.
    m_backUpHolderList = m_itemHolders;
    SetHoldersTargetPosition();
}

void MVNReordableListCore::SetHoldersTargetPosition() {
    float y = 0;
    float previousHeight = 0;
    for (std::size_t i = 0; i < m_itemHolders.size(); ++i) {
        MVNReordableItemHolder& row = RowAt(i);
        RectTransform& rect = row.rectTransform();
        float height = rect.rect().height;
        // With middle pivots, rows 100 and 60 high get y -50 and then -50 - 50 - 30 = -130.
        y = y - previousHeight / 2 - height * rect.pivot().y;
        row.positionInList = Vector2(0, y);
        previousHeight = height;
    }
}

void MVNReordableListCore::DeleteItem(MVNReordableItemHolder& holder) {
    holder.OnDelete();
    // Erased before OnListChanged and ResizeContainer, which both work from m_itemHolders. New
    // places for the remaining rows are left to the caller, as OnDraggingEnd does.
    std::erase_if(m_itemHolders, [&](const engine::Ref<MVNItemHolder>& h) { return h.get() == &holder; });
    if (!m_items.empty()) m_items.pop_back();
    OnListChanged();
    OnItemDeleted(holder);
    ResizeContainer();
}

void MVNReordableListCore::OnListChanged() {
    m_items.resize(m_itemHolders.size());
    for (std::size_t i = 0; i < m_itemHolders.size(); ++i) {
        MVNItemHolder& holder = *m_itemHolders[i];
        holder.index = static_cast<int>(i);
        m_items[i] = holder.item;
    }
    onListChanged.Invoke();
}

void MVNReordableListCore::ResizeContainer() {
    float height = 0;
    for (const engine::Ref<MVNItemHolder>& holder : m_itemHolders)
        height += holder->rectTransform().rect().height;
    m_container->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

void MVNReordableListCore::UndoDeletedItems() {
    m_itemHolders.clear();
    for (const engine::Ref<MVNItemHolder>& holder : m_backUpHolderList) {
        if (holder) m_itemHolders.push_back(holder);
    }
    m_items.resize(m_itemHolders.size());
    for (std::size_t i = 0; i < m_itemHolders.size(); ++i) {
        MVNReordableItemHolder& row = RowAt(i);
        // Runs for rows that were never deleted too, so an override has to cope with a row that is
        // already showing.
        row.OnUndoDelete();
        row.index = static_cast<int>(i);
        m_items[i] = row.item;
    }
    SetHoldersTargetPosition();
    // The restored rows glide back to their places even when the list had settled.
    m_moveingHoldersToPos = true;
    ResizeContainer();
}

}  // namespace Morvane
