/*
 * Tests lists whose rows come from one holder template: a plain MVNList, a menu and a navigation
 * screen. A test builds the list inside a scene callback, wires the row parts there, then calls
 * Init and feeds it items. Clicks go in at points measured down from the list's top, and the
 * results are read from the holders, from the container's height and from listeners. Rows are 50
 * high unless an item brings its own height, so RowPoint(75) falls in the second one.
 */
#include <gtest/gtest.h>

#include "engine/graphics/texture.h"
#include "engine/ui/sprite.h"
#include "list_fixture.h"
#include "widgets/menu.h"
#include "widgets/navigation_screen.h"
#include "widgets/screen.h"

using namespace engine;
using namespace Morvane;
using velmora::testing::ListTest;
using velmora::testing::Named;
using velmora::testing::Numbered;
using velmora::testing::Row;

namespace {

using RowList = MVNList<Row>;

struct Tall : Named, ICustomHeight {
    Tall(std::string name, float h) : Named(std::move(name)), rowHeight(h) {}
    float height() const override { return rowHeight; }
    float rowHeight;
};

struct Styled : Named, IFontSize, ITextColor {
    using Named::Named;
    int fontSize() const override { return 31; }
    Color textColor() const override { return Color::red(); }
};

class Lists : public ListTest {
protected:
    // Hides the base Boot, hence the qualified call. The listener joins after Init and before any
    // SetItems, so setUp records the holders from the first filling on.
    void Boot() {
        WidgetTest::Boot(
            [&](Scene& scene, RectTransform& rootRect) { list = &BuildList<RowList>(scene, rootRect); });
        list->Init();
        list->onItemSetUp.AddListener(std::function<void(Row*)>([this](Row* row) { setUp.push_back(row); }));
    }
    // Negative, since rows are laid out downwards from the container's top edge.
    float centre(int position) const {
        return list->itemHolder(position)->rectTransform().anchoredPosition().y;
    }
    float containerHeight() const { return list->m_container->rect().height; }
    int activeHolders() const {
        int active = 0;
        for (Row* row : list->itemHolders()) active += row->object().activeSelf() ? 1 : 0;
        return active;
    }

    Ref<RowList> list;
    std::vector<Row*> setUp;
};

}  // namespace

TEST_F(Lists, RowsStackDownFromTheTopByTheirOwnHeightsAndItemsStyleTheirTexts) {
    Boot();
    // The centres follow from the running sum of heights 100, 50, 100 and 50: 50, 100 + 25 = 125,
    // 150 + 50 = 200 and 250 + 25 = 275, with 300 in total.
    list->SetItems(Items{std::make_shared<Tall>("a", 100), std::make_shared<Tall>("b", 50),
                         std::make_shared<Tall>("c", 100), std::make_shared<Styled>("d")});
    EXPECT_EQ(centre(0), -50);
    EXPECT_EQ(centre(1), -125);
    EXPECT_EQ(centre(2), -200);
    EXPECT_EQ(centre(3), -275) << "an item without a height of its own keeps the template's";
    EXPECT_EQ(containerHeight(), 300);
    EXPECT_EQ(list->itemHolder(3)->label->fontSize(), 31);
    EXPECT_EQ(list->itemHolder(3)->label->color, Color::red());
    EXPECT_EQ(list->itemHolder(1)->shownName(), "b");
    EXPECT_EQ(setUp.size(), 4u);
    EXPECT_EQ(setUp[2], list->itemHolder(2));
    EXPECT_EQ(list->itemHolder(0)->transform().parent(), static_cast<Transform*>(list->m_container.get()));
    Step();
    EXPECT_FALSE(list->m_itemHolderTemplate->object().activeSelf()) << "the template is not a row";
}

TEST_F(Lists, FewerItemsHideTheSpareHoldersAndMoreReuseThem) {
    Boot();
    list->SetItems(Numbered(8));
    // A copy of the holder pointers, so the later comparison proves that the same holders return
    // in the same order, not merely as many of them.
    std::vector<Row*> first = list->itemHolders();
    list->SetItems(Numbered(5));
    EXPECT_EQ(activeHolders(), 5);
    EXPECT_EQ(list->holderCount(), 8) << "kept for reuse";
    EXPECT_EQ(containerHeight(), 5 * kRow) << "as high as the rows shown";
    list->SetItems(Numbered(8));
    EXPECT_EQ(list->itemHolders(), first);
    EXPECT_EQ(activeHolders(), 8);
    EXPECT_EQ(list->itemHolder(7)->shownName(), "Item 7");
    list->SetItems(Items{});
    EXPECT_EQ(activeHolders(), 0);
    EXPECT_EQ(containerHeight(), 0);
}

TEST_F(Lists, AClickedRowIsReportedAndAListWithoutListenersIgnoresIt) {
    Boot();
    list->SetItems(Numbered(3));
    // Nobody listens yet. This click must pass quietly and must not be delivered later, which the
    // count of one below would reveal.
    Click(RowPoint(75));  // the second row
    std::vector<Row*> clicked;
    list->onHolderClicked.AddListener(std::function<void(Row*)>([&](Row* row) { clicked.push_back(row); }));
    Click(RowPoint(75));
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], list->itemHolder(1));
    EXPECT_EQ(clicked[0]->index, 1);
}

TEST_F(ListTest, AMenuRowRunsOnlyTheEntryItShowsNow) {
    Ref<MVNMenu> menu;
    Boot([&](Scene& scene, RectTransform& rootRect) {
        // The holder's own fields have to be wired on the template here, before Init and the first
        // filling.
        menu = &BuildList<MVNMenu, MVNMenuItemHolder>(
            scene, rootRect, [](RectTransform& rowRect, MVNMenuItemHolder& row, Text& label) {
                row.button = &rowRect.object().Add<Button>();
                row.nameText = &label;
            });
    });
    std::vector<std::string> pressed;
    // The name is captured by value because the listener outlives this call, while pressed is
    // shared by all entries.
    auto entry = [&](const std::string& name) {
        auto item = std::make_shared<MVNMenuItem>();
        item->m_name = name;
        item->onPress().AddListener(std::function<void()>([&pressed, name] { pressed.push_back(name); }));
        return item;
    };
    menu->m_menuItems = {entry("Play")};
    menu->Init();
    EXPECT_EQ(menu->itemHolder(0)->nameText->text(), "Play") << "Init shows the scene's entries";
    // The one row now serves another entry. Had the listener for "Play" stayed attached to its
    // button, the click would have added that name too.
    menu->SetMenuItems({entry("Settings")});
    Click(RowPoint(25));
    EXPECT_EQ(pressed, std::vector<std::string>{"Settings"});
}

TEST_F(ListTest, ANavigationEntryOpensItsScreen) {
    Ref<MVNNavigationScreen> navigation;
    Ref<MVNScreen> shop;
    Boot([&](Scene& scene, RectTransform& rootRect) {
        navigation = &BuildList<MVNNavigationScreen, MVNNavigationHolder>(
            scene, rootRect,
            [](RectTransform&, MVNNavigationHolder& row, Text& label) { row.nameText = &label; });
        shop = Make(scene, "Shop", rootRect).object().Add<MVNScreen>();
    });
    // The screen starts initialised and hidden, so that its visibility after the click can only
    // come from the navigation entry.
    shop->Init();
    shop->HideImmediately();
    auto entry = std::make_shared<MVNNavigationItem>();
    entry->screenName = "Shop";
    entry->screen = shop.get();
    navigation->m_navItems = {entry};
    navigation->Init();
    EXPECT_EQ(navigation->itemHolder(0)->nameText->text(), "Shop");
    int clicks = 0;
    navigation->onHolderClicked.AddListener(
        std::function<void(MVNNavigationHolder*)>([&](auto*) { ++clicks; }));
    Click(RowPoint(25));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(shop->isVisible());
    EXPECT_EQ(root().currentScreen(), shop.get());
}
