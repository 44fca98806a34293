#pragma once
// A full-screen layer that waits for one tap.

#include <functional>
#include <string>

#include "core/engine_types.h"
#include "engine/scene/ref.h"
#include "meta/screens/fadeable_c_group.h"

namespace velmora {

/// Fades in with two labels and runs its callback at the first tap after its input delay, fading out; the
/// start menu's Play arms it to start the run.
class TapToActionRegion : public FadeableCGroup {
public:
    engine::Ref<engine::Text> contentLabel;
    engine::Ref<engine::Text> headerLabel;
    float acceptInputFrom = 0;  ///< game time before which taps are ignored
    std::function<void()> currentCallback;

    void Activate(std::string content, std::function<void()> callback, float inputDelay);  ///< no header
    void Activate(std::string header, std::string content, std::function<void()> callback, float inputDelay);
    void OnClick();  ///< bound to the full-screen tap
};

}  // namespace velmora
