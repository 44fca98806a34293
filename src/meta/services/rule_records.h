#pragma once
// The remote rule records: how often the game prompts. Each arrives from the remote settings as the JSON
// text of the record; keys a record does not have are ignored, and absent ones read as 0 or false.

namespace velmora {

/// Whether a count of runs or launches falls on a prompt's spacing: a whole, non-zero multiple of it. The
/// sign of the spacing does not matter (−1 falls on every count) and a spacing of 0 never prompts.
inline bool FallsOnSpacing(int count, int spacing) {
    return count != 0 && spacing != 0 && static_cast<long long>(count) % spacing == 0;
}

/// Spacing of the notification request and the rate-us dialog after the game-over screen, in runs; the
/// sign does not matter and 0 never prompts.
struct GameOverRM {
    int rateusCount = 0;
    int notifCount = 0;
    bool rateusActive = false;

    template <class V>
    void Fields(V& v) {
        v("rateusCount", rateusCount);
        v("notifCount", notifCount);
        v("rateusActive", rateusActive);
    }
};

/// A rate-us spacing; HardBootUpRM, SoftBootRM and StageCompleteRM are this record.
struct RateUsRM {
    int rateusCount = 0;
    bool rateusActive = false;

    template <class V>
    void Fields(V& v) {
        v("rateusCount", rateusCount);
        v("rateusActive", rateusActive);
    }
};
using HardBootUpRM = RateUsRM;
using SoftBootRM = RateUsRM;
using StageCompleteRM = RateUsRM;

/// Whether the notification request follows the tutorial.
struct AfterTutorailRM {
    bool notification = false;

    template <class V>
    void Fields(V& v) {
        v("notification", notification);
    }
};

/// Filled from the remote settings; nothing reads it.
struct BannerRM {
    template <class V>
    void Fields(V& /*v*/) {}
};

}  // namespace velmora
