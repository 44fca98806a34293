#include <array>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/screens/daily_reward.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/ui_manager.h"
#include "world/screens/menu_parts.h"
#include "world/ui_kit.h"

namespace velmora::world {

namespace {

using namespace kit;

// Top to bottom: the title, the balance, the days, the countdown (only while waiting) and the button, each
// close under the one before. While the countdown is hidden the card closes up over its band, leaving the
// button a margin under the days.
constexpr float kGridTop = -150;  ///< from the card's top
constexpr float kTileHeight = 150;
constexpr float kWideTileHeight = 128;  ///< day 7, across the card
constexpr float kGridHeight = 2 * kTileHeight + kWideTileHeight + 2 * kGap;
constexpr float kTileIcon = 64;
constexpr float kBigGift = 80;  ///< day 7, the week's crown
constexpr float kCaptionHeight = 34;
constexpr engine::Vector2 kCaptionSize{120, kCaptionHeight};
constexpr engine::Vector2 kButtonSize{300, kButtonHeight};
constexpr float kButtonY = kMargin;  ///< from the card's bottom
constexpr float kTimerHeight = 40;
constexpr float kTimerY = kButtonY + kButtonSize.y + kGap / 2 + kTimerHeight / 2;
constexpr float kCardHeight =
    -kGridTop + kGridHeight + kGap + kTimerHeight + kGap / 2 + kButtonSize.y + kButtonY;
constexpr float kTimerBand = kGap + kTimerHeight + kGap / 2 - kMargin;  ///< given back while it is hidden
constexpr engine::Color kTile = Hex(0x2E3B66);
constexpr float kOutline = 6;  ///< the ring around today's tile

/// One day's tile: its backing, and on it the day's toggle, the reward's picture, whose image greys once the
/// day is past; its first child "LocalizedTxt" is the day's caption strip, greyed with it. A gift day's
/// picture has a second child, a sparkle that goes once its character was given and the picture turns into
/// a check. A coin day's check lies where its coin is, and shows in the coin's place once the day is claimed.
struct Day {
    engine::Image* toggle;
    engine::Text* caption;
    engine::SceneObject* outline;
    engine::Image* check;  ///< a coin day's; none on a gift day, whose picture turns into its check
};

/// Rings the tile of the streak's day, the one the popup offers or last paid, in the accent colour, and
/// shows a check in place of the coin of each day before it, which the streak has claimed, as a gift day
/// shows one in place of its gift, greyed as the popup greys the coin.
class DayMarks : public engine::Component {
public:
    engine::Ref<DailyReward> popup;
    std::vector<engine::Ref<engine::SceneObject>> outlines;  ///< one a day, under its tile
    std::vector<engine::Ref<engine::Image>> coins;           ///< one a day; empty on the gift days
    std::vector<engine::Ref<engine::Image>> checks;          ///< the same

    void LateUpdate() override {
        for (std::size_t i = 0; i < outlines.size(); ++i) {
            const int day = static_cast<int>(i) + 1;
            const bool today = popup && day == popup->dayz;
            if (outlines[i] && outlines[i]->activeSelf() != today) outlines[i]->SetActive(today);
            const bool claimed = popup && day < popup->dayz;
            if (!checks[i] || !coins[i]) continue;
            if (checks[i]->object().activeSelf() != claimed) checks[i]->object().SetActive(claimed);
            if (coins[i]->enabled() == claimed) coins[i]->enabled(!claimed);
            checks[i]->color = coins[i]->color;
        }
    }
};

Day MakeDay(engine::Transform& grid, int day, Place place) {
    Place ring = place;
    ring.size += engine::Vector2(2 * kOutline, 2 * kOutline);
    engine::Image& outline = Card(grid, "Today" + std::to_string(day), ring, Palette::kPrimary);
    outline.raycastTarget = false;
    outline.object().SetActive(false);
    engine::Image& tile = Card(grid, "Tile" + std::to_string(day), place, kTile);
    const bool gift = day == 3 || day == 7;
    const float side = day == 7 ? kBigGift : kTileIcon;
    engine::Image& picture = IconImage(tile.rectTransform(), "Day" + std::to_string(day),
                                       gift ? "gift" : "coin", At(Anchor::kCentre, {0, -8}, {side, side}));
    engine::Image& strip = Pill(
        picture.rectTransform(), "LocalizedTxt",
        At(Anchor::kTop, {0, kCaptionHeight + (kTileHeight - kCaptionHeight - side) / 2 - 22}, kCaptionSize),
        Palette::kWhite);
    engine::Text& caption = Label(strip.rectTransform(), "Caption", "DAY " + std::to_string(day), Fill(6),
                                  {Type::kCaption, Palette::kInk});
    engine::Image* check = nullptr;
    if (gift) {
        IconImage(picture.rectTransform(), "Sparkle", "star", At(Anchor::kTopRight, {10, 4}, {26, 26}),
                  Palette::kPrimary);
    } else {
        Label(tile.rectTransform(), "Amount", std::to_string(DailyReward::GetRewardAmount(day)),
              Row(0, 22, 32, 8), {Type::kBody, Palette::kPrimary});
        // Under the caption strip, which the coin's picture carries and which stays.
        check =
            &IconImage(tile.rectTransform(), "Claimed", "check", At(Anchor::kCentre, {0, -8}, {side, side}));
        check->transform().SetSiblingIndex(picture.transform().GetSiblingIndex());
        check->object().SetActive(false);
    }
    return {&picture, &caption, &outline.object(), check};
}

/// Days 1 to 6 in two rows of three, day 7 across the card under them.
std::array<Day, 7> MakeDays(engine::Transform& card) {
    engine::RectTransform& grid =
        Rect(card, "Days", {{0, 1}, {1, 1}, {0.5f, 1}, {0, kGridTop}, {-2 * kMargin, kGridHeight}});
    std::array<Day, 7> days{};
    for (int i = 0; i < 6; ++i) {
        const float column = static_cast<float>(i % 3);
        const float y = -(kTileHeight + kGap) * static_cast<float>(i / 3) - kTileHeight / 2;
        Place place{{column / 3, 1}, {(column + 1) / 3, 1}, {0.5f, 0.5f}, {0, y}, {-kGap, kTileHeight}};
        days[i] = MakeDay(grid, i + 1, place);
    }
    days[6] = MakeDay(grid, 7, Row(0, kWideTileHeight / 2, kWideTileHeight, kGap / 2));
    return days;
}

}  // namespace

void BuildDailyReward(World& world) {
    engine::RectTransform& rect = Group(*world.menuLayer, "DailyReward");
    auto& popup = rect.object().Add<DailyReward>();
    popup.group = rect.object().Add<engine::CanvasGroup>();
    Shade(rect);
    engine::RectTransform& card = Card(rect, "Card", Row(0.5f, -20, kCardHeight, kMargin)).rectTransform();

    popup.dailyRewardText = Label(card, "Title", "DAILY REWARD", Row(1, -56, 64, kMargin), {Type::kTitle});
    engine::RectTransform& balance = Rect(card, "Balance", Row(1, -112, 48));
    popup.coinIcon =
        IconImage(balance, "Icon", "coin", At(Anchor::kCentre, {-64, 0}, {44, 44})).rectTransform();
    popup.coinTextRB = Label(balance, "Amount", "0000", At(Anchor::kCentre, {28, 0}, {140, 48}),
                             {Type::kHeading, Palette::kWhite, engine::TextAnchor::MiddleLeft});

    std::array<Day, 7> days = MakeDays(card);
    engine::Ref<engine::Text>* captions[] = {&popup.day1Text, &popup.day2Text, &popup.day3Text,
                                             &popup.day4Text, &popup.day5Text, &popup.day6Text,
                                             &popup.day7Text};
    for (int i = 0; i < 7; ++i) {
        popup.toggles.emplace_back(days[i].toggle->object());
        *captions[i] = *days[i].caption;
    }
    auto& marks = rect.object().Add<DayMarks>();
    marks.popup = popup;
    for (const Day& day : days) {
        marks.outlines.emplace_back(*day.outline);
        marks.coins.emplace_back(day.check ? day.toggle : nullptr);
        marks.checks.emplace_back(day.check);
    }
    popup.day3Image = *days[2].toggle;
    popup.day7Image = *days[6].toggle;
    popup.day3 = popup.day7 = const_cast<engine::Sprite*>(&Icon("check", kTileIcon));

    // The countdown to the next reward, shown when none is ready.
    engine::RectTransform& timers = Rect(card, "Timers", Row(0, kTimerY, kTimerHeight));
    popup.timers = timers.object();
    CloseUpWhileHidden(card, timers.object(), kTimerBand);
    Label(timers, "Caption", "NEXT REWARD IN", At(Anchor::kCentre, {-70, 0}, {250, 40}),
          {Type::kCaption, Palette::kMuted, engine::TextAnchor::MiddleRight});
    engine::Ref<engine::Text>* clock[] = {&popup.hours, &popup.mins, &popup.secs};
    for (int i = 0; i < 3; ++i) {
        const float x = 90 + 50 * static_cast<float>(i);
        *clock[i] = Label(timers, "Clock" + std::to_string(i), "00", At(Anchor::kCentre, {x, 0}, {44, 40}),
                          {Type::kBody});
        if (i > 0) Label(timers, "Colon", ":", At(Anchor::kCentre, {x - 25, 2}, {12, 40}), {Type::kBody});
    }

    RhombButton& claim =
        Button(card, "Claim", At(Anchor::kBottom, {0, kButtonY}, kButtonSize), "gift", "CLAIM", Palette::kGo);
    claim.AddListener(&popup, &DailyReward::Claim);
    LabelBesideIcon(claim);
    popup.claimButton = claim.object();
    RhombButton& close = Button(card, "Close", At(Anchor::kBottom, {0, kButtonY}, kButtonSize), "close",
                                "CLOSE", Palette::kAction);
    close.AddListener(&popup, &DailyReward::Close);
    LabelBesideIcon(close);
    popup.closeButton = close.object();
    popup.closeText = *close.transform().Find("Face/Label")->object().GetComponent<engine::Text>();

    popup.coinTemplate = InterfaceCoin(rect);
    popup.coinCurve = CoinFlightCurve();
    world.ui->_dailyRewardUI = popup;
}

}  // namespace velmora::world
