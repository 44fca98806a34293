#pragma once
// Plays a run as a person does, through the pointer alone: it holds a finger on the lower half of the screen
// and drags it the way it wants the craft to turn, lifting it and putting it down again before it reaches an
// edge. It reads where the craft, the aircraft, the pads and the missiles are, and changes nothing.

#include <optional>

#include "engine/base/vector2.h"
#include "engine/base/vector3.h"

namespace velmora {
class Hostage;
class LandingSpot;
class Player;
}  // namespace velmora

namespace velmora::testing {

class Autopilot {
public:
    /// The screen the pointer moves on, in pixels.
    explicit Autopilot(engine::Vector2 screen = {576, 1024}) : _screen(screen) {}

    /// Feeds this frame's pointer; call before each frame of a run. Does nothing while no run is active.
    void Fly();
    /// Lifts the finger, when the run has ended or a screen is to be pressed.
    void Lift();

    /// Where the craft is heading now, in the ground plane; for tests and for looking at its choices.
    engine::Vector3 goal() const { return _goal; }

private:
    engine::Vector3 ChooseGoal(const Player& player) const;
    const Hostage* NearestTaggable(const Player& player) const;
    const LandingSpot* PadFor(const Player& player) const;
    /// A heading that turns away from a missile about to hit, if one is.
    std::optional<engine::Vector3> Dodge(const Player& player) const;
    void Drag(engine::Vector3 forward, engine::Vector3 wanted);

    engine::Vector2 _screen;
    std::optional<engine::Vector2> _finger;  ///< where the pointer is held, while it is
    bool _lifted = true;
    engine::Vector3 _goal;
};

}  // namespace velmora::testing
