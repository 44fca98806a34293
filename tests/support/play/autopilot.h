#pragma once
// Plays a run as a capable person does, through the pointer alone. It looks at the field a few times a
// second and decides where to fly: the pair of aircraft about to collide first, the pad of what it carries,
// the nearest aircraft it may tag, or away across a missile's path. Between looks its thumb slides the way
// the craft should turn, slows as the craft lines up, and is lifted and put down again before it reaches
// an edge of the screen. It presses the freeze button when the freeze is earned and the sky needs it; the
// speed boost's button never slides into view, so a player, and it, never press that one.
//
// It reads only what the screen shows: where the craft, the free and towed aircraft, the pads and the
// missiles are and which way they point (an edge arrow stands for what is just outside the view), the HUD's
// buttons, and what the chosen character may carry. It changes nothing.

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/flight/aircraft_type.h"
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
    /// How long a person takes between two looks at the field, in game seconds, and how much it varies.
    static constexpr float kReaction = 0.25f;
    static constexpr float kReactionSpread = 0.06f;
    /// From lifting the thumb at an edge to putting it down again.
    static constexpr float kRegrip = 0.12f;

    /// The screen the pointer moves on, in pixels; the seed varies the moments of its looks.
    explicit Autopilot(engine::Vector2 screen = {576, 1024}, std::uint32_t seed = 1)
        : _screen(screen), _random(seed == 0 ? 1 : seed) {}

    /// Feeds this frame's pointer; call before each frame of a run. Does nothing while no run is active.
    void Fly();
    /// Lifts the finger, when the run has ended or a screen is to be pressed.
    void Lift();

    /// Where the craft is heading now, in the ground plane; for tests and for looking at its choices.
    engine::Vector3 goal() const { return _goal; }
    /// Freezes pressed since it was made.
    int freezesUsed() const { return _freezesUsed; }

private:
    /// An aircraft as seen at the last look.
    struct Seen {
        AircraftType type;
        engine::Vector3 at;
        engine::Vector3 velocity;  ///< from how far it moved since the look before
    };
    struct Pad {
        const LandingSpot* spot;
        engine::Vector3 at;
        engine::Vector3 along;  ///< the way in, for a pad that takes aircraft from one side only
        bool oneWay;
    };
    /// Two free aircraft that will touch if nobody steps in.
    struct Threat {
        std::size_t a, b;
        float in;  ///< seconds until they touch
    };

    /// Sees where everything is, then decides.
    void Look(const Player& player);
    /// Where to fly from what the last look saw: away from a missile, to the pair about to collide, to the
    /// pad of what is carried (tagging one more on the way when it is quick), or to the quickest to tag.
    void Decide();
    void SeeAircraft();
    void SeePads();
    std::vector<Threat> Threats() const;
    /// Seconds for the craft to reach `h` where it will be by then, and that point.
    float Reach(const Seen& h, engine::Vector3* meet = nullptr) const;
    bool MayTag(const Seen& h) const;
    /// The pad to fly to with what is carried, or nothing.
    const Pad* PadToLand() const;
    engine::Vector3 Approach(const Pad& pad) const;
    const Seen* BestToTag(const std::vector<Threat>& threats) const;
    bool WantsFreeze(const std::vector<Threat>& threats) const;
    /// A heading across the path of a missile that comes close, if one does.
    std::optional<engine::Vector3> Dodge() const;

    void Steer(const Player& player);
    void PutFingerDown();
    bool PressFreeze();
    float NextLookIn();

    engine::Vector2 _screen;
    std::uint32_t _random;

    // What the last look saw and decided.
    double _nextLook = -1;
    double _lastLook = -1;
    engine::Vector3 _at, _forward;
    float _speed = 60;  ///< the craft's, as seen
    int _capacity = 1;
    std::vector<AircraftType> _carried;
    std::vector<Seen> _free;
    std::vector<Pad> _pads;
    std::unordered_map<const Hostage*, engine::Vector3> _lastSeenAt;
    engine::Vector3 _goal;
    engine::Vector3 _wanted{0, 0, 1};  ///< the heading the thumb is steering towards
    bool _freezeWanted = false;
    int _freezesUsed = 0;

    // The thumb.
    std::optional<engine::Vector2> _finger;  ///< where the pointer is held, while it is
    double _downAgainAt = 0;                 ///< after a lift, not before this game time
    int _tapFrames = 0;                      ///< frames left of a tap on a HUD button
    double _flownAt = -1;                    ///< the game time of the last call of Fly
};

}  // namespace velmora::testing
