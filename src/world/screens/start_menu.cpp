#include <algorithm>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game_utility/extension_methods.h"
#include "meta/characters/character.h"
#include "meta/characters/voxel_selector.h"
#include "meta/coins/coin_manager.h"
#include "meta/screens/character_menu.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/start_menu.h"
#include "meta/screens/tap_to_action_region.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/leader_board.h"
#include "world/screens/menu_parts.h"
#include "world/ui_kit.h"

namespace velmora::world {

namespace {

using namespace kit;

constexpr engine::Vector2 kIconButtonSize{112, kIconButton};
constexpr engine::Vector2 kArrowSize{72, 96};
constexpr engine::Vector2 kArrowIcon{44, 56};
constexpr engine::Vector2 kPlaySize{300, 112};
constexpr engine::Vector2 kUnlockSize{232, kButtonHeight};
// From the bottom up: the tools, the action row, the carousel's row over the craft, its "3/20" label, the
// character's tuning with the videos still to watch, this far above the row.
constexpr float kToolsY = kMargin + 40;
constexpr float kActionsY = 178;
constexpr float kStatsAboveRow = 170;
constexpr float kStatsHeight = 124;
constexpr float kVideosLeftHeight = 48;
constexpr float kStatRowHeight = 40;
constexpr float kStatCaptionWidth = 170;
constexpr float kStatBarWidth = 230;

/// Lines up its active children side by side, centred, `gap` apart, whenever their number changes: the
/// action row shows Play alone, or the ways to unlock a character, whichever are offered. On a narrow
/// screen the row shrinks as a whole to keep its margins; a button shown later takes the row's scale as it
/// is then, and keeps it as its rest scale, to which its press animation returns.
class CentredRow : public engine::Component {
public:
    float gap = kGap;

    void LateUpdate() override {
        float width = -gap;
        ForEachShown([&](engine::RectTransform& child) { width += child.sizeDelta().x + gap; });
        auto* row = dynamic_cast<engine::RectTransform*>(&transform());
        const float room = row != nullptr ? row->rect().width - 2 * kMargin : width;
        const float scale = width > room && width > 0 ? room / width : 1;
        const engine::Vector3 rest(scale, scale, 1);
        float x = -width * scale / 2;
        ForEachShown([&](engine::RectTransform& child) {
            const float w = child.sizeDelta().x * scale;
            // Only a new rest scale rescales, so that a press animation keeps the scale it gave.
            auto* button = child.object().GetComponent<RhombButton>();
            if (button != nullptr && !(button->scale == rest)) {
                button->scale = rest;
                child.localScale(rest);
            } else if (button == nullptr && !(child.localScale() == rest)) {
                child.localScale(rest);
            }
            child.anchoredPosition({x + w / 2, 0});
            x += w + gap * scale;
        });
    }

private:
    /// Visits the active children in order; it runs every frame, so it walks them in place.
    template <typename F>
    void ForEachShown(F&& visit) {
        for (int i = 0; i < transform().childCount(); ++i) {
            auto* child = dynamic_cast<engine::RectTransform*>(&transform().GetChild(i));
            if (child != nullptr && child->object().activeSelf()) visit(*child);
        }
    }
};

/// Shows a label's backing only while the label has something to say.
class BackingWhileSet : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> backing;

    void LateUpdate() override { backing->enabled(!label->text().empty()); }
};

/// Dims the price button while the coins do not reach the shown character's price: a press then does
/// nothing, and the player sees why before pressing.
class DimmedOutOfReach : public engine::Component {
public:
    static constexpr float kDimmed = 0.5f;

    engine::Ref<CharacterMenu> menu;
    engine::Ref<engine::CanvasGroup> group;

    void LateUpdate() override {
        bool reach = true;
        for (const Character& character : menu->Characters()) {
            if (character.index == menu->selected) reach = CoinManager::Amount() >= character.coinPrice;
        }
        const float alpha = reach ? 1 : kDimmed;
        if (group->alpha() != alpha) group->alpha(alpha);
    }
};

/// A rhombus button that clicks through the plain button on its object, as the character menu's
/// settings, share, price and gift-day buttons are bound.
engine::Button& PlainButton(RhombButton& rhomb) {
    return rhomb.object().Add<engine::Button>();
}

engine::Slider& StatBar(engine::Transform& parent, std::string name, std::string caption, float y) {
    engine::RectTransform& row = Rect(parent, name, Row(0.5f, y, kStatRowHeight));
    Label(row, "Caption", std::move(caption), At(Anchor::kLeft, {0, 0}, {kStatCaptionWidth, kStatRowHeight}),
          {Type::kCaption, Palette::kWhite, engine::TextAnchor::MiddleRight});
    engine::RectTransform& bar =
        Rect(row, "Bar", At(Anchor::kRight, {0, 0}, {kStatBarWidth, kStatRowHeight * 0.6f}));
    Pill(bar, "Track", Fill(), Palette::kPill);
    engine::Image& fill = Pill(bar, "Fill", Fill(), Palette::kGo);
    auto& slider = bar.object().Add<engine::Slider>();
    slider.fillRect = fill.rectTransform();
    slider.interactable(false);  // it shows the character's tuning; dragging across it moves the carousel
    return slider;
}

/// Steps the carousel one cell, as the arrow keys do.
void Step(VoxelSelector& carousel, int direction) {
    if (carousel.cells.empty()) return;
    int target = direction > 0 ? NextIndex(carousel.cells, carousel.selected)
                               : PreviousIndex(carousel.cells, carousel.selected);
    carousel.SetCurrent(carousel.cells[target].index);
}

void BuildCharacterMenu(World& world, engine::RectTransform& screen, StartMenu& start) {
    engine::RectTransform& rect = Group(screen, "CharacterMenu");
    auto& menu = rect.object().Add<CharacterMenu>();
    start.characterMenu = menu;

    // The top row: settings at the left; the coin counter stands opposite, over every screen. The level
    // bar stands under the row.
    RhombButton& settings =
        Button(rect, "Settings", At(Anchor::kTopLeft, {kMargin, -kMargin}, kIconButtonSize), "settings", "",
               Palette::kAction);
    menu.settingsBtn = PlainButton(settings);
    menu.settingsBtn->onClick.AddListener(&menu, &CharacterMenu::OnSettingsClick);

    // The carousel's row: arrows at its ends step it.
    VoxelSelector* carousel = world.carousel.get();
    const float row = CarouselRow(world);
    const float rowY = row * kReference.y;
    for (int direction : {-1, 1}) {
        engine::Vector2 anchor{direction < 0 ? 0.0f : 1.0f, row};
        Place place{anchor, anchor, anchor, {0, 0}, kArrowSize};
        engine::RectTransform& arrow = Rect(rect, direction < 0 ? "Previous" : "Next", place);
        IconImage(arrow, "Icon", direction < 0 ? "arrow_left" : "arrow_right",
                  At(Anchor::kCentre, {0, 0}, kArrowIcon));
        auto& hit = arrow.object().Add<engine::Image>();
        hit.color = {0, 0, 0, 0};
        arrow.object().Add<RhombButton>().AddListener(
            std::function<void()>([carousel, direction] { Step(*carousel, direction); }));
    }

    // The character's tuning on a backing that reads over any ground, and over it, when the character
    // unlocks by videos, how many are still to watch; a row of its own shrinks it on a narrow screen.
    const float statsWidth = kStatCaptionWidth + kGap + kStatBarWidth;
    const float cardWidth = statsWidth + 2 * kMargin;
    engine::RectTransform& statsRow =
        Rect(rect, "StatsRow", Row(0, rowY + kStatsAboveRow + kStatsHeight / 2, kStatsHeight));
    statsRow.object().Add<CentredRow>();
    engine::RectTransform& card =
        Card(statsRow, "Stats", At(Anchor::kCentre, {0, 0}, {cardWidth, kStatsHeight}), Palette::kPill)
            .rectTransform();
    engine::RectTransform& stats = Rect(card, "Bars", At(Anchor::kCentre, {-kGap / 2, 0}, {statsWidth, 96}));
    menu.speedSlider = StatBar(stats, "Speed", "SPEED", kStatRowHeight / 2 + 4);
    menu.tagSlider = StatBar(stats, "Capacity", "CAPACITY", -kStatRowHeight / 2 - 4);
    engine::Image& backing =
        Pill(card, "VideosLeft",
             At(Anchor::kTop, {0, kVideosLeftHeight + kGap / 2}, {cardWidth, kVideosLeftHeight}));
    menu.adsRemainingLabel = Label(backing.rectTransform(), "Label", "",
                                   {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-4 * kMargin, -8}},
                                   {Type::kCaption, Palette::kPrimary});
    auto& shown = backing.object().Add<BackingWhileSet>();
    shown.label = menu.adsRemainingLabel;
    shown.backing = backing;

    // Play, or the ways to unlock the character in the centre.
    engine::RectTransform& actions = Rect(rect, "Actions", Row(0, kActionsY, kPlaySize.y));
    actions.object().Add<CentredRow>();
    menu.playBTN = Button(actions, "PlayButton", At(Anchor::kCentre, {0, 0}, kPlaySize), "play", "PLAY");
    RhombButton& buy =
        Button(actions, "Buy", At(Anchor::kCentre, {0, 0}, kUnlockSize), "coin", "0", Palette::kAction);
    menu.buyCoinsBTN = PlainButton(buy);
    menu.buyCoinsBTN->onClick.AddListener(&menu, &CharacterMenu::OnClickUnlockByCoins);
    auto& dimmed = buy.object().Add<DimmedOutOfReach>();
    dimmed.menu = menu;
    dimmed.group = buy.object().Add<engine::CanvasGroup>();
    menu.watchVideoBTN =
        Button(actions, "Watch", At(Anchor::kCentre, {0, 0}, kUnlockSize), "video", "WATCH", Palette::kGo);
    RhombButton& gift = Button(actions, "GiftDay", At(Anchor::kCentre, {0, 0}, kUnlockSize), "gift", "DAY 7",
                               Palette::kQuiet);
    gift.animate = false;
    menu.bonusDayBTN = PlainButton(gift);
    menu.bonusDayBTN->interactable(false);
    for (RhombButton* button : {&buy, menu.watchVideoBTN.get(), &gift}) LabelBesideIcon(*button);

    // Bottom: the leaderboard, the achievements and sharing the character.
    engine::RectTransform& tools = Rect(rect, "Tools", Row(0, kToolsY, kIconButtonSize.y - 8));
    tools.object().Add<CentredRow>();
    menu.gameCenterBtn = Button(tools, "Leaderboard", At(Anchor::kCentre, {0, 0}, kIconButtonSize), "trophy",
                                "", Palette::kAction);
    Button(tools, "Achievements", At(Anchor::kCentre, {0, 0}, kIconButtonSize), "medal", "", Palette::kAction)
        .AddListener(&LeaderBoard::ShowAchievements);
    RhombButton& share =
        Button(tools, "Share", At(Anchor::kCentre, {0, 0}, kIconButtonSize), "share", "", Palette::kAction);
    menu.shareBtn = PlainButton(share);
    menu.shareBtn->onClick.AddListener(&menu, &CharacterMenu::OnShareClick);
}

/// After Play: the whole screen waits for the tap that starts the run.
void BuildTapToStart(World& world) {
    engine::RectTransform& rect = Group(*world.menuLayer, "TapToStart");
    rect.object().Add<engine::CanvasGroup>();
    auto& catcher = rect.object().Add<engine::Image>();
    catcher.color = {0, 0, 0, 0};
    auto& region = rect.object().Add<TapToActionRegion>();
    region.headerLabel = Label(rect, "Header", "", Row(0.5f, -200, 60, kMargin), {Type::kTitle});
    region.contentLabel = Label(rect, "Content", "", Row(0.5f, -260, 40, kMargin), {Type::kBody});
    auto& tap = rect.object().Add<RhombButton>();
    tap.animate = false;
    tap.AddListener(&region, &TapToActionRegion::OnClick);
}

}  // namespace

void BuildStartMenu(World& world) {
    engine::RectTransform& rect = Group(*world.menuLayer, "StartMenu");
    rect.object().Add<engine::CanvasGroup>();
    auto& start = rect.object().Add<StartMenu>();
    BuildCharacterMenu(world, rect, start);
    // The controls switch lives in the settings; the menu keeps its label, unshown, for Show to write.
    engine::Text& controls = Label(rect, "ControlsLabel", "", At(Anchor::kCentre, {0, 0}, {10, 10}));
    controls.object().SetActive(false);
    start.controlsButtonLabel = controls;
    BuildTapToStart(world);
    world.ui->_startMenu = start;
}

}  // namespace velmora::world
