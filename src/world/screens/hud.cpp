/*
 * Builds the HUD shown in flight on one group: the pause button, the rescue count, the lives and
 * two power-up buttons. BuildHud puts GamePlayUI on that group and calls the builders in turn, and
 * each ties its widgets to the component that uses them. Taps on either power-up go through the
 * button's click event to one shared PowerupUI. The pause button and the two pills also pass
 * through SeeThroughOverFlight, while the power-ups have canvas groups of their own.
 */
#include "core/run/score.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/screens/flight_clearance.h"
#include "meta/screens/game_play_ui.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/powerup_ui.h"
#include "meta/screens/rhomb_button.h"
#include "world/screens/play_screens.h"
#include "world/ui_kit.h"

namespace velmora::world::screens {

using namespace kit;
using engine::Vector2;

namespace {

constexpr Vector2 kPauseSize{104, 88};
constexpr float kHeart = 40;
constexpr float kHeartGap = 6;
constexpr float kLivesPad = 18;
constexpr float kScoreIcon = 36;
constexpr float kScoreWidth = 176;
constexpr float kPowerButton = 112;
constexpr float kPowerCaption = 30;
constexpr float kFreezeY = -80;  ///< from the middle of the screen's right edge
// Each power-up group is 112 + 30 = 142 tall and the two stand 160 apart, which leaves 18 between
// them.
constexpr float kBoostY = -240;

// The running rescue count, "0042", on the second row at the left, across from the lives: the aircraft that
// the level bar counts with, and the number.
void AddScore(engine::RectTransform& hud) {
    engine::Image& backing =
        Pill(hud, "Rescues", At(Anchor::kTopLeft, {kMargin, kSecondRowTop}, {kScoreWidth, kSecondRowHeight}));
    IconImage(backing.transform(), "Icon", "aircraft",
              At(Anchor::kLeft, {kLivesPad, 0}, {kScoreIcon, kScoreIcon}));
    // 18 + 36 + 8 = 62 from the left. The stretched label gives up 62 + 18 = 80, so 96 of the
    // pill's 176 are left for the digits.
    const float left = kLivesPad + kScoreIcon + 8;
    engine::Text& count = Label(backing.transform(), "Score", "0000",
                                {{0, 0}, {1, 1}, {0, 0.5f}, {left, 0}, {-(left + kLivesPad), -8}},
                                {Type::kHeading, Palette::kWhite});
    count.object().Add<Score>();
    SeeThroughOverFlight(backing.rectTransform());
}

LifeBar& AddLives(engine::RectTransform& hud) {
    int count = LifeBar::kStartLives;
    // Under the coin counter, on the second row.
    float width = count * kHeart + (count - 1) * kHeartGap + 2 * kLivesPad;
    engine::Image& backing =
        Pill(hud, "Lives", At(Anchor::kTopRight, {-kMargin, kSecondRowTop}, {width, kSecondRowHeight}));
    auto& lives = backing.object().Add<LifeBar>();
    SeeThroughOverFlight(backing.rectTransform());
    for (int i = 0; i < count; ++i) {
        // With three lives the hearts start at 18, 64 and 110. The last ends at 150, one pad short
        // of the pill's 168.
        Place slot = At(Anchor::kLeft, {kLivesPad + i * (kHeart + kHeartGap), 0}, {kHeart, kHeart});
        // Shares the slot with the full heart and goes in first, so it is covered until that one
        // is hidden. Only the full hearts enter the list, from left to right.
        IconImage(backing.transform(), "Empty", "heart_empty", slot, Palette::kQuiet);
        lives.hearts.emplace_back(
            &IconImage(backing.transform(), "Heart", "heart", slot, Palette::kDanger).object());
    }
    return lives;
}

// A power-up button sliding in from the right edge: the group is the part that slides, as wide as the
// button and its margin, so that it is out of sight one width to the right.
engine::CanvasGroup& PowerGroup(engine::RectTransform& hud, std::string name, float y) {
    Vector2 size{kPowerButton + kMargin, kPowerButton + kPowerCaption};
    auto& group =
        Rect(hud, std::move(name), At(Anchor::kRight, {0, y}, size)).object().Add<engine::CanvasGroup>();
    return group;
}

RhombButton& PowerButton(engine::CanvasGroup& group, std::string_view icon, std::string caption,
                         engine::Color face) {
    auto& rect = static_cast<engine::RectTransform&>(group.transform());
    // Stands at the group's left, so the spare kMargin of width keeps it off the screen's edge.
    RhombButton& button =
        Button(rect, "Button", At(Anchor::kTopLeft, {0, 0}, {kPowerButton, kPowerButton}), icon, "", face);
    Label(rect, "Caption", std::move(caption), At(Anchor::kBottomLeft, {0, 0}, {kPowerButton, kPowerCaption}),
          {Type::kCaption});
    return button;
}

void AddPowerups(engine::RectTransform& hud) {
    auto& powerups = Group(hud, "Powerups").object().Add<PowerupUI>();

    engine::CanvasGroup& freeze = PowerGroup(hud, "Freeze", kFreezeY);
    RhombButton& freezeButton = PowerButton(freeze, "snowflake", "FREEZE", Palette::kQuiet);
    // The charge fills the face from below in the freeze's colour, under the icon.
    engine::Transform& face = *freezeButton.transform().Find("Face");
    auto& fill = Rect(face, "Charge", Fill()).object().Add<engine::Image>();
    // A new child lands last and would cover the icon; index 0 draws the charge behind it.
    fill.transform().SetSiblingIndex(0);
    // With the face's own sprite, the charge keeps the face's outline however far it is filled.
    fill.sprite(face.object().GetComponent<engine::Image>()->sprite());
    fill.type(engine::Image::Type::Filled);
    fill.fillMethod(engine::Image::FillMethod::Vertical);
    fill.color = Palette::kIce;
    fill.raycastTarget = false;
    freezeButton.m_clickEvent.Wire(&powerups, &PowerupUI::Freeze_Tap);
    powerups.freezeGroup = freeze;
    powerups.freezeFillImage = fill;

    engine::CanvasGroup& boost = PowerGroup(hud, "SpeedBoost", kBoostY);
    RhombButton& boostButton = PowerButton(boost, "bolt", "SPEED", Palette::kPrimary);
    boostButton.m_clickEvent.Wire(&powerups, &PowerupUI::SpeedBoost_Tap);
    engine::Text& uses = Label(boostButton.transform(), "Uses", "", At(Anchor::kTopRight, {4, 4}, {40, 40}),
                               {Type::kCaption, Palette::kWhite});
    powerups.speedBoostGroup = boost;
    powerups.speedBoostCountLabel = uses;
}

}  // namespace

void SeeThroughOverFlight(engine::RectTransform& panel) {
    auto& clearance = panel.object().Add<FlightClearance>();
    // A panel that already has a canvas group keeps it, and FlightClearance works on that one; a
    // group is added only where none is found.
    engine::CanvasGroup* group = panel.object().GetComponent<engine::CanvasGroup>();
    clearance.group = group ? group : &panel.object().Add<engine::CanvasGroup>();
}

Hud BuildHud(engine::RectTransform& layer) {
    engine::RectTransform& hud = Group(layer, "HUD");
    auto& root = hud.object().Add<GamePlayUI>();
    // The name is GamePlayUI's own constant, so the two cannot drift apart. data() drops the
    // length, so the constant has to end in a null.
    RhombButton& pause =
        Button(hud, GamePlayUI::kPauseButton.data(), At(Anchor::kTopLeft, {kMargin, -kMargin}, kPauseSize),
               "pause", "", Palette::kAction);
    SeeThroughOverFlight(static_cast<engine::RectTransform&>(pause.transform()));
    AddScore(hud);
    LifeBar& lives = AddLives(hud);
    AddPowerups(hud);
    return {root, lives};
}

}  // namespace velmora::world::screens
