#pragma once
// The result of one run, for the game-over screen.

namespace velmora {

struct GameOverview {
    bool stageCompleted = false;
    int aircraftsRescued = 0;              ///< the save's score at the end of the run
    int previousBestAircraftsRescued = 0;  ///< the save's best after this run; shown as the best
};

}  // namespace velmora
