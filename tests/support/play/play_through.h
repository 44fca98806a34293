#pragma once
// A person at the whole game: from the start menu they press Play and tap to start a run, let the autopilot
// fly it (or, careless, keep their hands off it), answer the continue offer, and press the game-over
// screen's Continue to get back to the menu. Everything goes through the screens, as a player's touches.
//
//     GameFixture game;
//     PlayThrough person(game);
//     person.PastTheTutorial();
//     PlayThrough::Run run = person.PlayARun(600);

#include <string>

#include "support/play/autopilot.h"
#include "support/play/game_fixture.h"

namespace velmora::testing {

class PlayThrough {
public:
    struct Run {
        bool ended = false;  ///< within the time given
        bool won = false;
        double seconds = 0;  ///< game time from the tap that started it to its end
        int stage = 0;       ///< the stage index it was played on
        int freezes = 0;     ///< freezes pressed
        int level = 0;       ///< the level it was on last; the stage's number of levels for the boss level
        int offers = 0;      ///< continue offers that came
    };

    /// How the continue offer is answered when a crash takes the last life.
    enum class Offer {
        Decline,  ///< every try is flown on its own three lives
        Watch,    ///< the video is watched to the end, and the run goes on
    };

    explicit PlayThrough(GameFixture& game, std::uint32_t seed = 1) : pilot({576, 1024}, seed), _game(game) {}

    /// On a fresh data folder: flies the tutorial and taps its end card; true when the start menu shows.
    bool PlayTheTutorial(double seconds = 240);
    /// Writes a save that has seen the tutorial and starts on `stageIndex`, and boots on it; for a
    /// development program that jumps to a stage, and for tests that start at the menu.
    void PastTheTutorial(int stageIndex = 0);
    /// From the start menu: Play, the tap, the run flown until it ends (or `seconds` of game time), and
    /// the game-over screen's Continue back to the menu.
    Run PlayARun(double seconds);

    /// From the start menu, after clearing what covers it: Play, then the tap; true when a run started.
    bool StartARun();
    /// Flies the run under way until it ends or `seconds` of game time have passed, answering the
    /// continue offer as `offer` says; it stops as the run ends, before the game-over screen.
    Run FlyTheRun(double seconds, Offer offer = Offer::Decline);
    /// From the end of a run: the game-over screen's Continue, and whatever then covers the menu; true when
    /// the start menu shows.
    bool BackToTheMenu();

    Autopilot pilot;
    /// When set, nobody steers: the craft flies on as it points and tags only what it runs into, and the
    /// aircraft left alone collide.
    bool careless = false;

private:
    /// Presses what a player presses to get rid of whatever covers the start menu; false when nothing did.
    bool ClearTheMenu();
    /// The video of the continue offer, or the offer's close.
    void Answer(Offer offer);

    GameFixture& _game;
};

}  // namespace velmora::testing
