/*
 * Fits a root canvas to the screen and works out its scale factor. Refresh takes the screen size
 * from the UI module, asks an enabled scaler for the factor and rewrites the rectangle when
 * something differs. Enabling a canvas registers it with the module and refreshes it at once;
 * disabling removes it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"

namespace engine {

namespace {
constexpr Vector2 kDefaultScreen{576, 1024};
}

RectTransform& Canvas::rectTransform() const {
    auto* rect = transform().As<RectTransform>();
    if (rect == nullptr) Fatal("the canvas " + object().name + " needs an object made with a RectTransform");
    return *rect;
}

bool Canvas::isRootCanvas() const {
    // Starts at the parent; a disabled canvas above does not count.
    for (Transform* at = transform().parent(); at != nullptr; at = at->parent()) {
        if (auto* above = at->object().GetComponent<Canvas>(); above != nullptr && above->enabled())
            return false;
    }
    return true;
}

void Canvas::Refresh() {
    if (!isRootCanvas()) return;
    UIModule* module = UIModule::current();
    Vector2 screen = module != nullptr ? module->screenSize : kDefaultScreen;
    auto* scaler = GetComponent<CanvasScaler>();
    float scale = scaler != nullptr && scaler->enabled() ? scaler->ScaleFor(screen) : 1.0f;
    // The screen size is divided by the scale below, so it must be positive.
    if (scale <= 0) scale = 1;
    RectTransform& rect = rectTransform();
    // Comparing the size as well restores a rectangle that was resized from elsewhere.
    if (scale == _scaleFactor && screen == _screenSeen && rect.sizeDelta() == screen / scale) return;
    _scaleFactor = scale;
    _screenSeen = screen;
    rect.localScale(Vector3(scale, scale, scale));
    rect.anchorMin({0, 0});
    rect.anchorMax({0, 0});
    rect.pivot({0.5f, 0.5f});
    // For a 576x1024 screen at scale 0.72 this is 800 by about 1422 units, centred at (288, 512)
    // pixels.
    rect.sizeDelta(screen / scale);
    rect.anchoredPosition(screen * 0.5f);
}

void Canvas::OnEnable() {
    if (UIModule* module = UIModule::current()) module->_canvases.emplace_back(this);
    Refresh();
}

void Canvas::OnDisable() {
    // Also sweeps out references whose canvas is gone.
    if (UIModule* module = UIModule::current())
        std::erase_if(module->_canvases, [this](const Ref<Canvas>& c) { return c.get() == this || !c; });
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Keeps zero and negative sizes out of the divisions and logarithms.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Mixing in log space makes halfway between a width scale of 2 and a height scale of 0.5 come out at 1.
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    // A 576x1024 screen against 800x600 gives 0.72 by width and about 1.71 by height; a match of
    // 0.5 yields about 1.11.
    return std::exp2(Mathf::LerpUnclamped(byWidth, byHeight, Mathf::Clamp01(matchWidthOrHeight)));
}

void CanvasGroup::alpha(float value) {
    _alpha = Mathf::Clamp01(value);
}

}  // namespace engine
