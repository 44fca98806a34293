#include "support/play/screen_tour.h"

#include <algorithm>
#include <chrono>

#include "core/field/environment_manager.h"
#include "core/run/mission_controller.h"
#include "core/tutorial/tutorial_manager.h"
#include "desktop/services/card.h"
#include "desktop/services/card_dialogs.h"
#include "desktop/services/clipboard_share.h"
#include "desktop/services/local_leaderboard.h"
#include "desktop/services/placeholder_video.h"
#include "engine/base/file.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/texture.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "meta/localisation/local.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/daily_reward.h"
#include "meta/screens/game_over_screen.h"
#include "meta/screens/game_play_ui.h"
#include "meta/screens/pause_ui.h"
#include "meta/screens/settings_ui.h"
#include "meta/screens/share_panel.h"
#include "meta/screens/start_menu.h"
#include "meta/screens/tutorial_ui.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/ad_manager.h"

namespace velmora::testing {

namespace {

/// Across the carousel's row, over the waiting craft, from right to left: the next character.
constexpr engine::Vector2 kSwipeFrom{440, 430}, kSwipeTo{150, 430};
constexpr double kScreenSettles = 1.5;  ///< a screen's entrance, fades and count-ups
constexpr double kLongestLevel = 240;   ///< seconds the autopilot is given for a boss level
constexpr int kBossTries = 3;

bool Shown(const engine::Component* screen) {
    return screen && screen->object().activeInHierarchy();
}

/// Whether the share panel shows a snapshot: one that no shot has filled is transparent throughout.
bool ShowsASnapshot() {
    const engine::Sprite* shown = UIManager::SharePanelUI()->image->sprite();
    return shown && shown->texture &&
           std::ranges::any_of(shown->texture->pixels(), [](engine::Color32 pixel) { return pixel.a != 0; });
}

std::string GoalText() {
    const TutorialUI* ui = UIManager::TutorialUI();
    return ui && ui->goalLabel ? ui->goalLabel->text() : std::string();
}

}  // namespace

ScreenTour::ScreenTour(Options options) : _options(options) {
    desktop::Card::translate = [](std::string_view english) { return Local::Localize(english, false); };
    _game = std::make_unique<GameFixture>(GameFixture::Options{
        .device = options.device,
        .language = options.language,
        .dialogs =
            [this] {
                auto cards = std::make_unique<desktop::CardDialogs>();
                _dialogs = cards.get();
                return cards;
            },
        .forms =
            [this](engine::ServiceSet& set) {
                auto video = std::make_unique<desktop::PlaceholderVideo>();
                auto share =
                    std::make_unique<desktop::ClipboardShare>([](const std::string&) { return true; });
                _video = video.get();
                _share = share.get();
                set.rewardedVideo = std::move(video);
                set.share = std::move(share);
                set.leaderboard = std::make_unique<desktop::LocalLeaderboard>(
                    engine::JoinPath(engine::Loop::dataFolder(), "leaderboard.json"));
            },
    });
}

ScreenTour::~ScreenTour() = default;

std::vector<std::string> ScreenTour::Walk(const Shot& shot) {
    _shot = shot;
    _misses.clear();
    Drawing(false);
    KeepTheme();
    Tutorial();
    Menus();
    RunWithPause();
    BossWon();
    BossLost();
    DailyReward();
    VideoStandIn();
    return _misses;
}

void ScreenTour::Tutorial() {
    game().Run(kScreenSettles);
    Take("01_tutorial_drag");
    game().Click(kCentre);
    // The first goal shows a second after the touch; the first aircraft comes in meanwhile.
    FlyUntil([] { return false; }, 3);
    Take("02_tutorial_tag_land");
    const std::string twoMore = Local::Localize("MOVE & TAG 2 AIRCRAFTS");
    Expect(FlyUntil([&] { return GoalText() == twoMore; }, 120), "the tutorial's second goal");
    FlyUntil([] { return false; }, 2);
    Take("03_tutorial_two_more");
    Expect(FlyUntil([] { return !TutorialManager::InProgress(); }, 180), "the tutorial's end");
    Expect(WaitUntil([] { return UIManager::TutorialUI()->IsEndGroupVisible(); }, 6),
           "the tutorial's end card");
    game().Run(kScreenSettles);
    Take("04_tutorial_end");
    game().Click(kCentre);
    game().Run(kScreenSettles);
}

void ScreenTour::Menus() {
    Expect(UIManager::StartMenu()->IsVisible(), "the start menu after the tutorial");
    Take("05_start_menu");
    game().Drag(kSwipeFrom, kSwipeTo, 0.3);
    game().Run(kScreenSettles);
    Take("06_characters");
    game().Drag(kSwipeTo, kSwipeFrom, 0.3);
    game().Run(kScreenSettles);

    Press("Settings");
    game().Run(kScreenSettles);
    Expect(Shown(UIManager::SettingsUI()), "the settings");
    Take("07_settings");
    Press("close_btn");
    game().Run(kScreenSettles);

    // The share panel shows a snapshot that the press takes at the end of its frame: a drawn one.
    Drawing(true);
    Press("Share");
    Drawing(false);
    game().Run(kScreenSettles);
    Expect(Shown(UIManager::SharePanelUI()), "the share panel");
    if (_options.device) Expect(ShowsASnapshot(), "a snapshot in the share panel");
    Take("08_share");
    // Its share button: the notice of where the picture is, over the panel; the back key closes the notice,
    // then the panel.
    Press(std::string(SharePanel::kShareButton));
    game().Run(0.5);
    Expect(_share && _share->cardOpen(), "the share notice");
    Take("08a_share_notice");
    game().Back();
    game().Run(0.5);
    game().Back();
    game().Run(kScreenSettles);

    // The leaderboard's and the achievements' views, closed by the back key.
    for (const char* view : {"Leaderboard", "Achievements"}) {
        Press(std::string("StartMenu/") + view);
        game().Run(0.5);
        Take(view == std::string("Leaderboard") ? "08b_leaderboard" : "08c_achievements");
        game().Back();
        game().Run(0.5);
    }

    game().Back();
    game().Run(0.5);
    Take("09_dialog_quit");
    Answer(false);
    game().Run(0.5);
}

void ScreenTour::RunWithPause() {
    StartARun();
    FlyUntil([] { return false; }, 6);
    Take("10_hud");
    Press(std::string(GamePlayUI::kPauseButton));
    game().Run(kScreenSettles);
    Expect(Shown(UIManager::PauseUI()), "the pause screen");
    Take("11_pause");
    Press("Resume");
    game().Run(0.4);
    Take("12_pause_countdown");
    game().Run(4);
    // Back to the menu through the pause screen's restart.
    Press(std::string(GamePlayUI::kPauseButton));
    game().Run(kScreenSettles);
    Press("Restart");
    game().Run(kScreenSettles);
}

void ScreenTour::BossWon() {
    MissionController& run = *MissionController::Instance();
    for (int attempt = 0; attempt < kBossTries; ++attempt) {
        const int stage = run.StageIndex();
        GoToTheBossLevel();
        StartARun();
        FlyUntil([] { return false; }, 8);
        if (attempt == 0) Take("13_hud_boss");
        FlyUntil([] { return UIManager::GameOverScreen()->IsVisible() || Shown(UIManager::ContinueUI()); },
                 kLongestLevel);
        // A life lost to the last is answered by declining the offer, as a player out of videos would.
        if (Shown(UIManager::ContinueUI())) {
            Press("Content/NoThanks");
            WaitUntil([] { return UIManager::GameOverScreen()->IsVisible(); }, 4);
        }
        game().Run(3);
        const bool won = run.StageIndex() != stage;
        if (won) Take("14_game_over_won");
        Press("GameOver/Card/Continue");
        game().Run(kScreenSettles);
        // A rate-us request may come after a stage.
        if (_dialogs && _dialogs->open()) {
            Take("15_dialog_rate_us");
            Answer(false);
            game().Run(0.5);
        }
        if (won) return;
    }
    Expect(false, "a boss level won by the autopilot");
}

void ScreenTour::BossLost() {
    GoToTheBossLevel();
    StartARun();
    // Nobody steers. Aircraft that collide on the last life bring the continue offer; when none have
    // within a while, the offer comes as it would at that moment.
    if (!WaitUntil([] { return Shown(UIManager::ContinueUI()); }, 12)) UIManager::ContinueUI()->Show();
    game().Run(0.5);
    Take("16_continue_offer");
    game().services.reachability->value = engine::NetworkReachability::NotReachable;
    Press("Content/Watch");
    game().Run(0.5);
    Take("17_dialog_no_connection");
    Answer(true);
    game().services.reachability->value = engine::NetworkReachability::LocalAreaNetwork;
    game().Run(0.5);
    Press("Content/NoThanks");
    Expect(WaitUntil([] { return UIManager::GameOverScreen()->IsVisible(); }, 4), "the failed run's screen");
    game().Run(3);
    Take("18_game_over_failed");
    Press("GameOver/Card/Continue");
    game().Run(kScreenSettles);
    while (_dialogs && _dialogs->open()) Answer(false);
    // Back on the start menu, in the next theme: the carousel's craft as a player who just lost sees it.
    game().Run(kScreenSettles);
    Take("18a_start_menu_after_a_failed_run");
}

void ScreenTour::DailyReward() {
    // The gift of the third day in a row, as the start menu shows it to a returning player.
    UIManager::DailyRewardUI()->Show(3, true, {});
    game().Run(kScreenSettles);
    Take("19_daily_reward");
    Press("Claim");
    game().Run(kScreenSettles);
    // The next day's, counting down.
    UIManager::DailyRewardUI()->Show(4, false, std::chrono::hours(9));
    game().Run(kScreenSettles);
    Take("20_daily_reward_waiting");
    Press("Close");
    game().Run(kScreenSettles);
}

void ScreenTour::VideoStandIn() {
    // A video asked for from the start menu, as a character's unlock asks: the stand-in counting, then
    // paid, then closed by the back key.
    AdManager::Instance()->PlayVideoWithBackup("tour", true);
    game().Run(1);
    Expect(_video && _video->showing(), "the video stand-in");
    Take("21_video");
    game().Run(desktop::PlaceholderVideo::kLength);
    Take("22_video_rewarded");
    game().Back();
    game().Run(kScreenSettles);
    Expect(_video && !_video->showing(), "the back key closing the video stand-in");
}

void ScreenTour::Take(const std::string& screen) {
    KeepTheme();
    Drawing(true);
    game().Step(2);
    _shot(screen);
    Drawing(false);
}

void ScreenTour::Drawing(bool on) {
    if (auto* graphics = engine::Loop::Find<engine::GraphicsModule>())
        graphics->device(on ? _options.device : nullptr);
}

void ScreenTour::Press(const std::string& name) {
    if (!game().Click(name)) _misses.push_back("no button \"" + name + "\" to press");
}

void ScreenTour::Answer(bool positive) {
    const engine::Dialog* dialog = _dialogs ? _dialogs->open() : nullptr;
    if (!dialog) {
        _misses.push_back("no dialog to answer");
        return;
    }
    const std::string label =
        positive || !dialog->negative ? dialog->positive.label : dialog->negative->label;
    Press(label);
    game().Step();
}

void ScreenTour::Expect(bool what, const std::string& step) {
    if (!what) _misses.push_back(step + " did not come");
}

bool ScreenTour::FlyUntil(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < seconds / Harness::kFrame && !done(); ++frame) {
        _pilot.Fly();
        game().Step();
    }
    _pilot.Lift();
    game().Step();
    return done();
}

bool ScreenTour::WaitUntil(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < seconds / Harness::kFrame && !done(); ++frame) game().Step();
    return done();
}

void ScreenTour::StartARun() {
    Press("StartMenu/PlayButton");
    game().Run(0.5);
    game().Click(kCentre);
    game().Run(0.5);
}

void ScreenTour::GoToTheBossLevel() {
    MissionController& run = *MissionController::Instance();
    run.LevelIndex(static_cast<int>(run.Stage().levels.size()));
}

void ScreenTour::KeepTheme() {
    EnvironmentManager* environment = EnvironmentManager::Instance();
    if (_options.theme < 0 || !environment) return;
    if (_options.theme >= static_cast<int>(environment->groundMats.size())) return;
    if (environment->groundMatIndex == _options.theme) return;
    environment->groundMatIndex = _options.theme;
    environment->ApplyTheme(environment->groundMats[static_cast<std::size_t>(_options.theme)]);
}

}  // namespace velmora::testing
