#pragma once
// A screen: an animated widget that fills the root canvas and enters and leaves by sliding from a side,
// scaling from nothing or fading. Showing one makes it the canvas's current screen, which hides the screen
// it replaces and remembers it as the one to go back to. Needs an MVNCanvas above it.

#include "engine/base/vector2.h"
#include "widgets/animated.h"

namespace engine {
class CanvasGroup;
}

namespace Morvane {

enum class Side { Top = 0, Bottom = 1, Left = 2, Right = 3 };

class MVNScreen : public MVNAnimated {
public:
    /// Where a Position animation takes the screen when it hides.
    Side m_hideSide = Side::Top;
    /// At Init the visible position is the canvas's origin, and the screen is put there.
    bool m_resetPositionOnLoad = true;
    /// The canvas's back button shows while this screen is current.
    bool m_showBackButton = true;
    /// At the reset the screen takes the canvas's size.
    bool m_stretchToScreenSize = true;
    /// Showing it makes it the canvas's current screen; a plain panel otherwise.
    bool m_isScreen = true;
    /// The screen to go back to.
    engine::Ref<MVNScreen> prevScreen;
    /// Being shown by the back button: keeps its own previous screen. Cleared when it hides.
    bool showedUsingBackButton = false;

    Side hideSide() const { return m_hideSide; }
    void hideSide(Side value) { m_hideSide = value; }
    bool showBackButton() const { return m_showBackButton; }
    virtual bool allowUpdatingElements() const { return true; }

    using MVNAnimated::Init;
    /// Fixes the hidden and visible positions and the visible scale; an Alpha screen gets a group.
    void Init(MVNCanvas* canvas) override;
    void Show() override;
    void Hide() override;
    void OnAnimate(float curveValue) override;
    void OnAnimationStarted() override;

    /// Just off the canvas on the hide side; the current position while a show animation runs.
    engine::Vector2 GetHiddenPos();
    /// The origin; the current position while a hide animation runs.
    engine::Vector2 GetVisiblePos();
    /// Stretched to the canvas (with m_stretchToScreenSize) and put at the origin.
    void ResetPos();
    void SetPrevScreen(MVNScreen* screen) { prevScreen = screen; }
    /// Shows the previous screen as reached by the back button; nothing without one.
    void ShowPreviousScreen();
    /// The animation's steps, v running from 0 to 1 in the current direction.
    void MoveToPosition(float v);
    void SetAlpha(float v);
    void ScaleToSize(float v);

protected:
    engine::CanvasGroup& Group();

    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Vector2 m_hiddenPosition;
    engine::Vector2 m_visiblePosition;
    engine::Vector2 m_visibleScale;
    engine::Vector2 m_hiddenScale;
    bool m_hasCanvasGroup = false;
};

}  // namespace Morvane
