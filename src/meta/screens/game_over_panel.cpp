/*
 * Sizes a strip to the canvas width, parks it one width to the left of its resting place and eases
 * it in from there. The constructors look up the child images and texts once; a child that is not
 * found leaves an empty reference, which the setters and Flash skip. The resting place must be set
 * before Animating runs, because that begins with the virtual Reset, which for a button strip also
 * restores the button's scale.
 */
#include "meta/screens/game_over_panel.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game_utility/interface_utilily.h"

namespace velmora {

namespace {
// The width of the main canvas, which the interface helper caches; without one, the canvas at the top of the
// strip's hierarchy.
float MainCanvasWidth(engine::RectTransform& panel) {
    if (InterfaceUtilily* helper = InterfaceUtilily::main(); helper && helper->mainCanvasRect)
        return helper->mainCanvasRect->rect().width;
    auto* root = dynamic_cast<engine::RectTransform*>(&panel.root());
    // A root that is not a RectTransform has no width to offer, so the panel keeps its own.
    return root ? root->rect().width : panel.rect().width;
}

engine::RectTransform* ChildRect(engine::RectTransform& parent, std::string_view name) {
    return dynamic_cast<engine::RectTransform*>(parent.Find(name));
}
}  // namespace

GameOverPanel::GameOverPanel(engine::RectTransform& panel) : panel(panel) {
    if (panel.childCount() > 0) bgImage = panel.GetChild(0).object().GetComponent<engine::Image>();
    panel.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, MainCanvasWidth(panel));
}

// Null makes AnimatePoping return early for a strip that has no button of its own.
engine::RectTransform* GameOverPanel::buttonRect() const {
    return nullptr;
}

void GameOverPanel::Reset() {
    // Read again on each reset, so a canvas resized since construction is followed. With
    // visiblePos.x at 0 and a width of 750, the strip parks at x = -750.
    float width = MainCanvasWidth(*panel);
    panel->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    panel->anchoredPosition({visiblePos.x - width, visiblePos.y});
}

void GameOverPanel::SetColor(engine::Color color) {
    if (bgImage) bgImage->color = color;
}

void GameOverPanel::SetPos(engine::Vector2 pos) {
    visiblePos = pos;
}

void GameOverPanel::ResetAnimation() {
    popAnimTime = 0;
}

void GameOverPanel::AnimatePoping() {
    engine::RectTransform* button = buttonRect();
    if (!show || button == nullptr) return;
    if (popAnimTime <= 1) {
        float scale = popAnimCurve.Evaluate(popAnimTime);
        button->localScale({scale, scale, scale});
        popAnimTime += 2 * engine::Time::deltaTime();
    } else {
        // This frame only rewinds the time; the button keeps its last scale until the next call
        // evaluates the curve at 0.
        popAnimTime = 0;
    }
}

engine::Routine GameOverPanel::Animating() {
    Reset();
    // Each frame covers a share of the distance left, so the strip slows as it arrives: at speed
    // 15 a 0.02 s frame covers 0.3 of it, and 750 left becomes 525. The distance shrinks ever more
    // slowly, so the loop ends within one unit. The routine uses this object after every wait, so
    // the strip must outlive it.
    while (std::fabs(panel->anchoredPosition().x - visiblePos.x) > 1) {
        panel->anchoredPosition(engine::Vector2::Lerp(panel->anchoredPosition(), visiblePos,
                                                      engine::Time::deltaTime() * panelSpeed));
        co_await engine::NextFrame();
    }
}

GameOverButtonPanel::GameOverButtonPanel(engine::RectTransform& panel, engine::Sprite* offSprite)
    : GameOverPanel(panel), offSprite(offSprite) {
    if (engine::RectTransform* img = ChildRect(panel, "img")) {
        button = img;
        buttonImage = img->object().GetComponent<engine::Image>();
        // Whatever sprite the image has now becomes the "on" one, so the strip must be built
        // before its image is first swapped.
        if (buttonImage) onSprite = const_cast<engine::Sprite*>(buttonImage->sprite());
    }
    text = panel.object().GetComponentInChildren<engine::Text>(true);
    buttonIconRect = ChildRect(panel, "icon");
}

engine::RectTransform* GameOverButtonPanel::buttonRect() const {
    return buttonIconRect.get();
}

void GameOverButtonPanel::Reset() {
    GameOverPanel::Reset();
    if (button) button->localScale({1, 1, 1});
}

void GameOverButtonPanel::SetText(std::string txt) {
    if (text) text->text(std::move(txt));
}

void GameOverButtonPanel::Flash() {
    if (!buttonImage) return;
    // The image itself holds the state; a sprite other than offSprite counts as on.
    buttonImage->sprite(buttonImage->sprite() == offSprite ? onSprite : offSprite);
}

GameOverTextPanel::GameOverTextPanel(engine::RectTransform& panel, std::string_view textChild)
    : GameOverPanel(panel) {
    if (engine::Transform* child = panel.Find(textChild)) text = child->object().GetComponent<engine::Text>();
}

void GameOverTextPanel::SetText(std::string value) {
    if (text) text->text(std::move(value));
}

}  // namespace velmora
