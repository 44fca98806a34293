/*
 * Ties the game's managers and screens together and carries the game between menu, tutorial, run
 * and pause. Awake finds the managers and publishes them for the static getters, then brings in
 * the save; Start sets up the screens and opens either the menu or the tutorial. After that,
 * StartGame, Retry and the pause calls are driven by events and the back key. Pausing by the
 * player and by the system share one clock, so changes of the time scale go through TimeScale,
 * which holds them back while the application is away.
 */
#include "core/game_manager.h"

#include <algorithm>

#include "core/effects/audio_manager.h"
#include "core/effects/effect_manager.h"
#include "core/field/camera_controller.h"
#include "core/field/environment_manager.h"
#include "core/flight/player.h"
#include "core/run/mission_controller.h"
#include "core/run/powerup_manager.h"
#include "core/save/save_manager.h"
#include "core/tutorial/tutorial_manager.h"
#include "engine/base/log.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/services/haptics.h"
#include "engine/services/service.h"
#include "meta/characters/character_manager.h"
#include "meta/characters/voxel_selector.h"
#include "meta/coins/coin_manager.h"
#include "meta/localisation/local.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/daily_reward.h"
#include "meta/screens/game_over_screen.h"
#include "meta/screens/game_play_ui.h"
#include "meta/screens/infinity_hand.h"
#include "meta/screens/level_progress_ui.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/pause_ui.h"
#include "meta/screens/settings_ui.h"
#include "meta/screens/share_panel.h"
#include "meta/screens/start_menu.h"
#include "meta/screens/tutorial_ui.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/ad_http_service.h"
#include "meta/services/ad_manager.h"
#include "meta/services/game_settings.h"
#include "meta/services/local_notification.h"

namespace velmora {

namespace {

// The managers published when GameManager wakes.
struct Published {
    GameManager* instance = nullptr;
    EffectManager* effects = nullptr;
    PowerupManager* powerups = nullptr;
    CoinManager* coins = nullptr;
    CameraController* camController = nullptr;
    TutorialManager* tutorial = nullptr;
    velmora::Player* player = nullptr;
    EnvironmentManager* environment = nullptr;
    CharacterManager* characters = nullptr;
    VoxelSelector* characterSelector = nullptr;
    velmora::LocalNotification* localNotification = nullptr;
    AdHTTPService* httpService = nullptr;
};

// Plain pointers that own nothing. They are null before Awake and again after shutdown, and an
// entry also stays null when its manager is not found, which is why the code below tests each
// getter's result before using it.
Published published;

// Lengths of the plain vibration, in milliseconds, as the phone build has always sent them: the heavy pulse
// is shorter than the medium one.
constexpr int kVibrateHeavy = 15;
constexpr int kVibrateMedium = 20;
constexpr int kVibrateOther = 10;

// A screen that does not exist counts as closed, so callers can pass the UIManager result straight
// in.
bool Active(const engine::Component* screen) {
    return screen && screen->object().activeSelf();
}

// Refills the lives and the video retries together. It runs at launch and on the way back to the
// menu in Retry, not in StartGame, so the lives display is already full while the menu shows.
void ResetLives() {
    if (!UIManager::Instance()) return;
    if (LifeBar* lives = UIManager::Instance()->LifeBar()) {
        lives->lives(LifeBar::kStartLives);
        lives->videoRetryLeft = LifeBar::kStartVideoRetries;
    }
}

}  // namespace

GameManager* GameManager::Instance() {
    return published.instance;
}
EffectManager* GameManager::Effects() {
    return published.effects;
}
PowerupManager* GameManager::Powerups() {
    return published.powerups;
}
CoinManager* GameManager::Coins() {
    return published.coins;
}
CameraController* GameManager::CamController() {
    return published.camController;
}
TutorialManager* GameManager::Tutorial() {
    return published.tutorial;
}
velmora::Player* GameManager::Player() {
    return published.player;
}
EnvironmentManager* GameManager::Environment() {
    return published.environment;
}
CharacterManager* GameManager::Characters() {
    return published.characters;
}
VoxelSelector* GameManager::CharacterSelector() {
    return published.characterSelector;
}
velmora::LocalNotification* GameManager::LocalNotification() {
    return published.localNotification;
}
AdHTTPService* GameManager::HttpService() {
    return published.httpService;
}

void GameManager::Awake() {
    // The static's initialiser registers the handler once per process, however many times a
    // GameManager wakes. The handler empties the record so that no getter hands out a pointer to a
    // destroyed manager after shutdown.
    static bool registered = (engine::Loop::AtShutdown([] { published = Published{}; }), true);
    (void)registered;
    // This only logs: the code goes on, and the newest instance and its managers replace the ones
    // published before.
    if (published.instance) engine::Log::Error("There should only be one object of this type!");
    published.instance = this;

    published.httpService = object().GetComponentInChildren<AdHTTPService>();
    published.effects = object().GetComponentInChildren<EffectManager>();
    published.powerups = object().GetComponentInChildren<PowerupManager>();
    published.coins = object().GetComponentInChildren<CoinManager>();
    published.tutorial = object().GetComponentInChildren<TutorialManager>();
    published.characters = object().GetComponentInChildren<CharacterManager>();
    // These come from references set on the component, not from a search of the children, since
    // they need not sit below this object.
    published.camController = _camController.get();
    published.environment = _environmentManager.get();
    published.player = _player.get();
    published.characterSelector = _characterSelector.get();
    published.localNotification = object().GetComponentInChildren<velmora::LocalNotification>();

    if (Local* local = object().GetComponentInChildren<Local>()) {
        local->Init();
        Local::LocalizeAll();
    }
    engine::Time::targetFrameRate(kTargetFrameRate);
    // Comes after the managers are published and before the cache and the characters are set up,
    // so those two steps run after the save has been dealt with.
    if (wipeSaveOnStart)
        SaveManager::RestoreSaveAndState();
    else
        SaveManager::LoadSave();
    if (HttpService()) HttpService()->LoadFromCache();
    if (Characters()) Characters()->Init();
}

void GameManager::Start() {
    UIManager* screens = UIManager::Instance();
    if (screens) screens->Init();
    // Both panels report to the same UnPause, so closing either one restarts the clock and brings
    // the play display back.
    if (PauseUI* pause = UIManager::PauseUI()) pause->unPause.AddListener(this, &GameManager::UnPause);
    if (ContinueUI* offer = UIManager::ContinueUI()) offer->unPause.AddListener(this, &GameManager::UnPause);
    if (MissionController* run = MissionController::Instance()) run->UpdateLevelUI();
    if (Environment()) Environment()->SetLevelEnvironment();
    ResetLives();
    if (LevelProgressUI* bar = UIManager::LevelUI()) bar->SetBarPosition(true, true);
    // Until the tutorial has been seen the menu is held back, and FinishedTutorial shows it later.
    // The character is applied first in that case, so the craft has its model when the tutorial
    // begins.
    if (SaveManager::LoadedSave().initialTutorialSeen) {
        if (StartMenu* menu = UIManager::StartMenu()) menu->ShowInstant();
    } else {
        ApplySelectedCharacter();
        if (Tutorial()) Tutorial()->StartTutorial();
    }
    if (AdHTTPService* http = HttpService()) {
        // Port 8080 of the settings' server host; with none (as shipped) the address stays empty and no fetch
        // reaches anyone.
        http->url = AdHTTPService::ServerUrl(GameSettings::Current().settingsServerHost,
                                             backEndDebugMode ? kTestStagesPath : kStagesPath);
        http->Init();
    }
    if (AdManager* ads = AdManager::Instance()) ads->Init();
}

void GameManager::StartGame() {
    if (MissionController* run = MissionController::Instance()) run->enabled(true);
    if (Player()) Player()->Prepare(true);
    if (InfinityHand* hand = UIManager::InfinityHand()) hand->Leave(1);
    if (LevelProgressUI* bar = UIManager::LevelUI()) bar->SetBarPosition(false, false);
    if (GamePlayUI* hud = UIManager::GamePlayUI()) hud->Show();
}

// Does not start a run. It restores the environment, the level display and the lives and returns
// to the menu; the run itself begins with StartGame.
void GameManager::Retry() {
    if (Environment()) Environment()->SetLevelEnvironment();
    if (MissionController* run = MissionController::Instance()) run->UpdateLevelUI();
    ResetLives();
    if (StartMenu* menu = UIManager::StartMenu()) menu->Show();
}

void GameManager::GameOverScreenContinue() {
    // The ground changes before Retry, which then sets up the level environment with the new
    // material already chosen.
    if (Environment()) Environment()->SetNextGroundMaterial();
    Retry();
}

void GameManager::FinishedTutorial() {
    if (StartMenu* menu = UIManager::StartMenu()) menu->Show();
}

void GameManager::ApplySelectedCharacter() {
    if (!Characters()) return;
    std::vector<Character>& characters = Characters()->characters;
    GameSave& save = SaveManager::LoadedSave();
    // A saved id that matches no character falls back to the first one marked as default, and that
    // id is stored in the loaded save so the next lookup finds it directly. With no default
    // either, both the craft and the save stay as they are.
    auto chosen = std::find_if(characters.begin(), characters.end(), [&save](const Character& c) {
        return c.productID == save.selectedCharacterID;
    });
    if (chosen == characters.end()) {
        chosen = std::find_if(characters.begin(), characters.end(),
                              [](const Character& c) { return c.defaultCharacter; });
        if (chosen == characters.end()) return;
        save.selectedCharacterID = chosen->productID;
    }
    // Passes the address of the element inside the manager's vector, not of a copy, because the
    // craft keeps the pointer. The vector must therefore not reallocate afterwards.
    if (Player()) Player()->ApplyCharacter(&*chosen);
}

void GameManager::HaptickLight() {
    Haptic(HapticType::ImpactLight);
}
void GameManager::HaptickMedium() {
    Haptic(HapticType::ImpactMedium);
}
void GameManager::HaptickHeavy() {
    Haptic(HapticType::ImpactHeavy);
}
void GameManager::HapticFailure() {
    Haptic(HapticType::Failure);
}

void GameManager::Haptic(HapticType hapticType) {
    // The one check of the player's haptics setting. DoHaptic does not repeat it, so a direct call
    // vibrates even with haptics off.
    if (!AudioManager::IsHapticOn()) return;
    // Both forms on every device, as the phone builds have always done.
    engine::Services::haptics().Feedback(hapticType);
    DoHaptic(hapticType);
}

void GameManager::DoHaptic(HapticType hapticType) {
    // Anything but heavy and medium takes the last value, so a light impact and a failure both
    // vibrate for 10 ms.
    const int milliseconds = hapticType == HapticType::ImpactHeavy    ? kVibrateHeavy
                             : hapticType == HapticType::ImpactMedium ? kVibrateMedium
                                                                      : kVibrateOther;
    engine::Services::haptics().Vibrate(milliseconds);
}

void GameManager::Pause() {
    MissionController* run = MissionController::Instance();
    // Refuses when already paused, outside an active operation, or while the continue offer is
    // open. Callers can thus call it in any state, as the back key and OnApplicationPause do.
    if (paused || !run || !run->IsOperationActive() || Active(UIManager::ContinueUI())) return;
    paused = true;
    AudioManager::MuteAll(true);
    TimeScale(0);
    if (GamePlayUI* hud = UIManager::GamePlayUI()) hud->Hide();
    if (PauseUI* pause = UIManager::PauseUI()) pause->Show();
}

void GameManager::UnPause() {
    // Passes the inverse of the music setting instead of a plain false, so music the player has
    // switched off stays muted after a pause.
    AudioManager::MuteMusic(!AudioManager::IsMusicOn());
    // There is no test of paused here, because the continue offer also ends in this method without
    // Pause having run.
    TimeScale(1);
    paused = false;
    if (GamePlayUI* hud = UIManager::GamePlayUI()) hud->Show();
}

void GameManager::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) OnBackKey();
}

// The back key closes or answers what is on top, and only that: the cards and views of the outside services
// lie over every screen of the game, so they take it first. Then the first open panel of this list answers
// it; with none open the game pauses.
void GameManager::OnBackKey() {
    if (engine::Services::Back()) return;
    if (SharePanel* share = UIManager::SharePanelUI(); Active(share)) return share->HidePhotoFrame();
    if (SettingsUI* settings = UIManager::SettingsUI(); Active(settings)) return settings->Hide();
    if (DailyReward* daily = UIManager::DailyRewardUI(); Active(daily)) return daily->Close();
    if (PauseUI* pause = UIManager::PauseUI(); Active(pause)) return pause->OnContinue();
    if (ContinueUI* offer = UIManager::ContinueUI(); Active(offer)) return offer->OnClose();
    // This screen and the two below are asked for their own visibility instead of whether their
    // object is active.
    if (GameOverScreen* over = UIManager::GameOverScreen(); over && over->IsVisible())
        return over->ContinueBTN_OnClick();
    if (StartMenu* menu = UIManager::StartMenu(); menu && menu->IsVisible())
        return UIManager::ShowQuitDialog("", Local::Localize("EXIT ?"), Local::Localize("YES"),
                                         Local::Localize("NO"));
    if (TutorialUI* tutorial = UIManager::TutorialUI(); tutorial && tutorial->IsEndGroupVisible())
        return tutorial->OnEndTutorialTap();
    // Pause makes its own checks, so with no panel open and no operation running the key does
    // nothing.
    Pause();
}

void GameManager::OnApplicationPause(bool pausing) {
    // The save is not written here, as it never has been; only quitting writes it.
    if (pausing && !applicationPaused) {
        // The pause screen where a run can take it; and in every state (between operations, the tutorial's
        // waits, the menus) game time stands still until the application comes back.
        Pause();
        // Read after Pause, so it holds whatever Pause left. If a run was paused it is 0, and the
        // game returns still stopped behind the pause screen; in the menu at scale 1 it is 1, and
        // time runs on at once.
        timeScaleOnResume = engine::Time::timeScale();
        engine::Time::timeScale(0);
        applicationPaused = true;
    } else if (applicationPaused) {
        applicationPaused = false;
        engine::Time::timeScale(timeScaleOnResume);
    }
}

// For example, an UnPause that arrives while the application is away stores 1 here, and the clock
// starts only when OnApplicationPause(false) applies it.
void GameManager::TimeScale(float scale) {
    // While the application is away the clock stays stopped; the scale applies when it comes back.
    if (applicationPaused)
        timeScaleOnResume = scale;
    else
        engine::Time::timeScale(scale);
}

void GameManager::OnApplicationQuit() {
    SaveManager::SaveCurrentLoadedSave();
}

void SetupResolution::Start() {
    // Capped at 1, so a small screen is never scaled up. One factor serves both sides and keeps
    // the proportions: a screen twice as high as kMaxHeight gets 0.5, halving width and height.
    // The float casts avoid an integer division, which would give 0 for each taller screen.
    const float factor =
        std::min(1.0f, static_cast<float>(kMaxHeight) / static_cast<float>(engine::Screen::height()));
    engine::Screen::SetResolution(static_cast<int>(factor * static_cast<float>(engine::Screen::width())),
                                  static_cast<int>(factor * static_cast<float>(engine::Screen::height())));
}

}  // namespace velmora
