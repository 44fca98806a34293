#pragma once
// The top of the game: start-up, pausing, the back key, the entry points of the screens, and haptics.

#include <string_view>

#include "core/haptic_type.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

class AdHTTPService;
class CameraController;
class CharacterManager;
class CoinManager;
class EffectManager;
class EnvironmentManager;
class LocalNotification;
class Player;
class PowerupManager;
class TutorialManager;
class VoxelSelector;

/// Wakes after the run controller and the character manager: publishes the managers, starts localisation,
/// loads the save and merges the cached stage data. Before its first frame it initialises the screens and
/// shows the start menu, or starts the tutorial on a first run. Then it pauses and resumes, answers the back
/// key, writes the save on quit, and sends every haptic pulse (when the haptics switch is on).
class GameManager : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr std::string_view kStagesPath = "/orlith-0.1/settings/index";
    static constexpr std::string_view kTestStagesPath = "/orlith_test-0.1/settings/index";

    // Published when it wakes.
    static GameManager* Instance();  ///< a second one logs an error and takes over
    static EffectManager* Effects();
    static PowerupManager* Powerups();
    static CoinManager* Coins();
    static CameraController* CamController();
    static TutorialManager* Tutorial();
    static velmora::Player* Player();
    static EnvironmentManager* Environment();
    static CharacterManager* Characters();
    static VoxelSelector* CharacterSelector();
    static velmora::LocalNotification* LocalNotification();
    static AdHTTPService* HttpService();

    bool wipeSaveOnStart = false;   ///< start from a fresh save
    bool backEndDebugMode = false;  ///< fetch the test stage data
    engine::Ref<CameraController> _camController;
    engine::Ref<velmora::Player> _player;
    engine::Ref<EnvironmentManager> _environmentManager;
    engine::Ref<VoxelSelector> _characterSelector;
    int rescuedAircrafts = 0;  ///< nothing uses it
    int SessionCount = 0;      ///< read by the rate-us rule; nothing raises it

    /// Starts the run controller and the craft once the player taps after Play.
    static void StartGame();
    /// Back to the start menu on the same stage, after a run was abandoned.
    static void Retry();
    /// Back to the start menu from the game-over screen, with the next ground theme.
    static void GameOverScreenContinue();
    static void FinishedTutorial();  ///< shows the start menu
    /// Puts the saved character (or the first default one) on the craft.
    static void ApplySelectedCharacter();
    static void HaptickLight();
    static void HaptickMedium();
    static void HaptickHeavy();
    static void HapticFailure();
    static void Haptic(HapticType hapticType);
    /// The phone vibration half of a pulse: 15 for heavy, 20 for medium, 10 for the others.
    static void DoHaptic(HapticType hapticType);

    /// Only while an operation runs, not already paused, and without the continue offer.
    void Pause();
    /// Runs when the pause screen or the continue offer ends its countdown.
    void UnPause();
    bool IsPaused() const { return paused; }

    void Awake() override;
    void Start() override;
    void Update() override;  ///< the back key
    /// Pauses the run when it can, and stops game time until the application comes back in any case.
    void OnApplicationPause(bool pausing) override;
    void OnApplicationQuit() override;  ///< writes the save

private:
    void OnBackKey();
    /// Sets the time scale, or, while the application is paused, the one it gets when it comes back.
    void TimeScale(float scale);

    bool paused = false;
    bool applicationPaused = false;
    float timeScaleOnResume = 1;
};

/// Caps the drawing size at 1024 pixels high, keeping the aspect ratio. The drawing size is all a desktop
/// window takes: there is no display mode or refresh rate to ask for.
class SetupResolution : public engine::Component {
public:
    static constexpr int kMaxHeight = 1024;

    void Start() override;
};

}  // namespace velmora
