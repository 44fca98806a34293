#pragma once
// The screen registry.

#include <string>
#include <string_view>

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

class CoinAnimator;
class CoinsUI;
class ContinueUI;
class DailyReward;
class GameOverScreen;
class GamePlayUI;
class InfinityHand;
class LevelNotification;
class LevelProgressUI;
class LifeBar;
class PauseUI;
class PowerupUI;
class SettingsUI;
class SharePanel;
class StartGameArrows;
class StartMenu;
class TapToActionRegion;
class TutorialUI;
struct Fight;

/// Knows every screen; the rest of the game reaches the screens only through its accessors, which read
/// the registry that woke last. It wakes before the run controller. GameManager runs Init before its first
/// frame. It also offers the game's four dialogs over the dialog service.
class UIManager : public engine::Component {
public:
    static constexpr std::string_view kRatedKey = "rated";  ///< preference: 1 once the store was opened
    static constexpr std::string_view kRateUsMessage =
        "Having fun?, Would you mind taking a moment to rate us? Thanks for your support!";

    engine::Ref<velmora::StartMenu> _startMenu;
    engine::Ref<velmora::GameOverScreen> _gameOverScreen;
    engine::Ref<LevelProgressUI> _levelUI;
    engine::Ref<velmora::StartGameArrows> _startGameArrows;
    engine::Ref<velmora::InfinityHand> _infinityHand;
    engine::Ref<CoinsUI> _coins;
    engine::Ref<velmora::TutorialUI> _tutorialUI;
    engine::Ref<velmora::LevelNotification> _levelNotification;
    engine::Ref<velmora::PauseUI> _pauseUI;
    engine::Ref<velmora::SettingsUI> _settingsUI;
    engine::Ref<DailyReward> _dailyRewardUI;
    engine::Ref<velmora::GamePlayUI> _gamePlayUI;
    engine::Ref<velmora::CoinAnimator> _coinAnimator;
    engine::Ref<velmora::ContinueUI> _continueUI;
    engine::Ref<velmora::LifeBar> lifeBar;
    engine::Ref<SharePanel> _sharePanel;
    engine::Ref<engine::Text> centerMessage;   ///< for MessageRoutine
    engine::Ref<engine::SceneObject> fightUI;  ///< the fight HUD, shown only during an air fight

    static UIManager* Instance();
    static velmora::GameOverScreen* GameOverScreen();
    static velmora::StartMenu* StartMenu();
    static LevelProgressUI* LevelUI();
    static velmora::StartGameArrows* StartGameArrows();  ///< nothing reads it
    static CoinsUI* Coins();
    static velmora::TutorialUI* TutorialUI();
    static velmora::PauseUI* PauseUI();
    static velmora::SettingsUI* SettingsUI();
    static velmora::LevelNotification* LevelNotification();
    static PowerupUI* Powerup();  ///< the first found below the registry when it woke
    static velmora::InfinityHand* InfinityHand();
    static TapToActionRegion* TapToAction();  ///< the first found below the registry when it woke
    static SharePanel* SharePanelUI();
    static DailyReward* DailyRewardUI();
    static velmora::GamePlayUI* GamePlayUI();
    static velmora::CoinAnimator* CoinAnimator();
    static velmora::ContinueUI* ContinueUI();
    velmora::LifeBar* LifeBar() const;

    /// Hooks the fight HUD to the fights and operations, then initialises the screens in a fixed order.
    void Init();
    void OnFightStarted(Fight& f);
    void OnFightEnded();
    /// "Yes" quits; "no" resumes the pause screen or declines the continue offer when one is open.
    static void ShowQuitDialog(std::string title, std::string message, std::string yes, std::string no);
    /// Not once the "rated" preference is 1. The positive button carries `no` and opens the store page.
    static void ShowRateUsDialog(std::string title, std::string message, std::string yes, std::string no);
    /// The game's rate-us question, translated (the message not upper-cased): "LATER" closes it, "NOW"
    /// opens the store page.
    static void AskForRating();
    /// One button, always "OK".
    static void ShowInfoDialog(std::string title, std::string message, std::string yes);
    static void ShowConfirmDialog(std::string title, std::string message, std::string yes, std::string no);
    /// Shows `msg` in the centre for `duration` s of real time; nothing starts it.
    engine::Routine MessageRoutine(std::string msg, float duration);

    void Awake() override;

private:
    engine::Ref<PowerupUI> _powerup;
    engine::Ref<TapToActionRegion> _tapToAction;
};

}  // namespace velmora
