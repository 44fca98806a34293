#pragma once
// The rate-us strip of the game-over screen, which slides in from the left. Nothing in the game sets its
// `show`, so it stays hidden.

#include <string>
#include <string_view>

#include "core/engine_types.h"
#include "engine/base/animation_curve.h"
#include "engine/base/color.h"
#include "engine/base/vector2.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

/// GameOverScreen::Panel: a strip as wide as the main canvas, parked just off its left edge.
class GameOverPanel {
public:
    bool show = false;  ///< the strip is to slide in
    engine::Ref<engine::RectTransform> panel;
    float panelSpeed = 15;
    engine::Vector2 visiblePos;          ///< where it comes to rest
    engine::Ref<engine::Image> bgImage;  ///< the image of its first child
    float popAnimTime = 0;
    engine::AnimationCurve popAnimCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    explicit GameOverPanel(engine::RectTransform& panel);
    virtual ~GameOverPanel() = default;

    /// The rectangle that pops; none here.
    virtual engine::RectTransform* buttonRect() const;
    /// Full canvas width, just off the left edge of visiblePos.
    virtual void Reset();
    void SetColor(engine::Color color);
    void SetPos(engine::Vector2 pos);
    void ResetAnimation();
    /// One step of the pop: the button's scale follows the curve, every half second.
    void AnimatePoping();
    /// Resets, then slides to visiblePos; run on the screen.
    engine::Routine Animating();
};

/// GameOverScreen::ButtonPanel: the strip with its button.
class GameOverButtonPanel : public GameOverPanel {
public:
    engine::Ref<engine::RectTransform> button;
    engine::Ref<engine::Image> buttonImage;  ///< the child "img"
    engine::Sprite* offSprite = nullptr;
    engine::Sprite* onSprite = nullptr;                 ///< the image's sprite when made
    engine::Ref<engine::Text> text;                     ///< the first text among its children, or none
    engine::Ref<engine::RectTransform> buttonIconRect;  ///< the child "icon"

    GameOverButtonPanel(engine::RectTransform& panel, engine::Sprite* offSprite);

    engine::RectTransform* buttonRect() const override;  ///< buttonIconRect
    void Reset() override;                               ///< also the button back to scale 1
    void SetText(std::string txt);
    void Flash();  ///< swaps the button image between its two sprites
};

/// GameOverScreen::TextPanel: the strip's text.
class GameOverTextPanel : public GameOverPanel {
public:
    engine::Ref<engine::Text> text;

    GameOverTextPanel(engine::RectTransform& panel, std::string_view textChild);

    void SetText(std::string value);
};

}  // namespace velmora
