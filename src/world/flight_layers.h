#pragma once
// The physics layers the flight part adds to the game's, beside those in core/physics_layers.h.

namespace velmora::world::FlightLayers {

inline constexpr int kCraftBullet = 16;  ///< the craft's bullets: they hit only enemies
inline constexpr int kEnemyBullet = 17;  ///< an enemy's bullets: they hit only the craft
inline constexpr int kEnemy = 18;        ///< a fight enemy's body
inline constexpr int kMissile = 19;      ///< a missile: it hits the craft and the aircraft it tows

}  // namespace velmora::world::FlightLayers
