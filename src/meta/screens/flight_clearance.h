#pragma once
// Keeps what flies in sight under the HUD.

#include "core/engine_types.h"
#include "engine/base/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class CanvasGroup;
}

namespace velmora {

/// Lets the field show through the HUD panel it sits on: while the craft, an aircraft in play or a missile
/// is under the panel on the screen, the panel fades to see-through, and it comes back once the field
/// beneath is clear. The panel still takes its taps.
class FlightClearance : public engine::Component {
public:
    static constexpr float kSeeThrough = 0.3f;  ///< the panel's alpha over something that flies
    static constexpr float kFadeTime = 0.15f;   ///< seconds of real time from one to the other
    /// How far round a flying thing's centre still counts as under the panel, in units of a 1024-high screen:
    /// about the half-width of a big plane.
    static constexpr float kReach = 40;

    engine::Ref<engine::CanvasGroup> group;  ///< on the panel's object

    /// Whether the craft, an aircraft in play or a missile is under the panel now.
    bool Covering() const;

    void Update() override;

private:
    engine::Rect ScreenRect() const;
};

}  // namespace velmora
