#pragma once
// The kinds and states of the aircraft of the play field.

#include <cstdint>

namespace velmora {

/// The kind of an aircraft; tasks, landing pads, the aircraft pools, the characters' tagging rules and the
/// pad highlights match on it.
enum class AircraftType : std::int32_t {
    Plane = 0,  ///< the big plane
    Helicopter = 1,
    Jet = 2,  ///< the small plane
    Fighter = 3,
};

/// Only Flying aircraft steer, land and take part in tagging.
enum class AircraftState : std::int32_t {
    Flying = 0,
    Landing = 1,
    Landed = 2,
    Crashed = 3,
};

}  // namespace velmora
