/*
 * Shows a long list through a short window of holders. SetItems lays out the first m_cellCount
 * rows and sizes the container for all of them; OnScroll then shifts the window by moving holders
 * between its ends. Throughout, m_itemHolders stays in top-to-bottom order and its front holder
 * shows item m_cellIndex, which the recycling arithmetic relies on.
 */
#include "widgets/infinite_list.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "widgets/selectable.h"

namespace Morvane {

using engine::RectTransform;
using engine::Vector2;

namespace {
constexpr Vector2 kTop{0.5f, 1};
constexpr int kSpareRows = 4;
constexpr float kSizesDelay = 0.1f;
}  // namespace

void MVNInfiniteListCore::Init(MVNCanvas* canvas) {
    // A second pass would add the scroll listener again, and each movement would be handled twice.
    if (m_initialized) return;
    MVNListCore::Init(canvas);
    if (engine::ScrollRect* scroll = m_scroll.get())
        scroll->onValueChanged.AddListener(this, &MVNInfiniteListCore::OnScroll);
    Invoke(&MVNInfiniteListCore::CalculateSizes, kSizesDelay);
}

void MVNInfiniteListCore::EditorSetUp() {
    rectTransform().pivot(kTop);
    MVNListCore::EditorSetUp();
}

void MVNInfiniteListCore::ShowItem(MVNItemHolder& holder, int itemIndex) {
    const Item& item = m_items[static_cast<std::size_t>(itemIndex)];
    holder.index = itemIndex;
    holder.SetUp(item);
    // An item without ISelectable clears the mark, since a recycled holder may still carry the one
    // of its previous row.
    if (MVNSelectable* selection = holder.selectable.get()) {
        auto* selectable = dynamic_cast<ISelectable*>(item.get());
        selection->SetSelectedImmediately(selectable != nullptr && selectable->selected());
    }
}

void MVNInfiniteListCore::SetItems(Items itemList) {
    Template().object().SetActive(false);
    m_items = std::move(itemList);
    CalculateCanvasSize();
    const int count = static_cast<int>(m_items.size());
    const float row = RowHeight();
    // Measured on the visible area, not on the container, so that the holders recycle.
    const float view = rectTransform().rect().height;
    // A view 500 high with rows of 60 gives 8 + 4 = 12 holders, or 5 when there are only 5 items.
    // A row height of 0 can't be divided by, so each item gets a holder.
    m_cellCount = row > 0 ? std::min(static_cast<int>(std::floor(view / row)) + kSpareRows, count) : count;
    m_cellIndex = 0;
    AnchorContainer();
    m_container->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, row * static_cast<float>(count));
    for (int i = 0; i < m_cellCount; ++i) {
        MVNItemHolder& holder = TakeHolder(static_cast<std::size_t>(i));
        // Init comes first because ShowItem uses the list and the selectable it sets.
        holder.Init(this);
        ShowItem(holder, i);
        // Runs only here. Recycling goes through ShowItem alone, so work that depends on the item
        // belongs in SetUp or OnItemSetUp.
        OnItemHolderSetUp(holder, i);
        holder.object().SetActive(true);
        PlaceRow(holder.rectTransform(), kTop, row);
        holder.rectTransform().anchoredPosition({0, -row * static_cast<float>(i)});
        if (static_cast<std::size_t>(i) >= m_itemHolders.size()) m_itemHolders.emplace_back(&holder);
    }
    ParkHoldersFrom(static_cast<std::size_t>(m_cellCount));
    // Taken after AnchorContainer has moved the content, so the next scroll is compared with the
    // new start position.
    m_prevScrollPos = Vector2(m_container->position());
}

float MVNInfiniteListCore::RowHeight() {
    return Template().rectTransform().rect().height;
}

float MVNInfiniteListCore::ListTop() {
    engine::Vector3 corners[4];
    rectTransform().GetWorldCorners(corners);
    return corners[1].y;
}

void MVNInfiniteListCore::OnScroll(Vector2 /*position*/) {
    if (m_itemHolders.empty()) return;
    // The scale is a divisor below, so it must be above zero.
    if (m_canvasScale <= 0) CalculateCanvasSize();
    const Vector2 container(m_container->position());
    const float dy = container.y - m_prevScrollPos.y;
    const float top = ListTop();
    const float view = rectTransform().rect().height;
    const float row = RowHeight();
    const float scale = m_canvasScale;
    const int count = static_cast<int>(m_items.size());
    auto first = [&] { return m_itemHolders.front()->rectTransform().position().y; };
    auto last = [&] { return m_itemHolders.back()->rectTransform().position().y; };

    if (dy > 0) {
        // The content moved up: rows that left the top edge by more than a row go below the last one.
        float above = (first() - top) / scale;
        while (above > row) {
            // At the last item nothing moves and the distance stays the same, which the comparison
            // below uses to leave the loop.
            if (m_cellIndex + m_cellCount < count) {
                ++m_cellIndex;
                MVNItemHolder& moved = *m_itemHolders.front();
                moved.rectTransform().anchoredPosition(
                    m_itemHolders.back()->rectTransform().anchoredPosition() - Vector2(0, row));
                // The index has already advanced: with 12 holders showing items 0 to 11,
                // m_cellIndex becomes 1 and the moved holder gets item 12.
                ShowItem(moved, m_cellCount + m_cellIndex - 1);
                std::rotate(m_itemHolders.begin(), m_itemHolders.begin() + 1, m_itemHolders.end());
            }
            // With rows of 60 and a first row 130 above the edge, one move leaves 70, a second
            // leaves 10, and the loop ends.
            float next = (first() - top) / scale;
            if (next == above) break;
            above = next;
        }
    } else if (dy < 0) {
        // The content moved down: rows that left the bottom edge by more than a row go above the first one.
        float below = view + (last() - top) / scale;
        while (below < -row) {
            if (m_cellIndex > 0) {
                --m_cellIndex;
                MVNItemHolder& moved = *m_itemHolders.back();
                moved.rectTransform().anchoredPosition(
                    m_itemHolders.front()->rectTransform().anchoredPosition() + Vector2(0, row));
                ShowItem(moved, m_cellIndex);
                // Rotating through reverse iterators brings the last holder to the front, matching
                // its new place on screen.
                std::rotate(m_itemHolders.rbegin(), m_itemHolders.rbegin() + 1, m_itemHolders.rend());
            }
            float next = view + (last() - top) / scale;
            if (next == below) break;
            below = next;
        }
    }
    m_prevScrollPos = container;
}

}  // namespace Morvane
