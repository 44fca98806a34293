#pragma once
// The physics layers the game sets or tests by number; which of them collide is scene data.

namespace velmora::Layers {

inline constexpr int kReleasedAircraft = 8;  ///< the solid collider of an aircraft let go of by the craft
inline constexpr int kCrashedAircraft = 9;
inline constexpr int kCraft = 12;           ///< the player's craft's solid collider
inline constexpr int kTaggedAircraft = 13;  ///< the solid collider of an aircraft in the craft's formation
inline constexpr int kEnemyCrash = 14;      ///< touching this crashes a fight enemy

}  // namespace velmora::Layers
