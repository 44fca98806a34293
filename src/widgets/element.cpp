/*
 * Runs a widget's life from one initialisation through repeated showing and hiding. Init copies
 * the object's switch into two flags; after that Show and Hide test m_visible, while SetActive
 * tests m_isActive. The two part when m_disableOnHide is off: a hidden widget then stays active.
 */
#include "widgets/element.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "widgets/canvas.h"

namespace Morvane {

namespace {

engine::RectTransform& RectOf(const engine::Component& component) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&component.transform());
    if (rect == nullptr)
        engine::Fatal("the widget on " + component.object().name +
                      " needs an object made with a RectTransform");
    return *rect;
}

}  // namespace

MVNCanvas* MVNElement::parentCanvas() const {
    return m_parentCanvas.get();
}

engine::RectTransform& MVNElement::rectTransform() {
    // Before Init the rectangle is looked up on each call; afterwards only when the cached
    // reference is empty.
    if (!m_initialized || !m_rectTransform) m_rectTransform = RectOf(*this);
    return *m_rectTransform;
}

void MVNElement::Init(MVNCanvas* canvas) {
    // Ends only this base step: an override that calls it still runs its own remaining lines on a
    // second Init.
    if (m_initialized) return;
    m_parentCanvas = canvas;
    m_rectTransform = RectOf(*this);
    m_isActive = object().activeSelf();
    m_visible = m_isActive;
    m_initialized = true;
}

void MVNElement::Init() {
    if (!m_initialized) Init(GetComponentInParent<MVNCanvas>());
}

void MVNElement::Awake() {
    if (m_initializeOnAwake && !m_initialized) Init();
}

void MVNElement::Show() {
    if (m_visible) return;
    // Handlers run before the switch is written, so on a first show they still see an inactive
    // object.
    onShow.Invoke();
    SetActive(true);
    m_visible = true;
}

void MVNElement::Hide() {
    if (!m_visible) return;
    onHide.Invoke();
    m_visible = false;
    if (m_disableOnHide) SetActive(false);
}

void MVNElement::ShowImmediately() {
    SetActive(true);
    m_visible = true;
}

void MVNElement::HideImmediately() {
    SetActive(false);
    m_visible = false;
}

void MVNElement::SetActive(bool active) {
    if (active == m_isActive) return;
    m_isActive = active;
    object().SetActive(active);
}

MVNCanvas& MVNElement::RequireCanvas() {
    MVNCanvas* canvas = m_parentCanvas.get();
    if (canvas == nullptr) engine::Fatal("the widget on " + object().name + " needs an MVNCanvas above it");
    return *canvas;
}

}  // namespace Morvane
