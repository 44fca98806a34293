#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "meta/screens/game_over_screen.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/ui_manager.h"
#include "world/screens/menu_parts.h"
#include "world/ui_kit.h"

namespace velmora::world {

namespace {

using namespace kit;

constexpr float kCardHeight = 600;
constexpr float kCardTop =
    236;  ///< down from the screen's top: under the level bar, itself under the top row
constexpr engine::Vector2 kIconButtonSize{112, kIconButton};
constexpr engine::Vector2 kWideButton{320, kButtonHeight};
constexpr engine::Vector2 kBadgeSize{200, 72};
// The lower edges, from the card's bottom up: Continue, the video reward, and over it the automatic reward
// of a win, whose band the card gives back after a failure.
constexpr float kContinueY = 28;
constexpr float kRewardY = 140;
constexpr float kBadgeY = 250;
constexpr float kBadgeBand = (kBadgeY + kBadgeSize.y) - (kRewardY + kButtonHeight);
constexpr float kCountHeight = 100;
constexpr float kRewardCoin = 44;
constexpr float kRewardCoinInset = 56;  ///< clear of the face's slanted end

/// A caption over a big number, in one column of the card.
engine::Text& Score(engine::Transform& parent, std::string name, std::string caption, float x) {
    engine::RectTransform& column = Rect(parent, name, At(Anchor::kTop, {x, -120}, {210, 150}));
    Label(column, "Caption", std::move(caption), Row(1, -22, 36), {Type::kCaption, Palette::kMuted});
    return Label(column, "Count", "0", Row(1, -44 - kCountHeight / 2, kCountHeight), {Type::kHuge / 2});
}

/// The video reward's button: the component writes the amount into its child "Image/Text", so the face
/// and its label carry those names.
RhombButton& RewardButton(engine::Transform& parent) {
    RhombButton& button = Button(parent, "Reward", At(Anchor::kBottom, {0, kRewardY}, kWideButton), "video",
                                 "+40", Palette::kGo);
    LabelBesideIcon(button);
    engine::Transform& face = *button.transform().Find("Face");
    face.object().name = "Image";
    auto& label = static_cast<engine::RectTransform&>(*face.Find("Label"));
    label.object().name = "Text";
    label.sizeDelta(label.sizeDelta() - engine::Vector2(kRewardCoin + kGap, 0));
    label.anchoredPosition(label.anchoredPosition() - engine::Vector2((kRewardCoin + kGap) / 2, 0));
    // The amount is in coins: the coin closes the line.
    IconImage(face, "Coin", "coin", At(Anchor::kRight, {-kRewardCoinInset, 0}, {kRewardCoin, kRewardCoin}));
    return button;
}

}  // namespace

void BuildGameOverScreen(World& world) {
    engine::RectTransform& rect = Group(*world.menuLayer, "GameOver");
    rect.object().Add<engine::CanvasGroup>();
    auto& over = rect.object().Add<GameOverScreen>();
    Shade(rect);

    engine::RectTransform& card =
        Card(rect, "Card", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -kCardTop}, {-2 * kMargin, kCardHeight}})
            .rectTransform();
    over.titleLabel = Label(card, "Title", "SUCCESS", Row(1, -64, 84, 2 * kMargin), {Type::kTitle});
    over.successClr = Palette::kGo;
    over.failedClr = Palette::kDanger;
    over.rescuedCountLabel = Score(card, "Rescued", "RESCUED", -110);
    over.bestRescuedCountLabel = Score(card, "Best", "BEST", 110);

    // The automatic reward after a win: a badge, not a button, that dims once paid.
    RhombButton& badge = Button(card, "AutoReward", At(Anchor::kBottom, {0, kBadgeY}, kBadgeSize), "coin",
                                "+20", Palette::kPill);
    badge.object().Add<engine::CanvasGroup>().blocksRaycasts = false;
    badge.GetComponent<engine::Image>()->raycastTarget = false;
    badge.animate = false;
    over.autoRewardButton = badge;
    CloseUpWhileHidden(card, badge.object(), kBadgeBand);
    over.rewardButton = RewardButton(card);

    // Continue, the card's last line.
    over.continueButton = Button(card, "Continue", At(Anchor::kBottom, {0, kContinueY}, kWideButton),
                                 "arrow_right", "CONTINUE");
    LabelBesideIcon(*over.continueButton);
    // Continue reads the same after a win and a failure: both lead back to the start menu.
    auto* edge = over.continueButton->GetComponent<engine::Image>();
    auto* face = over.continueButton->transform().GetChild(0).object().GetComponent<engine::Image>();
    over.nextButtonSprite = over.retryButtonSprite = const_cast<engine::Sprite*>(edge->sprite());
    over.nextButtonLocaleSprite = over.retryButtonLocaleSprite = const_cast<engine::Sprite*>(face->sprite());

    // Under the card: the settings, the achievements and sharing the run.
    engine::RectTransform& tools = Rect(rect, "Tools", Row(0, kMargin + kIconButton / 2, kIconButton));
    const float step = kIconButtonSize.x + kGap;
    Button(tools, "GameOverSettings", At(Anchor::kCentre, {-step, 0}, kIconButtonSize), "settings", "",
           Palette::kAction)
        .AddListener(&over, &GameOverScreen::OnSettingsClick);
    over.gameCenterButton = Button(tools, "Achievements", At(Anchor::kCentre, {0, 0}, kIconButtonSize),
                                   "medal", "", Palette::kAction);
    Button(tools, "GameOverShare", At(Anchor::kCentre, {step, 0}, kIconButtonSize), "share", "",
           Palette::kAction)
        .AddListener(&over, &GameOverScreen::OnShareClick);

    over.coinIcon = CounterIcon(world);
    over.coinTemplate = InterfaceCoin(rect);
    over.coinCurve = CoinFlightCurve();
    world.ui->_gameOverScreen = over;
}

}  // namespace velmora::world
