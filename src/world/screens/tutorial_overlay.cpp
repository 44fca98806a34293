#include <string>
#include <string_view>

#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/coins/coin_animator.h"
#include "meta/screens/fadeable_c_group.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/tutorial_ui.h"
#include "world/screens/play_screens.h"
#include "world/ui_kit.h"

namespace velmora::world::screens {

using namespace kit;

namespace {

// The caption and the goal lie in the band under the top row and above the field's pads, which start lower
// on every airport, and clear of the level banner further down.
constexpr float kCaptionY = -(kMargin + kIconButton + 20);
constexpr float kGoalY = kCaptionY - 64;
constexpr float kGoalHeight = 64;
constexpr float kScrimHeight = 600;  ///< behind the caption and the goal
constexpr float kArrowsY = 0;
constexpr float kArrow = 88;
constexpr float kCardHeight = 470;
constexpr float kMedal = 132;

/// Shows the steps of a goal joined by " . " ("MOVE . TAG . LAND") with a bullet between them, centred on
/// the line: a full stop on the baseline reads as a typo in a heading.
class StepBullets : public engine::Component {
public:
    static constexpr std::string_view kJoiner = " . ";
    static constexpr std::string_view kBullet = " \u2022 ";

    engine::Ref<engine::Text> label;

    void LateUpdate() override {
        const std::string& shown = label->text();
        if (shown.find(kJoiner) == std::string::npos) return;
        std::string text = shown;
        for (std::size_t at = text.find(kJoiner); at != std::string::npos;
             at = text.find(kJoiner, at + kBullet.size()))
            text.replace(at, kJoiner.size(), kBullet);
        label->text(std::move(text));
    }
};

FadeableCGroup& FadingGroup(engine::RectTransform& parent, std::string name) {
    engine::RectTransform& rect = Group(parent, std::move(name));
    rect.object().Add<engine::CanvasGroup>();
    return rect.object().Add<FadeableCGroup>();
}

void BuildInProgress(TutorialUI& overlay, engine::RectTransform& root) {
    FadeableCGroup& group = FadingGroup(root, "InProgress");
    auto& rect = static_cast<engine::RectTransform&>(group.transform());
    overlay.inProgressGroup = group;
    Scrim(rect, kScrimHeight);
    overlay.tutorialLabel =
        Label(rect, "Caption", "TUTORIAL", Row(1, kCaptionY, 48, kMargin), {Type::kBody, Palette::kPrimary});
    overlay.goalLabel = Label(rect, "Goal", "", Row(1, kGoalY, kGoalHeight, kMargin),
                              {Type::kHeading});  // one line, shrunk to fit
    overlay.goalLabel->object().Add<StepBullets>().label = overlay.goalLabel;

    engine::RectTransform& arrows = Rect(rect, "Arrows", Row(0.5f, kArrowsY, kArrow, kMargin));
    overlay.leftArrow = &IconImage(arrows, "Left", "arrow_left", At(Anchor::kLeft, {0, 0}, {kArrow, kArrow}),
                                   Palette::kPrimary)
                             .object();
    overlay.rightArrow = &IconImage(arrows, "Right", "arrow_right",
                                    At(Anchor::kRight, {0, 0}, {kArrow, kArrow}), Palette::kPrimary)
                              .object();
    auto& animation = arrows.object().Add<engine::Animation>();
    AddArrowClips(animation, {"Left", "Right"});
    overlay.arrowAnimation = animation;
}

// The end card: a tap anywhere on the dimmed screen finishes the tutorial.
void BuildEndCard(TutorialUI& overlay, engine::RectTransform& root) {
    FadeableCGroup& group = FadingGroup(root, "End");
    auto& rect = static_cast<engine::RectTransform&>(group.transform());
    overlay.endGroup = group;
    engine::Image& shade = Shade(rect);
    auto& tap = shade.object().Add<RhombButton>();
    tap.animate = false;
    tap.m_clickEvent.Wire(&overlay, &TutorialUI::OnEndTutorialTap);

    engine::Image& card = Card(rect, "Card", Row(0.5f, 40, kCardHeight, kMargin));
    card.raycastTarget = false;
    engine::Transform& at = card.transform();
    engine::Image& medal =
        Pill(at, "Medal", At(Anchor::kTop, {0, kMedal * 0.5f}, {kMedal * 1.3f, kMedal}), Palette::kGo);
    IconImage(medal.transform(), "Check", "check",
              At(Anchor::kCentre, {0, 0}, {kMedal * 0.6f, kMedal * 0.6f}));
    Label(at, "Title", "WELL DONE!", Row(1, -160, 84, kMargin), {Type::kTitle});
    Label(at, "Caption", "TUTORIAL", Row(1, -226, 40, kMargin), {Type::kBody, Palette::kMuted});
    // The coins the tutorial pays, which fly to the counter meanwhile.
    engine::RectTransform& reward = Rect(at, "Reward", At(Anchor::kTop, {0, -280}, {200, 64}));
    IconImage(reward, "Coin", "coin", At(Anchor::kLeft, {0, 0}, {64, 64}), Palette::kWhite);
    Label(reward, "Amount", "+" + std::to_string(CoinAnimator::kTutorialReward),
          {{0, 0}, {1, 1}, {0, 0.5f}, {64 + kGap, 0}, {-(64 + kGap), 0}},
          {Type::kHeading, Palette::kPrimary, engine::TextAnchor::MiddleLeft});
    Label(at, "Hint", "TAP TO CONTINUE", Row(0, 70, 48, kMargin), {Type::kButton, Palette::kPrimary});
}

}  // namespace

TutorialUI& BuildTutorialOverlay(engine::RectTransform& layer) {
    engine::RectTransform& root = Group(layer, "Tutorial");
    auto& overlay = root.object().Add<TutorialUI>();
    BuildInProgress(overlay, root);
    BuildEndCard(overlay, root);
    return overlay;
}

}  // namespace velmora::world::screens
