/*
 * Tests lists whose rows can be dragged to a new place, swiped away and brought back, and a
 * related list with a selected row. A press becomes a hold and, when it lasts long enough, a drag;
 * moving the pointer then swaps rows or gives delete hints, and the release lets rows glide to
 * their places. The order of the holders changes during the drag, while the items behind them
 * follow at the next deletion, so the fixture reads the two separately. Boot has to connect the
 * holders' pointer events to the list, since holds depend on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/time.h"
#include "engine/ui/ui_fixture.h"
#include "list_fixture.h"
#include "widgets/dynamic_list.h"
#include "widgets/reordable_list.h"

using namespace engine;
using namespace Morvane;
using velmora::testing::ListTest;
using velmora::testing::Named;
using velmora::testing::Numbered;
using velmora::testing::Rasterise;

namespace {

/// A reorderable row with a label that writes down the delete hints it is given.
struct Card : MVNReordableItemHolder, IText {
    Ref<Text> label;
    std::vector<bool> hints;
    Text* text() const override { return label.get(); }
    // The base goes first because the label is filled from item, not from the argument. An item
    // that is not Named leaves the label as it was.
    void SetUp(Item shown) override {
        MVNReordableItemHolder::SetUp(shown);
        if (auto* named = dynamic_cast<Named*>(item.get())) label->text(named->name);
    }
    // Keeps the hints in order, so a test can see repeated or missing changes as well as the last
    // state.
    void OnReadyToBeDeleted(bool ready) override { hints.push_back(ready); }
    std::string shownName() const { return label->text(); }
};

using CardList = MVNReordableList<Card>;

/// Rows of 50 in the 600-high view: row i's centre is 25 + 50 i below the view's top edge, x 288.
class Reorder : public ListTest {
protected:
    template <class L = CardList>
    L& Boot(int count, bool allowDeleting = false) {
        // Kept next to the Ref because that one is typed CardList, while the caller gets its own
        // list type back.
        L* made = nullptr;
        WidgetTest::Boot(
            [&](Scene& scene, RectTransform& rootRect) {
                made = &BuildList<L, Card>(scene, rootRect);
                made->m_allowDeleting = allowDeleting;
            },
            screen());
        list = made;
        list->Init();
        // The connection the framework leaves to its users: holder presses start and cancel holds.
        list->onHolderPointerDown.AddListener(list.get(), &MVNReordableListCore::OnItemPointerDown);
        list->onHolderPointerUp.AddListener(list.get(), &MVNReordableListCore::OnItemPointerUp);
        // Connected before the items are set, so a count of zero also shows that filling the list
        // does not raise the event.
        list->onListChanged.AddListener(std::function<void()>([this] { ++listChanges; }));
        list->SetItems(Numbered(count));
        return *made;
    }
    // Looks up whoever stands at that position now. After a swap the same call gives another card,
    // so tests that follow one card take a Ref to it before the drag.
    Card& card(int position) const { return static_cast<Card&>(*list->itemHolders()[position]); }
    // The order as the holders show it, which is ahead of itemNames() between a swap and the next
    // deletion.
    std::vector<std::string> order() const {
        std::vector<std::string> names;
        for (Card* c : list->itemHolders()) names.push_back(c->shownName());
        return names;
    }
    std::vector<std::string> itemNames() const {
        std::vector<std::string> names;
        // The cast is to a reference, so an item without a name throws instead of being skipped.
        for (const Item& item : list->items()) names.push_back(dynamic_cast<Named&>(*item).name);
        return names;
    }
    /// Holds the row under `at` until it is dragged.
    void Grab(Vector2 at) {
        Press(at);
        // Longer than the hold a drag needs; the 0.4 s press in the first test is too short.
        game->Run(0.55);
        ASSERT_TRUE(list->isDraggingItem());
    }
    /// Grabs the row at `from`, moves the pointer by `by` in steps and lets go.
    void DragBy(Vector2 from, Vector2 by) {
        Grab(from);
        // Moves in quarters of the way, as a pointer would: a drag by 40 passes 10, 20 and 30, so
        // the list sees the places in between.
        for (int i = 1; i <= 4; ++i) MoveTo(from + by * (static_cast<float>(i) / 4));
        Release(from + by);
    }
    // Leaves enough time for the glides started by a release to end, so that positions can be
    // compared exactly.
    void Settle() { game->Run(1.5); }

    Ref<CardList> list;
    int listChanges = 0;
};

}  // namespace

TEST_F(Reorder, AShortPressNeverDragsAndAHeldRowFollowsThePointerOnlyVertically) {
    Boot(6);
    Press(RowPoint(75));
    game->Run(0.4);
    Release(RowPoint(75));
    EXPECT_FALSE(list->isDraggingItem());
    EXPECT_FALSE(list->isHoldingItem()) << "the release ended the hold";
    // Together with the 0.4 s before the release this outlasts a hold, so a hold that was still
    // counting would turn into a drag here.
    Step(30);
    EXPECT_FALSE(list->isDraggingItem());

    Grab(RowPoint(75));
    Card& held = card(1);
    EXPECT_EQ(list->draggedHolder(), &held);
    EXPECT_FALSE(list->scrollRect()->enabled()) << "the view stands still under a dragged row";
    EXPECT_EQ(held.transform().GetSiblingIndex(), held.transform().parent()->childCount() - 1)
        << "drawn on top";
    // Pointer y grows upwards, so -20 takes the row down from -75 to -95, while the 120 to the
    // side is dropped.
    MoveTo(RowPoint(75) + Vector2(120, -20));
    EXPECT_EQ(held.rectTransform().anchoredPosition(), Vector2(0, -75 - 20))
        << "no sideways move without deleting";
    Release(RowPoint(75) + Vector2(120, -20));
    EXPECT_FALSE(list->isDraggingItem());
    EXPECT_TRUE(list->scrollRect()->enabled());
    EXPECT_EQ(list->draggedHolder(), nullptr);
    Settle();
    EXPECT_EQ(held.rectTransform().anchoredPosition(), Vector2(0, -75)) << "glided back to its place";
    EXPECT_FALSE(list->isMovingHolders()) << "and the glide ended there";
}

TEST_F(Reorder, ARowSwapsOnceItsCentreIsAQuarterOfTheNeighbourPastItsEdge) {
    struct Case {
        float up;  // the neighbour's near edge lies 25 above the row's centre
        bool swapped;
    };
    // The edge is 25 away and a quarter of the neighbour's 50 is 12.5, so the swap comes at 37.5.
    // A drag by 40 passes it and one by 35 does not.
    for (Case c : {Case{25 + 0.3f * 50, true}, Case{25 + 0.2f * 50, false}}) {
        // Takes the previous scene down before Boot makes the next, so the second case starts from
        // an unchanged order.
        game.reset();
        Boot(6);
        Ref<Card> moved = &card(1), neighbour = &card(0);
        DragBy(RowPoint(75), {0, c.up});
        Settle();
        EXPECT_EQ(moved->index, c.swapped ? 0 : 1) << c.up;
        EXPECT_EQ(neighbour->index, c.swapped ? 1 : 0);
        EXPECT_EQ(card(0).shownName(), c.swapped ? "Item 1" : "Item 0");
        EXPECT_EQ(moved->rectTransform().anchoredPosition().y, c.swapped ? -25 : -75);
        EXPECT_EQ(neighbour->rectTransform().anchoredPosition().y, c.swapped ? -75 : -25);
        EXPECT_EQ(itemNames()[0], "Item 0") << "the items catch up at the next deletion only";
        EXPECT_EQ(listChanges, 0);
    }
}

TEST_F(Reorder, ARowSwipedPastHalfItsWidthShowsTheHintAndIsDeletedOnRelease) {
    Boot(16, /*allowDeleting=*/true);
    Ref<Card> swiped = &card(2);
    Grab(RowPoint(125));
    // Half of the row's width is 200. Moves to 150, 210, 100 and 250 cross that mark three times,
    // and the first one stays below it, so it gives no hint.
    MoveTo(RowPoint(125) + Vector2(150, 0));
    EXPECT_TRUE(swiped->hints.empty());
    MoveTo(RowPoint(125) + Vector2(210, 0));
    MoveTo(RowPoint(125) + Vector2(100, 0));
    MoveTo(RowPoint(125) + Vector2(250, 0));
    EXPECT_EQ(swiped->hints, (std::vector<bool>{true, false, true}));
    Release(RowPoint(125) + Vector2(250, 0));
    EXPECT_FALSE(swiped->object().activeSelf());
    EXPECT_EQ(list->holderCount(), 15);
    EXPECT_EQ(list->m_container->rect().height, 15 * kRow) << "shrunk by the row's height";
    EXPECT_EQ(listChanges, 1);
    EXPECT_EQ(itemNames().size(), 15u);
    // The deletion brings the items in line with the rows: Item 2 is gone and Item 3 has its
    // place.
    EXPECT_EQ(itemNames()[2], "Item 3");
    EXPECT_EQ(card(2).index, 2);
    Settle();
    EXPECT_EQ(card(2).rectTransform().anchoredPosition().y, -125) << "the rows below moved up";

    // A row let go before it is ready stays.
    DragBy(RowPoint(25), {150, 0});
    EXPECT_EQ(list->holderCount(), 15);
}

TEST_F(Reorder, UndoRestoresTheRowsAndTheOrderOfTheLastSetItems) {
    Boot(8, /*allowDeleting=*/true);
    DragBy(RowPoint(125), {250, 0});  // deletes Item 2
    Settle();
    // With Item 2 gone, the fifth row holds Item 5. The swipe goes to the left this time, which
    // deletes as well.
    DragBy(RowPoint(225), {-250, 0});  // now Item 5
    Settle();
    // Brings the centre from 25 to 95 below the top. The first neighbour is passed at 50 + 12.5 =
    // 62.5, the next would need 112.5, so exactly one swap happens.
    DragBy(RowPoint(25), {0, -70});  // Item 0 below Item 1
    Settle();
    ASSERT_EQ(order(),
              (std::vector<std::string>{"Item 1", "Item 0", "Item 3", "Item 4", "Item 6", "Item 7"}));
    ASSERT_EQ(listChanges, 2);

    // One key press takes back both deletions and the swap, not just the latest step.
    Key(KeyCode::Z);
    Settle();
    EXPECT_EQ(order(), (std::vector<std::string>{"Item 0", "Item 1", "Item 2", "Item 3", "Item 4", "Item 5",
                                                 "Item 6", "Item 7"}));
    EXPECT_EQ(itemNames(), order());
    EXPECT_EQ(listChanges, 2) << "undo raises nothing";
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(card(i).object().activeSelf());
        EXPECT_EQ(card(i).index, i);
        EXPECT_EQ(card(i).rectTransform().anchoredPosition(),
                  Vector2(0, -25 - 50.0f * static_cast<float>(i)));
    }
    EXPECT_EQ(list->m_container->rect().height, 8 * kRow);
}

TEST_F(Reorder, AfterFewerItemsNoStaleRowIsDeletedRestoredOrIndexed) {
    Boot(8, /*allowDeleting=*/true);
    DragBy(RowPoint(25), {250, 0});
    Settle();
    // Replaces the items while a deleted row could still be restored. From now on undo must lead
    // back to these five.
    list->SetItems(Numbered(5));
    // The count covers the rows in use only, whereas the plain list goes on counting its spare
    // holders.
    EXPECT_EQ(list->holderCount(), 5);
    Key(KeyCode::Z);
    EXPECT_EQ(order(), (std::vector<std::string>{"Item 0", "Item 1", "Item 2", "Item 3", "Item 4"}));
    int active = 0;
    // Walks the container's children instead of the holders, because holders set aside are no
    // longer listed but still hang there.
    for (Transform* child : list->m_container->children()) active += child->object().activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 5) << "the three holders left over stay hidden";
    // The fourth row, Item 3. Its deletion would go wrong if indices from the earlier eight rows
    // were still in use.
    DragBy(RowPoint(175), {250, 0});
    EXPECT_EQ(itemNames(), (std::vector<std::string>{"Item 0", "Item 1", "Item 2", "Item 4"}));
    EXPECT_EQ(list->m_container->rect().height, 4 * kRow);
    list->SetItems(Numbered(8));
    EXPECT_EQ(list->holderCount(), 8);
    EXPECT_EQ(order().back(), "Item 7") << "the holders set aside serve again";
}

TEST_F(Reorder, ARowDraggedAboveTheTopScrollsTheViewUpFasterTheFurtherOut) {
    Boot(16);
    // Sixteen rows are 800 high in a view of 600, which hides 200. Row 3 therefore shows its
    // centre at 175 - 100 = 75.
    list->scrollRect()->verticalNormalizedPosition(0.5f);  // 100 of the 200 hidden units lie above
    Step();
    Vector2 row3 = RowPoint(175 - 100);
    Grab(row3);
    // Puts the centre on the view's top edge, so 25 of the row's 50 stick out.
    MoveTo(row3 + Vector2(0, 75));  // its top edge half a row above the view's top edge
    float before = list->scrollRect()->verticalNormalizedPosition();
    game->Run(0.4);
    // A normalised position of 1 is the top, so scrolling up counts as positive. Starting from
    // 0.5, a rate of 0.25 adds about 0.1 in 0.4 s and stays clear of the end.
    float rate = (list->scrollRect()->verticalNormalizedPosition() - before) / 0.4f;
    EXPECT_NEAR(rate, 0.25f, 0.02f)
        << "half of m_maxScrollSpeed a row beyond the edge, a quarter at half a row";
    Release(row3 + Vector2(0, 75));
}

TEST_F(Reorder, OnAScaledCanvasTheThresholdsAreTheRowsOwnAsDrawn) {
    // Has to be set before Boot, which passes the screen on. The offsets added to RowPoint in this
    // test are in pixels.
    pixels = 2;  // the row is 800 x 100 pixels on the screen
    Boot(6, /*allowDeleting=*/true);
    Ref<Card> swiped = &card(0);
    Grab(RowPoint(25));
    MoveTo(RowPoint(25) + Vector2(380, 0));
    EXPECT_TRUE(swiped->hints.empty());
    MoveTo(RowPoint(25) + Vector2(420, 0));
    EXPECT_EQ(swiped->hints, std::vector<bool>{true}) << "past half of its 800 pixels";
    // Back below half the width, so the release does not delete the row that the next part relies
    // on.
    MoveTo(RowPoint(25));
    Release(RowPoint(25));
    Settle();

    // The neighbour's near edge lies 25 units (50 pixels) above the row's centre; a quarter of it is 25 more.
    struct Case {
        float up;  // pixels
        bool swapped;
    };
    // The limit is 50 + 25 = 75 pixels. The drag by 70 glides back without a swap, so the second
    // case can go on with the same scene.
    for (Case c : {Case{70, false}, Case{80, true}}) {
        Ref<Card> moved = &card(1);
        DragBy(RowPoint(75), {0, c.up});
        Settle();
        EXPECT_EQ(moved->index, c.swapped ? 0 : 1) << c.up;
    }
}

TEST_F(Reorder, ASelectedRowOfADynamicListEnablesTheRemoveButton) {
    // Records what the selection hook receives, so the test can check that one click selects once.
    struct Dynamic : MVNDynamicList<Card> {
        void OnSelectItem(MVNReordableItemHolder* holder) override { selections.push_back(holder); }
        std::vector<MVNReordableItemHolder*> selections;
    };
    Ref<Button> remove;
    Ref<Dynamic> dynamic;
    WidgetTest::Boot([&](Scene& scene, RectTransform& rootRect) {
        dynamic = &BuildList<Dynamic, Card>(scene, rootRect);
        remove = &Make(scene, "Remove", rootRect).object().Add<Button>();
        dynamic->m_removeButton = remove.get();
    });
    dynamic->Init();
    // Selecting depends on this connection. The release is left unconnected because this list
    // needs no hold.
    dynamic->onHolderPointerDown.AddListener(dynamic.get(), &MVNDynamicListCore::OnItemPointerDown);
    dynamic->SetItems(Numbered(3));
    EXPECT_FALSE(remove->interactable());
    Click(RowPoint(75));
    EXPECT_EQ(dynamic->selectedHolder(), dynamic->itemHolder(1));
    EXPECT_EQ(dynamic->selections, std::vector<MVNReordableItemHolder*>{dynamic->itemHolder(1)});
    EXPECT_TRUE(remove->interactable());
    dynamic->Hide();
    dynamic->Show();
    EXPECT_TRUE(remove->interactable());
}

TEST_F(Reorder, APictureOfARowInMidDrag) {
    Boot(16, /*allowDeleting=*/true);
    Grab(RowPoint(125));
    // Taken in two steps. At 90 down the centre lies at 215, past both limits at 162.5 and 212.5
    // but short of the next at 262.5, so the row has moved from index 2 to 4. The 120 to the side
    // stays below the 200 that would delete it.
    MoveTo(RowPoint(125) + Vector2(60, -50));
    MoveTo(RowPoint(125) + Vector2(120, -90));
    Step(3);  // the rows below have begun to glide up
    auto picture = Rasterise(overlay(), 576, 1024);
    Keep(*picture, "row_mid_drag");
    Vector2 dragged = RowPoint(125) + Vector2(120, -90);
    EXPECT_EQ(list->draggedHolder()->rectTransform().anchoredPosition(), Vector2(120, -125 - 90));
    EXPECT_EQ(list->draggedHolder()->index, 4) << "it has passed two rows, which glide up";
    EXPECT_TRUE(card(3).isMoving());
    Release(dragged);
}
