#pragma once
// The fading base of the full screens.

#include <optional>

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

/// Fades its object's group alpha in game time, so fades stand still while the game is paused. It starts
/// invisible, not interactive and letting pointers through; it counts as visible only at alpha exactly 1.
class FadeableCGroup : public engine::Component {
public:
    float defaultFadeInSpeed = 1;             ///< alpha a second when FadeIn gets no speed
    float defaultFadeOutSpeed = 1;            ///< alpha a second when FadeOut gets no speed
    engine::Ref<engine::CanvasGroup> cGroup;  ///< on its object, found when it wakes
    float targetAlpha = 0;
    float currentFadeSpeed = 0;

    /// Stops blocking pointers at once and heads for alpha 0 (at once when `instant`).
    virtual void FadeOut(bool instant, std::optional<float> speed = {});
    /// Blocks pointers at once and heads for alpha 1 (at once when `instant`).
    virtual void FadeIn(bool instant, std::optional<float> speed = {});
    bool IsVisible() const;

    void Awake() override;
    void Update() override;
};

}  // namespace velmora
