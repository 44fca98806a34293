/*
 * Builds the continue offer over a shade: a card with a title, hearts and two buttons, and a large
 * count in front. ContinueUI sits on the root and is handed the content group, both buttons and
 * the count's text, then returned to the caller. Later siblings draw on top, so the card goes in
 * before what stands on it.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/rhomb_button.h"
#include "world/screens/play_screens.h"
#include "world/ui_kit.h"

namespace velmora::world::screens {

using namespace kit;

namespace {
constexpr float kCardHeight = 600;
constexpr float kInset = 2 * kMargin;
constexpr float kHeart = 72;

// The three lives a continue gives back.
void AddLives(engine::Transform& content) {
    engine::RectTransform& row = Rect(content, "Lives", Row(0.5f, 86, kHeart, kInset));
    for (int i = 0; i < LifeBar::kStartLives; ++i) {
        // Centres the row on x = 0: three hearts get the factors -1, 0 and 1, each times a heart
        // and a gap.
        float x = (static_cast<float>(i) - (LifeBar::kStartLives - 1) * 0.5f) * (kHeart + kGap);
        IconImage(row, "Heart", "heart", At(Anchor::kCentre, {x, 0}, {kHeart, kHeart}), Palette::kDanger);
    }
}
}  // namespace

ContinueUI& BuildContinueOffer(engine::RectTransform& layer) {
    engine::RectTransform& root = Group(layer, "Continue");
    auto& offer = root.object().Add<ContinueUI>();
    Shade(root);
    engine::RectTransform& content = Group(root, "Content");
    offer.parent = content;
    Card(content, "Card", Row(0.5f, 0, kCardHeight, kMargin));
    Label(content, "Title", "CONTINUE?", Row(0.5f, 218, 84, kInset), {Type::kTitle});
    AddLives(content);
    offer.continueBtn = Button(content, "Watch", Row(0.5f, -60, kButtonHeight + 8, kInset), "video",
                               "CONTINUE", Palette::kGo);
    offer.closeBtn = Button(content, "NoThanks", Row(0.5f, -196, kButtonHeight - 16, kInset + 40), "",
                            "NO THANKS", Palette::kQuiet);
    // A child of the root, not of the content, so hiding or moving the content leaves the count
    // alone.
    offer.countDownText = Label(root, "Count", "", Row(0.5f, 0, 240, kInset), {Type::kHuge, Palette::kWhite});
    return offer;
}

}  // namespace velmora::world::screens
