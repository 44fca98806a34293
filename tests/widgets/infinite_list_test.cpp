/*
 * Scrolls a list of up to 10,000 items by drag, wheel and jump, and checks that a small fixed set
 * of row holders is reused correctly. Boot builds the list from the shared list fixture and
 * initialises it; each test then hands it items with SetItems. ExpectRowsRight is the central
 * check, run after each movement: it compares holders, items and positions with how far the
 * content has been scrolled.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui_fixture.h"
#include "list_fixture.h"
#include "widgets/infinite_list.h"
#include "widgets/selectable.h"

using namespace engine;
using namespace Morvane;
using velmora::testing::ListTest;
using velmora::testing::Named;
using velmora::testing::Numbered;
using velmora::testing::Rasterise;
using velmora::testing::Row;

namespace {

using RowList = MVNInfiniteList<Row>;

/// Every third item is selected.
struct Choice : Named, ISelectable {
    using Named::Named;
    // Goes by the code of the last digit. '0' is 48, a multiple of 3, so names ending in 0, 3, 6
    // or 9 are selected; "Item 9" and "Item 10" are therefore selected side by side.
    bool selected() const override { return name.back() % 3 == 0; }
};

/// The 600-high view holds 12 rows of 50: the list keeps 16 holders.
class InfiniteList : public ListTest {
protected:
    void Boot(bool withSelection = false) {
        WidgetTest::Boot(
            [&](Scene& scene, RectTransform& rootRect) {
                // Adds the selection to the template row before Init, so that the holders made
                // from it have one too.
                list = &BuildList<RowList>(scene, rootRect, [&](RectTransform& rowRect, Row&, Text&) {
                    if (!withSelection) return;
                    MVNSelectable& selection = rowRect.object().Add<MVNSelectable>();
                    selection.m_selectionImage = rowRect.object().GetComponent<Image>();
                    selection.m_selectionSettings.method = SelectionMethod::Color;
                });
            },
            screen());
        list->Init();
    }
    /// How far the content has been scrolled down from its top, in canvas units.
    float scrolled() const { return list->m_container->anchoredPosition().y; }

    /// Every holder shows the item of its index at that item's row, the indices run on from cellIndex, and
    /// the rows cover the view.
    void ExpectRowsRight(const std::string& when) {
        SCOPED_TRACE(when);
        std::vector<Row*> rows = list->itemHolders();
        ASSERT_EQ(static_cast<int>(rows.size()), list->cellCount());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            Row& row = *rows[i];
            ASSERT_EQ(row.index, list->cellIndex() + static_cast<int>(i));
            ASSERT_EQ(row.shownName(), "Item " + std::to_string(row.index));
            // Exact comparison is sound here: the positions are whole numbers up to 500,000, which
            // a float holds exactly.
            ASSERT_EQ(row.rectTransform().anchoredPosition().y, -kRow * static_cast<float>(row.index));
            ASSERT_TRUE(row.object().activeSelf());
        }
        int firstSeen = static_cast<int>(std::floor(scrolled() / kRow));
        // The 0.01 leaves out a row that only touches the lower edge: scrolled by 100 the view
        // ends at 700, where row 14 begins, and 699.99 / 50 gives 13. The limit to the last item
        // covers lists shorter than the view.
        int lastSeen = std::min(static_cast<int>(std::floor((scrolled() + 600 - 0.01f) / kRow)),
                                static_cast<int>(list->items().size()) - 1);
        EXPECT_LE(rows.front()->index, firstSeen);
        EXPECT_GE(rows.back()->index, lastSeen);
    }

    Ref<RowList> list;
};

}  // namespace

TEST_F(InfiniteList, TenThousandItemsUseTheHoldersOfTheViewAndFourMoreAndScrollRightBothWays) {
    Boot();
    list->SetItems(Numbered(10000));
    EXPECT_EQ(list->cellCount(), 16);
    EXPECT_EQ(list->holderCount(), 16);
    EXPECT_EQ(list->m_container->rect().height, 500000);
    ExpectRowsRight("after SetItems");

    // Dragging the content up by a few rows at a time, then the wheel back down a row at a time.
    for (int drag = 0; drag < 5; ++drag) {
        Press(RowPoint(500));
        // Six moves of 60 take the pointer from 500 to 140, so each drag scrolls 360 less the drag
        // threshold. Five of them make at most 1800, and the check for 1400 below leaves room for
        // the threshold.
        for (int i = 1; i <= 6; ++i) MoveTo(RowPoint(500 - 60.0f * static_cast<float>(i)));
        Release(RowPoint(140));
        ExpectRowsRight("drag " + std::to_string(drag));
    }
    EXPECT_GE(scrolled(), 1400);
    EXPECT_GT(list->cellIndex(), 25);
    for (int step = 0; step < 8; ++step) {
        // The wheel acts on what lies under the pointer, so the pointer is put over the list
        // first.
        Input::FeedMouseMove(RowPoint(300));
        Input::FeedScroll({0, 1});
        Step();
        ExpectRowsRight("wheel " + std::to_string(step));
    }

    // Long jumps both ways.
    for (float position : {0.5f, 0.0f, 0.73f, 0.999f, 1.0f}) {
        // 1 is the top and 0 the bottom. The content can travel 500,000 - 600 units, so 0.5
        // scrolls by 249,700 and puts row 4994 at the top edge.
        list->scrollRect()->verticalNormalizedPosition(position);
        Step();
        ExpectRowsRight("jump to " + std::to_string(position));
    }
    EXPECT_EQ(list->cellIndex(), 0);
    list->scrollRect()->verticalNormalizedPosition(0);  // the bottom
    Step();
    EXPECT_EQ(list->itemHolders().back()->shownName(), "Item 9999");
    EXPECT_EQ(list->holderCount(), 16) << "no holder was made while scrolling";

    list->SetItems(Numbered(5));
    // Five rows fill 250 of the 600 units, so the number of items sets the limit and not the view.
    EXPECT_EQ(list->cellCount(), 5);
    EXPECT_EQ(list->cellIndex(), 0) << "a new set of items starts at its first";
    ExpectRowsRight("after fewer items");
}

TEST_F(InfiniteList, OnAScaledCanvasTheRowsStillCoverTheView) {
    pixels = 2;
    Boot();
    list->SetItems(Numbered(1000));
    // The view is 1200 screen pixels high here. Counting in pixels would give 24 rows and 28
    // holders in place of 12 and 16.
    EXPECT_EQ(list->cellCount(), 16) << "counted in canvas units";
    for (int drag = 0; drag < 3; ++drag) {
        Press(RowPoint(500));
        for (int i = 1; i <= 6; ++i) MoveTo(RowPoint(500 - 60.0f * static_cast<float>(i)));
        Release(RowPoint(140));
        ExpectRowsRight("drag " + std::to_string(drag));
    }
    for (float position : {0.5f, 0.2f, 0.8f}) {
        list->scrollRect()->verticalNormalizedPosition(position);
        Step();
        ExpectRowsRight("jump to " + std::to_string(position));
    }
}

TEST_F(InfiniteList, WithoutMovementTheScrollHandlerLeavesTheRowsAlone) {
    Boot();
    list->SetItems(Numbered(100));
    std::vector<Row*> before = list->itemHolders();
    // The argument claims the middle, but the content still stands at its top. The rows stay as
    // they are, so it is the content's movement that counts.
    list->OnScroll({0, 0.5f});
    EXPECT_EQ(list->itemHolders(), before);
    EXPECT_EQ(list->cellIndex(), 0);
}

TEST_F(InfiniteList, ShowsAndHidesAsEveryWidgetDoes) {
    Boot();
    list->SetItems(Numbered(30));
    int shown = 0, hidden = 0;
    list->onShow.AddListener([&] { ++shown; });
    list->onHide.AddListener([&] { ++hidden; });
    list->Hide();
    EXPECT_FALSE(list->object().activeSelf());
    list->Show();
    EXPECT_TRUE(list->object().activeSelf());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 1);
    ExpectRowsRight("shown again");
}

TEST_F(InfiniteList, RecycledRowsShowTheirItemsSelection) {
    Boot(/*withSelection=*/true);
    list->SetItems(Numbered<Choice>(200));
    // Far enough for holders to be given other items than their first ones, so a selection left
    // over from an earlier item would show up below.
    list->scrollRect()->verticalNormalizedPosition(0.5f);
    Step();
    ExpectRowsRight("scrolled");
    for (Row* row : list->itemHolders()) {
        auto* item = dynamic_cast<Choice*>(row->item.get());
        EXPECT_EQ(row->selectable->isSelected, item->selected()) << row->index;
    }
}

TEST_F(InfiniteList, APictureOfAScrolledList) {
    Boot();
    list->SetItems(Numbered(10000));
    Press(RowPoint(550));
    // Ten moves of 50 and the last one to 25 add up to 525. Scrolled by 515, the view's top edge
    // cuts row 10, which starts at 500, 15 units in.
    for (int i = 1; i <= 10; ++i) MoveTo(RowPoint(550 - 50.0f * static_cast<float>(i)));
    MoveTo(RowPoint(25));
    Release(RowPoint(25));  // 515 down from the top, less the drag threshold: a row is cut by the top edge
    Step();
    ExpectRowsRight("before the picture");
    auto picture = Rasterise(overlay(), 576, 1024);
    // The view clips its rows: nothing drawn above or below it, rows drawn inside.
    EXPECT_EQ(picture->GetPixel(288, static_cast<int>(kViewTop) + 5), Color32(0, 0, 0, 255));
    EXPECT_EQ(picture->GetPixel(288, static_cast<int>(kViewBottom) - 5), Color32(0, 0, 0, 255));
    // x 100 is 12 units inside the view's left edge at 88, and y 512 is halfway up the view.
    EXPECT_NE(picture->GetPixel(100, 512), Color32(0, 0, 0, 255));
    Keep(*picture, "scrolled_list");
}
