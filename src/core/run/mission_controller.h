#pragma once
// The run controller.

#include <deque>
#include <optional>
#include <vector>

#include "core/combat/missile.h"
#include "core/engine_types.h"
#include "core/run/camera_shake.h"
#include "core/run/game_overview.h"
#include "core/run/operation.h"
#include "core/run/stage.h"
#include "core/run/task.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

class Hostage;
class Player;
class TaskStatusBar;

/// Holds the stage list, knows the current stage and level (both kept in the save) and drives a run while
/// it is enabled: an operation at a time, aircraft spawned in bursts for its tasks, homing missiles on the
/// boss level, the next operation 3 s after one ends. It scores landings, re-arms crashed aircraft's tasks,
/// takes lives with grace periods, and ends runs: won, failed or abandoned. It wakes before GameManager and
/// after UIManager, then disables itself until a run starts. All times are game time.
class MissionController : public engine::Component {
public:
    using Operation = MissionOperation;
    using Sequence = MissionSequence;

    static constexpr float kNextOperationDelay = 3;    ///< from an operation's end to the next start
    static constexpr float kMissileStartAhead = 150;   ///< beyond the top edge, along +z
    static constexpr float kHostageCrashGrace = 0.5f;  ///< a crash this soon after a counted one is free
    static constexpr float kLifeLossGrace = 1.5f;      ///< no life lost this soon after the last loss
    static constexpr float kShakeReach = 10;           ///< camera offset in x and z, either way
    static constexpr float kShakeRate = 5;             ///< of real time, so it ends after 0.2 s
    static constexpr float kLevelDisplayRefreshDelay = 2;
    static constexpr float kSurviveBannerDelay = 1.5f;
    static constexpr float kGameOverDelayAfterWin = 1;
    static constexpr int kAllLevelsBelowStage = 15;  ///< from this stage index on, a restart takes one level
    static constexpr float kSnapshotOrthographicSize = 100;
    static constexpr float kSnapshotHeight = 10;

    static MissionController* Instance();
    /// A run was won or failed (not abandoned).
    static inline engine::Event<const GameOverview&> OnGameEnded;

    /// In play order; remote stage data retunes and extends it, also during a run, so the list is one whose
    /// elements stay in place when it grows: a Stage& or Level& taken before stays good.
    std::deque<velmora::Stage> stages;
    engine::Ref<engine::SceneObject> landingSportRoot;  ///< parent of the landing spots
    engine::Event<> onOperationStarted;
    std::vector<engine::Ref<TaskStatusBar>> taskBars;  ///< nothing reads it
    engine::Ref<velmora::Player> player;
    MissilePool* missilePool = nullptr;
    float missileAvailableAt = 0;    ///< the next moment a missile may be launched
    HostageTaskEvent onTaskUpdated;  ///< never raised
    engine::Event<> onMissionFailed;
    std::vector<engine::Ref<Missile>> activeMissiles;  ///< launched and not yet gone
    float lastAircraftBurst = -1000;                   ///< kept across operations and runs
    float lastHostageCrashed = -1000;                  ///< the last crash that was counted
    engine::Ref<engine::Transform> camTransform;       ///< the main camera's, shaken by crashes
    std::optional<Operation> currentOperation;         ///< empty between operations and outside runs
    float lastOperationComplete = -1000;
    bool initialized = false;  ///< never set: EnsureInitialized runs its steps at every call
    int missionAttempts = 0;   ///< runs ended in this launch: won, failed and abandoned

    int StageIndex() const;  ///< the save's stageIndex
    void StageIndex(int value);
    int LevelIndex() const;  ///< the save's levelIndex
    void LevelIndex(int value);
    velmora::Stage& Stage();
    velmora::Level& Level();
    bool IsBossLevel() const;  ///< the level index equals the stage's number of levels
    /// The running operation, or nullptr.
    Operation* IsOperationActive();

    // The current tuning: the boss level's values replace the stage's while the boss level is current.
    float PlayerSpeedMultiplier();
    float PlayerTorqueMultiplier();
    float SpeedBoostMultiplier();
    float SpeedBoostDuration();
    float AircraftSpawnStart();
    int AircraftBurstCount();
    float AircraftBurstDelta();
    float AircraftSpeedMultiplier();
    // Always the stage's.
    float FreezeDuration();
    int AircraftsForFreeze();
    int AirportIndex();
    // Always the boss level's.
    float MissileSize();
    float MissileSpeedMultiplier();
    float MissileTorqueMultiplier();
    float MissileCatchupMultiplier();

    /// The tasks of every remaining level (only the current one unless `spawnAllLevels`); `level` is unused.
    void StartNewOperation(const velmora::Level& level, bool spawnAllLevels);
    /// The boss level's tasks; `level` is unused.
    void StartNewOperation(const BossLevel& level);
    void UpdateLevelUI();
    engine::Routine UpdateLevelUIAfter(float delay);
    void ShootMissile(engine::Transform& target, float missileLifetime);
    /// A missile exploded or was switched off: it leaves the list, and the cooldown starts.
    void ExplodeMissile(Missile& m);
    void EnableHostages(bool enable);
    void MuteAllHostages(bool mute);
    /// Clears the field for an operation: aircraft, missiles and bullets.
    void Prepare();
    void OnTimeElapsed(float time);
    void OnPlayerMovedBy(float amount);
    void CompleteResqueOperation();  ///< nothing calls it

    void OnHostageSpawned(Hostage& h);
    void OnHostageLanded(Hostage& h);
    void OnHostageCrashed(Hostage& h);
    /// Progress after a task was completed; the argument is unused.
    void TaskResqueCompleted(Task& task);
    void CompleteBossOperation();  ///< the stage is won
    void FailMission();
    void AbortMission();        ///< abandoned from the pause screen: no result screen, no report
    void OnGameOverContinue();  ///< nothing calls it
    void ShakeCamera();
    void SaveSnapShot(engine::Texture2D& texture);  ///< does nothing

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <typename T>
    T Current(T velmora::Stage::*stageValue, T BossLevel::*bossValue);
    void EnsureInitialized();
    void BurstStep();
    void MissileStep();
    /// Switches off every missile of a copy of activeMissiles.
    void DisableMissiles();
    /// The steps shared by both kinds of operation start.
    void OperationStarted();
    /// The level's count of landings is reached: banner, save, and the finished tasks leave.
    void CompleteLevel();
    void CountEndedRun();
    void StopHostages();  ///< muted and deactivated
    GameOverview Overview(bool won) const;
    void TakeFailureShot();

    velmora::CameraShake _shake;  ///< crashes that come together shake around one rest
};

}  // namespace velmora
