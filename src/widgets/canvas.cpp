#include "widgets/canvas.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "widgets/animated.h"
#include "widgets/screen.h"

namespace Morvane {

engine::RectTransform& MVNCanvas::rectTransform() {
    if (!m_initialized) Init();
    return *m_rectTransform;
}

MVNScreen* MVNCanvas::currentScreen() const {
    return m_currentScreen.get();
}

void MVNCanvas::currentScreen(MVNScreen* screen) {
    m_currentScreen = screen;
}

void MVNCanvas::Init() {
    if (m_initialized) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (rect == nullptr)
        engine::Fatal("the canvas " + object().name + " needs an object made with a RectTransform");
    m_rectTransform = rect;
    m_initialized = true;
    for (MVNAnimated* element : object().GetComponentsInChildren<MVNAnimated>(true))
        m_animatedElements.emplace_back(element);
    if (engine::Button* back = m_backButton.get()) back->onClick.AddListener(this, &MVNCanvas::OnBackPressed);
}

void MVNCanvas::Update() {
    float delta = engine::Time::unscaledDeltaTime();
    for (std::size_t i = 0; i < m_animatedElements.size(); ++i) {
        if (MVNAnimated* element = m_animatedElements[i].get()) element->ProcessAnimation(delta);
    }
}

void MVNCanvas::OnBackPressed() {
    if (MVNScreen* screen = m_currentScreen.get()) screen->ShowPreviousScreen();
}

void MVNCanvas::SetCurrentScreen(MVNScreen* screen) {
    MVNScreen* current = m_currentScreen.get();
    if (engine::Button* back = m_backButton.get())
        back->object().SetActive(current != nullptr && screen->showBackButton());
    if (screen == current) return;
    if (!screen->showedUsingBackButton) screen->prevScreen = current;
    if (current != nullptr) current->Hide();
    m_currentScreen = screen;
}

}  // namespace Morvane
