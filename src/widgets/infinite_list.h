#pragma once
// A list that recycles its holders: it keeps only as many as cover its own rectangle (the visible area) and
// four more rows, all of the template's height, and as the scroll view moves its content it moves the row
// that left one edge to the other edge and sets it up with the item that belongs there. The container is as
// high as all the rows would be, so the scroll view scrolls the whole list.

#include "engine/base/vector2.h"
#include "widgets/list.h"

namespace Morvane {

class MVNInfiniteListCore : public MVNListCore {
public:
    /// The item shown by the first holder.
    int cellIndex() const { return m_cellIndex; }
    /// Holders in use.
    int cellCount() const { return m_cellCount; }

    using MVNListCore::Init;
    using MVNListCore::SetItems;
    /// Also follows the scroll view's movements.
    void Init(MVNCanvas* canvas) override;
    /// The list's pivot at its top edge, then the plain hook.
    void EditorSetUp() override;
    /// Shows the items from the first, with only the holders that cover the view and four more.
    void SetItems(Items itemList) override;
    void CalculateSizes() { CalculateCanvasSize(); }
    /// The scroll view moved (its argument is not used): recycles rows across the edges.
    void OnScroll(engine::Vector2 position);

private:
    /// Shows item `itemIndex` in `holder`, with its selection when the holder has an MVNSelectable.
    void ShowItem(MVNItemHolder& holder, int itemIndex);
    float ListTop();
    float RowHeight();

    int m_cellIndex = 0;
    engine::Vector2 m_prevScrollPos;
    int m_cellCount = 0;
};

template <class T>
class MVNInfiniteList : public MVNList<T, MVNInfiniteListCore> {};

/// An item that carries its own selection; a plain record for scenes.
struct MVNInfiniteListItem : ListItem {
    bool selected = false;
};

}  // namespace Morvane
