#pragma once
// The game at its busiest, for what measures it: the last stage's boss level, its missiles flying, with the
// sky topped up to 30 aircraft. Lives are topped up too, so that collisions do not end the run being
// measured.
//
//     GameFixture game(1, GameFixture::OffscreenDevice());
//     ASSERT_TRUE(StartTheBusiestBossLevel(game));
//     int calls = MostDrawCalls(game, 60).drawCalls;

#include "engine/graphics/graphics_module.h"
#include "support/play/game_fixture.h"

namespace velmora::testing {

inline constexpr int kBusiestAircraft = 30;

/// Boots on the last stage's boss level and starts it through the screens, as a player does; false when it
/// did not start. The frames on the way are not drawn (they measure nothing), the ones after are again.
bool StartTheBusiestBossLevel(GameFixture& game);
/// Back to 30 aircraft and full lives.
void KeepItBusy();
/// The draw calls and triangles of the frame that took the most calls of `frames` busy frames.
engine::GraphicsModule::Stats MostDrawCalls(GameFixture& game, int frames);

}  // namespace velmora::testing
