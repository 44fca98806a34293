/*
 * Activate stores the callback and the earliest time for a tap; OnClick checks that time, fades
 * the layer out and then runs the callback.
 */
#include "meta/screens/tap_to_action_region.h"

#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace velmora {

void TapToActionRegion::Activate(std::string content, std::function<void()> callback, float inputDelay) {
    Activate("", std::move(content), std::move(callback), inputDelay);
}

void TapToActionRegion::Activate(std::string header, std::string content, std::function<void()> callback,
                                 float inputDelay) {
    headerLabel->text(std::move(header));
    contentLabel->text(std::move(content));
    currentCallback = std::move(callback);
    FadeIn(false);
    // At 12 s with a delay of 0.5, taps before 12.5 s are dropped.
    acceptInputFrom = static_cast<float>(engine::Time::time()) + inputDelay;
}

void TapToActionRegion::OnClick() {
    if (engine::Time::time() < acceptInputFrom) return;
    FadeOut(false);
    // Without a callback the tap just closes the layer.
    if (currentCallback) currentCallback();
}

}  // namespace velmora
