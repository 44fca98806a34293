// Plays the stages with the autopilot and the default character, through the real screens, and prints
// how many tries each took and how long they lasted: the measure the stages are tuned by.
//
//     velmora_autoplay [FIRST LAST] [MAX_TRIES] [SEED]
//
// SEED (default 1) varies the game's randomness and the moments the autopilot looks.
// On a fresh data folder it first flies the tutorial, as a newcomer does, then plays stage FIRST until it
// is won or MAX_TRIES runs have failed, then the next, up to LAST (default 1 to 20, 10 tries). Starting
// past stage 1, or going on after a stage that was not won, writes the save's stage index before a boot:
// those lines say so.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/run/mission_controller.h"
#include "support/play/game_fixture.h"
#include "support/play/play_through.h"

namespace {

using velmora::testing::GameFixture;
using velmora::testing::PlayThrough;

/// Longer than any run should last; a run that reaches it counts as a failed try.
constexpr double kLongestRun = 20 * 60;

int Argument(int argc, char** argv, int index, int fallback) {
    return index < argc ? std::atoi(argv[index]) : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const int first = argc >= 3 ? Argument(argc, argv, 1, 1) : 1;
    const int last = argc >= 3 ? Argument(argc, argv, 2, 20) : 20;
    const int maxTries = Argument(argc, argv, argc >= 3 ? 3 : 1, 10);
    if (first < 1 || last < first || maxTries < 1) {
        std::fprintf(stderr, "usage: velmora_autoplay [FIRST LAST] [MAX_TRIES] [SEED]\n");
        return 2;
    }
    const auto seed = static_cast<std::uint32_t>(Argument(argc, argv, argc >= 3 ? 4 : 2, 1));
    GameFixture game(seed);
    PlayThrough person(game, seed);
    bool written = first > 1;
    if (written) {
        person.PastTheTutorial(first - 1);
    } else if (!person.PlayTheTutorial()) {
        std::fprintf(stderr, "the tutorial did not lead to the start menu\n");
        return 1;
    }
    const int stageCount = static_cast<int>(velmora::MissionController::Instance()->stages.size());
    std::printf("stage  tries  won  win min  total min  freezes  wall s\n");
    int wins = 0;
    for (int stage = first; stage <= last && stage <= stageCount; ++stage) {
        if (velmora::MissionController::Instance()->StageIndex() != stage - 1) {
            person.PastTheTutorial(stage - 1);
            written = true;
        }
        const auto wallStart = std::chrono::steady_clock::now();
        int tries = 0, freezes = 0;
        double total = 0;
        PlayThrough::Run run;
        while (tries < maxTries && !run.won) {
            run = person.PlayARun(kLongestRun);
            ++tries;
            total += run.seconds;
            freezes += run.freezes;
            std::fprintf(stderr, "  stage %d try %d: %s after %.1f min, on level %d\n", stage, tries,
                         run.won ? "won" : (run.ended ? "failed" : "still going"), run.seconds / 60,
                         run.level + 1);
        }
        wins += run.won ? 1 : 0;
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf("%5d  %5d  %3s  %7.1f  %9.1f  %7d  %6.0f%s\n", stage, tries, run.won ? "yes" : "no",
                    run.won ? run.seconds / 60 : 0.0, total / 60, freezes, wall,
                    written ? "  (stage index written)" : "");
        std::fflush(stdout);
        written = false;
    }
    for (const std::string& error : game.Errors()) std::fprintf(stderr, "error: %s\n", error.c_str());
    std::printf("won %d of %d stages\n", wins, last - first + 1);
    return wins == last - first + 1 ? 0 : 1;
}
