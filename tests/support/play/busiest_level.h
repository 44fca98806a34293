#pragma once
// The real scene at its busiest: the last stage's boss level, started through the screens as a player does,
// its missiles flying and the sky kept full of aircraft.

namespace velmora::testing {

class GameFixture;

/// The sky holds this many aircraft when kept busy.
inline constexpr int kBusiestAircraft = 30;

/// Saves the last stage's boss level as the current one, boots again and starts it, past its first missiles.
void StartTheBusiestBossLevel(GameFixture& game);
/// Back to the full sky and full lives; call it between frames, outside what is measured.
void KeepItBusy();

}  // namespace velmora::testing
