#pragma once
// The root of a widget tree. Initialised on demand by the first widget that needs its rectangle, it collects
// every animated widget below it once (inactive ones too; widgets added later are not collected) and steps
// their animations every frame in real time, so that they run while the game is paused. It also holds the
// current screen and the optional back button that returns to the previous one.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Morvane {

class MVNAnimated;
class MVNScreen;

class MVNCanvas : public engine::Component {
public:
    /// Optional: clicking it goes back; shown only while the current screen allows it.
    engine::Ref<engine::Button> m_backButton;

    /// Initialises the canvas first when it is not yet.
    engine::RectTransform& rectTransform();
    MVNScreen* currentScreen() const;
    void currentScreen(MVNScreen* screen);
    bool initialized() const { return m_initialized; }

    virtual void Init();
    /// The current screen's previous screen is shown; nothing without a current screen.
    virtual void OnBackPressed();
    /// Makes `screen` current: links it back to the one it replaces (unless it was reached by going back)
    /// and hides that one. The back button shows when there was a current screen and `screen` allows it.
    void SetCurrentScreen(MVNScreen* screen);

    void Update() override;

private:
    engine::Ref<engine::RectTransform> m_rectTransform;
    bool m_initialized = false;
    std::vector<engine::Ref<MVNAnimated>> m_animatedElements;
    engine::Ref<MVNScreen> m_currentScreen;
};

/// The canvas by another name, for scenes that call their root a manager.
class MVNManager : public MVNCanvas {};

}  // namespace Morvane
