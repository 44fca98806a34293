/*
 * Moves a canvas group's alpha toward a target a little each frame. FadeIn and FadeOut only set
 * the target, speed and pointer flags, and Update does the fading, so Awake must have found the
 * group before either is called.
 */
#include "meta/screens/fadeable_c_group.h"

#include "engine/base/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_group.h"

namespace velmora {

void FadeableCGroup::Awake() {
    cGroup = GetComponent<engine::CanvasGroup>();
    FadeOut(true);
}

void FadeableCGroup::Update() {
    cGroup->alpha(engine::Mathf::MoveTowards(cGroup->alpha(), targetAlpha,
                                             currentFadeSpeed * engine::Time::deltaTime()));
}

void FadeableCGroup::FadeOut(bool instant, std::optional<float> speed) {
    currentFadeSpeed = speed.value_or(defaultFadeOutSpeed);
    cGroup->blocksRaycasts = false;
    cGroup->interactable = false;
    targetAlpha = 0;
    if (instant) cGroup->alpha(0);
}

void FadeableCGroup::FadeIn(bool instant, std::optional<float> speed) {
    currentFadeSpeed = speed.value_or(defaultFadeInSpeed);
    cGroup->blocksRaycasts = true;
    cGroup->interactable = true;
    targetAlpha = 1;
    if (instant) cGroup->alpha(1);
}

// Exact comparison works because MoveTowards lands on the target itself and does not step past it.
bool FadeableCGroup::IsVisible() const {
    return cGroup->alpha() == 1;
}

}  // namespace velmora
