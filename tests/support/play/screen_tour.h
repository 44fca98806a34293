#pragma once
// A walk through every screen of the game, as a new player takes it, by pointer: the tutorial step by step
// and its end card, the start menu, the character carousel, the settings, the share panel, the quit dialog,
// the daily reward, a run with its HUD, the pause screen and its countdown, a boss level won, one lost with
// its continue offer, and both game-over screens. At each screen it calls `shot` with the screen's name
// ("05_start_menu"), which orders the screens as they come.
//
// It boots the real scene on a fresh data folder, in the device language given; dialogs, the video stand-in,
// the share notice and the leaderboard's views are the desktop's cards, drawn and pressed like the rest.
// Where a player would need days or many runs to get somewhere (the daily reward, a boss level, the last life
// lost in a collision), it sets the save or brings the screen as that player's progress would.
//
//     ScreenTour tour({.language = engine::SystemLanguage::German});
//     tour.Walk([&](const std::string& screen) { Check(screen); });

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/application.h"
#include "support/play/autopilot.h"
#include "support/play/game_fixture.h"

namespace velmora::desktop {
class CardDialogs;
class ClipboardShare;
class PlaceholderVideo;
}  // namespace velmora::desktop

namespace velmora::testing {

/// The game's eleven languages by their tags, and the device language that chooses each.
struct TourLanguage {
    std::string_view tag;
    engine::SystemLanguage device;
};
inline constexpr TourLanguage kTourLanguages[] = {
    {"en", engine::SystemLanguage::English},
    {"es", engine::SystemLanguage::Spanish},
    {"fr", engine::SystemLanguage::French},
    {"ru", engine::SystemLanguage::Russian},
    {"zh-Hans", engine::SystemLanguage::ChineseSimplified},
    {"zh-Hant", engine::SystemLanguage::ChineseTraditional},
    {"ko", engine::SystemLanguage::Korean},
    {"ja", engine::SystemLanguage::Japanese},
    {"pt", engine::SystemLanguage::Portuguese},
    {"de", engine::SystemLanguage::German},
    {"it", engine::SystemLanguage::Italian},
};

class ScreenTour {
public:
    struct Options {
        engine::SystemLanguage language = engine::SystemLanguage::English;
        engine::GraphicsDevice* device = nullptr;  ///< to draw the frames
        int theme = -1;                            ///< a ground theme kept all along; below 0 the game's own
    };
    using Shot = std::function<void(const std::string& screen)>;

    explicit ScreenTour(Options options);
    ~ScreenTour();

    GameFixture& game() { return *_game; }
    /// Walks through every screen, calling `shot` at each. Returns the steps that could not be taken (a
    /// button not found, a screen that did not come), empty when the whole walk went as a player's would.
    std::vector<std::string> Walk(const Shot& shot);

private:
    void Tutorial();
    void Menus();
    void RunWithPause();
    void BossWon();
    void BossLost();
    void DailyReward();
    void VideoStandIn();

    /// Takes the picture of `screen`, after keeping the theme.
    void Take(const std::string& screen);
    /// Draws the frames from now on, or stops drawing them. Only the frames pictured, and those that take a
    /// snapshot, are drawn: the walk runs many minutes of play between them.
    void Drawing(bool on);
    /// Clicks the named button; notes the miss.
    void Press(const std::string& name);
    /// Answers the dialog on show with its positive or negative button; notes when none is open.
    void Answer(bool positive);
    /// Expects `what`; notes `step` when it does not hold.
    void Expect(bool what, const std::string& step);
    /// Flies by the autopilot until `done` or `seconds` have passed; true when `done` held.
    bool FlyUntil(const std::function<bool()>& done, double seconds);
    /// Runs frames until `done` or `seconds` have passed, without touching anything.
    bool WaitUntil(const std::function<bool()>& done, double seconds);
    /// From the start menu: Play, then the tap that starts the run, on the save's stage and level.
    void StartARun();
    /// The current stage's boss level is the save's next.
    void GoToTheBossLevel();
    void KeepTheme();

    Options _options;
    desktop::CardDialogs* _dialogs = nullptr;  ///< of the running boot
    desktop::ClipboardShare* _share = nullptr;
    desktop::PlaceholderVideo* _video = nullptr;
    std::unique_ptr<GameFixture> _game;
    Autopilot _pilot;
    Shot _shot;
    std::vector<std::string> _misses;
};

}  // namespace velmora::testing
