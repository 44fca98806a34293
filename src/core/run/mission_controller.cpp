/*
 * Drives a run from operation to operation. While the controller is enabled, Update either
 * advances the current operation, with bursts of aircraft and, on the boss level, missiles, or
 * starts the next one after a pause. Landings and crashes come in as events: a landing completes a
 * task and may complete the level, a crash frees its task and may cost a life. The stage and level
 * indices live in the save, so progress is read from there each time. CompleteBossOperation,
 * FailMission and AbortMission end a run by disabling the controller, and OnGameOverContinue
 * enables it again.
 */
#include "core/run/mission_controller.h"

#include <algorithm>
#include <climits>
#include <string>

#include "core/combat/bullet.h"
#include "core/effects/audio_manager.h"
#include "core/effects/effect_manager.h"
#include "core/field/camera_controller.h"
#include "core/field/environment_manager.h"
#include "core/flight/aircraft.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/game_time.h"
#include "core/run/score.h"
#include "core/run/stage_index.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "meta/coins/coin_manager.h"
#include "meta/localisation/local.h"
#include "meta/screens/continue_ui.h"
#include "meta/screens/game_over_screen.h"
#include "meta/screens/game_play_ui.h"
#include "meta/screens/level_notification.h"
#include "meta/screens/level_progress_ui.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/screenshot_taker.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/game_settings.h"
#include "meta/services/leader_board.h"
#include "meta/services/qz_analytics.h"
#include "meta/services/social_manager.h"
#include "utility/scheduler/invoker.h"

namespace velmora {

namespace {

MissionController* instance = nullptr;

void ForgetAtShutdown() {
    // The static local makes the registration happen once, however often this is called. The event
    // is static too and would otherwise keep its listeners past the life of the objects behind
    // them.
    static bool registered = (engine::Loop::AtShutdown([] {
                                  instance = nullptr;
                                  MissionController::OnGameEnded.RemoveAllListeners();
                              }),
                              true);
    (void)registered;
}

bool ContinueOfferOpen() {
    ContinueUI* offer = UIManager::ContinueUI();
    return offer && offer->object().activeSelf();
}

// The first task of `type` whose aircraft is in flight and not yet rescued.
Task* FlyingTaskOf(MissionOperation* operation, AircraftType type) {
    if (!operation) return nullptr;
    // Tasks hold a type and no link to a particular aircraft. With two of the same type in flight,
    // whichever lands first completes the earlier task in the list, which comes to the same count.
    auto found = std::find_if(operation->Tasks.begin(), operation->Tasks.end(), [type](const Task& t) {
        return t.AircraftType == type && !t.Completed && t.HostageSpawned;
    });
    return found == operation->Tasks.end() ? nullptr : &*found;
}

void AppendTasks(MissionOperation& operation, const AircraftCounts& level) {
    for (AircraftType type : level.Hostages()) operation.Tasks.push_back(Task{type, false, false});
}

}  // namespace

MissionController* MissionController::Instance() {
    return instance;
}

// Reads pass the saved index through PlayableStageIndex with the number of stages; the setter
// below stores its value as given.
int MissionController::StageIndex() const {
    return PlayableStageIndex(SaveManager::LoadedSave().stageIndex, stages.size());
}

void MissionController::StageIndex(int value) {
    SaveManager::LoadedSave().stageIndex = value;
}

int MissionController::LevelIndex() const {
    const int stored = SaveManager::LoadedSave().levelIndex;
    // Without stages there is nothing to check the index against, and looking up the stage would
    // index an empty vector.
    return stages.empty() ? stored
                          : PlayableLevelIndex(stored, stages[static_cast<std::size_t>(StageIndex())]);
}

void MissionController::LevelIndex(int value) {
    SaveManager::LoadedSave().levelIndex = value;
}

velmora::Stage& MissionController::Stage() {
    if (stages.empty()) {
        // A scene without stages is a wiring fault; the game says so and plays a fresh record rather
        // than stop.
        static velmora::Stage none;
        engine::Log::Error("The run controller has no stages");
        // Callers get a reference they can write through, so the shared record is reset on each
        // call and keeps nothing from the last one.
        none = {};
        return none;
    }
    return stages[static_cast<std::size_t>(StageIndex())];
}

velmora::Level& MissionController::Level() {
    // On the boss level LevelIndex() is one past the last entry of `levels`, so the choice is left
    // to LevelToRead instead of indexing the vector here.
    return LevelToRead(Stage(), LevelIndex());
}

bool MissionController::IsBossLevel() const {
    if (stages.empty()) return false;
    // The boss level comes after the ordinary ones: with 5 levels, indices 0 to 4 are ordinary and
    // 5 is the boss.
    return LevelIndex() == static_cast<int>(stages[static_cast<std::size_t>(StageIndex())].levels.size());
}

MissionController::Operation* MissionController::IsOperationActive() {
    // The pointer leads into the optional, so it dangles as soon as currentOperation is reset.
    // Fetch it again after any call that may end the operation.
    return currentOperation ? &*currentOperation : nullptr;
}

/// The boss level's value while the boss level is current, else the stage's.
template <typename T>
T MissionController::Current(T Stage::*stageValue, T BossLevel::*bossValue) {
    velmora::Stage& stage = Stage();
    return IsBossLevel() ? stage.bossLevel.*bossValue : stage.*stageValue;
}

float MissionController::PlayerSpeedMultiplier() {
    return Current(&Stage::playerSpeedMultiplier, &BossLevel::playerSpeedMultiplier);
}
float MissionController::PlayerTorqueMultiplier() {
    return Current(&Stage::playerTorqueMultiplier, &BossLevel::playerTorqueMultiplier);
}
float MissionController::SpeedBoostMultiplier() {
    return Current(&Stage::speedBoostMultiplier, &BossLevel::speedBoostMultiplier);
}
float MissionController::SpeedBoostDuration() {
    return Current(&Stage::speedBoostDuration, &BossLevel::speedBoostDuration);
}
float MissionController::AircraftSpawnStart() {
    return Current(&Stage::aircraftSpawnStart, &BossLevel::aircraftSpawnStart);
}
int MissionController::AircraftBurstCount() {
    return Current(&Stage::aircraftBurstCount, &BossLevel::aircraftBurstCount);
}
float MissionController::AircraftBurstDelta() {
    return Current(&Stage::aircraftBurstDelta, &BossLevel::aircraftBurstDelta);
}
float MissionController::AircraftSpeedMultiplier() {
    return Current(&Stage::aircraftSpeedMultiplier, &BossLevel::aircraftSpeedMultiplier);
}
float MissionController::FreezeDuration() {
    // The freeze values and the airport exist once per stage, so they stay the same on its boss
    // level.
    return Stage().freezeDuration;
}
int MissionController::AircraftsForFreeze() {
    return Stage().aircraftsForFreeze;
}
int MissionController::AirportIndex() {
    return Stage().airportIndex;
}
float MissionController::MissileSize() {
    // The missile values are read from the boss record whatever level is current.
    return Stage().bossLevel.missileSize;
}
float MissionController::MissileSpeedMultiplier() {
    return Stage().bossLevel.missileSpeedMultiplier;
}
float MissionController::MissileTorqueMultiplier() {
    return Stage().bossLevel.missileTorqueMultiplier;
}
float MissionController::MissileCatchupMultiplier() {
    return Stage().bossLevel.missileCatchupMultiplier;
}

void MissionController::Awake() {
    if (instance) {
        // A second controller removes its whole object and leaves before touching `instance`, so
        // the first keeps the role and the save is not driven twice.
        engine::Scene::current().Destroy(object());
        return;
    }
    ForgetAtShutdown();
    instance = this;
    engine::Scene::current().DontDestroyOnLoad(object());
    EnsureInitialized();
}

void MissionController::EnsureInitialized() {
    if (initialized) return;
    if (engine::Camera* main = engine::Camera::main()) camTransform = main->transform();
    if (missilePool) missilePool->Init();
    UpdateLevelUI();
    // The controller starts out disabled, and Update goes no further than its debug key in that
    // state, so no operation begins until something enables it.
    enabled(false);
}

void MissionController::OnEnable() {
    // These four must match the four in OnDisable. Since ending a run disables the controller,
    // aircraft that land or crash afterwards change neither score nor lives.
    AircraftManager::OnHostageSpawned.AddListener(this, &MissionController::OnHostageSpawned);
    AircraftManager::OnHostageCrashed.AddListener(this, &MissionController::OnHostageCrashed);
    AircraftManager::OnHostageLanded.AddListener(this, &MissionController::OnHostageLanded);
    velmora::Player::OnPlayerMovedBy.AddListener(this, &MissionController::OnPlayerMovedBy);
}

void MissionController::OnDisable() {
    AircraftManager::OnHostageSpawned.RemoveListener(this, &MissionController::OnHostageSpawned);
    AircraftManager::OnHostageCrashed.RemoveListener(this, &MissionController::OnHostageCrashed);
    AircraftManager::OnHostageLanded.RemoveListener(this, &MissionController::OnHostageLanded);
    velmora::Player::OnPlayerMovedBy.RemoveListener(this, &MissionController::OnPlayerMovedBy);
}

void MissionController::Update() {
    // A debug key that works in every build.
    if (engine::Input::GetKeyDown(engine::KeyCode::F)) FailMission();
    // This has to come after the key: FailMission has just disabled the controller and dropped the
    // operation, and going on could start a new one in the same frame. An open continue offer
    // holds back spawning, missiles and the time task while the operation itself stays.
    if (!enabled() || ContinueOfferOpen()) return;
    if (Operation* operation = IsOperationActive()) {
        if (!operation->Tasks.empty()) BurstStep();
        if (IsBossLevel()) MissileStep();
        // Last of the three steps because it may finish the boss operation and reset
        // currentOperation, which BurstStep and MissileStep dereference without a check.
        OnTimeElapsed(engine::Time::deltaTime());
    } else if (Now() - lastOperationComplete > kNextOperationDelay) {
        if (IsBossLevel())
            StartNewOperation(Stage().bossLevel);
        else
            StartNewOperation(Level(), true);
    }
}

void MissionController::StartNewOperation(const velmora::Level& /*level*/, bool spawnAllLevels) {
    currentOperation = Operation{};
    currentOperation->StartTime = Now();
    // The tasks come from the save's level index onwards, not from the level passed in. With
    // levels of 3, 4 and 5 aircraft and index 1, all levels give 4 + 5 = 9 tasks and a single
    // level gives 4.
    const std::vector<velmora::Level>& levels = Stage().levels;
    for (int i = LevelIndex(); i < static_cast<int>(levels.size()); ++i) {
        AppendTasks(*currentOperation, levels[static_cast<std::size_t>(i)]);
        if (!spawnAllLevels) break;
    }
    OperationStarted();
}

void MissionController::StartNewOperation(const BossLevel& /*level*/) {
    currentOperation = Operation{};
    currentOperation->StartTime = Now();
    AppendTasks(*currentOperation, Stage().bossLevel);
    OperationStarted();
}

void MissionController::OperationStarted() {
    // Drops the scheduled calls left from before, so that none of them fires into the new
    // operation. The field is then emptied before listeners hear of the start, and the display
    // comes last because it reads the new operation.
    Gadrin::Invoker::ClearAll();
    if (landingSportRoot) landingSportRoot->SetActive(true);
    if (player) player->ShowHealthBar(false);
    Prepare();
    onOperationStarted.Invoke();
    UpdateLevelUI();
}

void MissionController::Prepare() {
    activeMissiles.clear();
    if (AircraftManager* aircraft = AircraftManager::Instance()) aircraft->DisableAllHostages();
    // This searches the scene instead of walking activeMissiles, which was emptied above, and so
    // also reaches missiles the list did not hold.
    for (Missile* missile : engine::FindObjectsOfType<Missile>()) missile->object().SetActive(false);
    for (Bullet* bullet : engine::FindObjectsOfType<Bullet>()) bullet->object().SetActive(false);
}

void MissionController::BurstStep() {
    Operation& operation = *currentOperation;
    const float now = Now();
    // Two waits apply: one from the start of the operation, one since the last burst. With a start
    // of 2 s, a delta of 5 s, bursts of 3 and 7 tasks, aircraft come at 2 s (3), just after 7 s
    // (3) and just after 12 s (1), if all spawn and none crash.
    if (now - operation.StartTime < AircraftSpawnStart()) return;
    if (!(now - lastAircraftBurst > AircraftBurstDelta())) return;
    AircraftManager* aircraft = AircraftManager::Instance();
    if (!aircraft) return;  // a field without aircraft spawns nothing
    int spawned = 0;
    const int most = AircraftBurstCount();
    for (Task& task : operation.Tasks) {
        if (spawned >= most) break;
        if (task.Completed || task.HostageSpawned) continue;
        // A refused spawn leaves the task open for a later burst and does not use up the burst's
        // count, so the loop tries the next task.
        if (aircraft->SpawnHostage(task.AircraftType, false)) {
            task.HostageSpawned = true;
            ++spawned;
        }
    }
    // Set even if nothing was spawned, so a failed burst also waits the full delta before another
    // try.
    lastAircraftBurst = now;
}

void MissionController::MissileStep() {
    const BossLevel& boss = Stage().bossLevel;
    const float now = Now();
    // The limit counts missiles still listed in activeMissiles; ExplodeMissile takes them out and
    // so makes room for the next shot.
    if (static_cast<int>(activeMissiles.size()) >= boss.maxMissiles) return;
    if (!(now > missileAvailableAt)) return;
    if (!(now - currentOperation->StartTime > boss.missileSpawnStart)) return;
    if (!player) return;
    ShootMissile(player->transform(), boss.missileLifetime);
    // The delay runs from the shot, not from the missile's end. ExplodeMissile can move this time
    // later but not earlier.
    missileAvailableAt = now + boss.missileSpawnDelay;
}

void MissionController::ShootMissile(engine::Transform& target, float missileLifetime) {
    if (!missilePool) return;
    Missile& missile = missilePool->Pick();
    const engine::Vector3 start =
        CameraController::GetRandomPointOnTop() + engine::Vector3(0, 0, kMissileStartAhead);
    // Looking from the target back to where the missile was; the homing then turns it round.
    const engine::Quaternion rotation =
        engine::Quaternion::LookRotation(missile.transform().position() - target.position());
    missile.ShootTarget(target, start, rotation, missileLifetime);
    // Listed only after the launch, for the limit in MissileStep and for DisableMissiles at the
    // end of a run.
    activeMissiles.emplace_back(missile);
    GameManager::HaptickHeavy();
}

void MissionController::ExplodeMissile(Missile& m) {
    // Removes all entries for this missile, since a pooled one may have been picked again while
    // still listed, and clears out references whose missile is gone.
    std::erase_if(activeMissiles, [&m](const engine::Ref<Missile>& r) { return r.get() == &m || !r; });
    // The later time wins. After a shot at 10 s with a delay of 3 s the next is due at 13 s; an
    // explosion at 12 s with a cooldown of 4 s moves that to 16 s, while a cooldown of 0.5 s
    // leaves it at 13 s.
    if (IsBossLevel())
        missileAvailableAt = std::max(missileAvailableAt, Now() + Stage().bossLevel.missileCooldown);
}

void MissionController::EnableHostages(bool enable) {
    AircraftManager* aircraft = AircraftManager::Instance();
    if (!aircraft) return;
    // Walks a copy, so that the loop stays valid if switching an aircraft on or off changes the
    // manager's list.
    for (const engine::Ref<Hostage>& h : std::vector(aircraft->GetActiveHostages()))
        if (h) h->object().SetActive(enable);
}

void MissionController::MuteAllHostages(bool mute) {
    AircraftManager* aircraft = AircraftManager::Instance();
    if (!aircraft) return;
    for (const engine::Ref<Hostage>& h : aircraft->GetActiveHostages())
        if (h) h->MuteAudio(mute);
}

void MissionController::UpdateLevelUI() {
    LevelProgressUI* display = UIManager::LevelUI();
    // Leaves early without stages, as Stage() would log an error at each refresh.
    if (!display || stages.empty()) return;
    const int levels = static_cast<int>(Stage().levels.size());
    display->SetLevel(LevelIndex(), levels);
    display->SetStageLabel(StageIndex());
    // The bar shows 0 between operations. An ordinary level with 1 of 4 aircraft landed gives
    // 0.25, and one that needs none counts as full, which avoids dividing by zero. The boss level
    // asks the operation itself, because time and distance tasks may count there too.
    float target = 0;
    if (const Operation* operation = IsOperationActive()) {
        if (IsBossLevel()) {
            target = operation->CompletedProportion();
        } else {
            const int need = Level().HostageCount();
            target = need == 0
                         ? 1.0f
                         : static_cast<float>(operation->CompletedTaskCount()) / static_cast<float>(need);
        }
    }
    display->currentProgressSliderTarget = target;
    display->maxProgressSliderTarget = 0;
    display->SetAircraftLabel(IsBossLevel() ? Stage().bossLevel.HostageCount() : Level().HostageCount());
}

engine::Routine MissionController::UpdateLevelUIAfter(float delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    UpdateLevelUI();
}

void MissionController::OnTimeElapsed(float time) {
    Operation* operation = IsOperationActive();
    if (!operation || !operation->TimeTask) return;
    operation->TimeTask->TimeElapsed += time;
    UpdateLevelUI();
    // CompleteBossOperation destroys what `operation` points to, so nothing may use the pointer
    // after this line. The same holds in OnPlayerMovedBy.
    if (operation->AllTasksCompleted()) CompleteBossOperation();
}

void MissionController::OnPlayerMovedBy(float amount) {
    Operation* operation = IsOperationActive();
    if (!operation || !operation->DistanceTask) return;
    operation->DistanceTask->DistanceCovered += amount;
    UpdateLevelUI();
    if (operation->AllTasksCompleted()) CompleteBossOperation();
}

void MissionController::CompleteResqueOperation() {
    // Ends the operation without moving the level on; an enabled controller starts the next one
    // from the saved index after kNextOperationDelay.
    currentOperation.reset();
    lastOperationComplete = Now();
}

void MissionController::OnHostageSpawned(Hostage& /*h*/) {
    GameManager::HaptickLight();
}

void MissionController::OnHostageLanded(Hostage& h) {
    if (h.missileInvokeID) Gadrin::Invoker::Cancel(*h.missileInvokeID);
    // The score comes from the save, which may hold anything: it stops at the largest value.
    if (Score* score = Score::Instance(); score && score->score() < INT_MAX) score->score(score->score() + 1);
    // The score has already gone up at this point, so a landing counts even if it matches no task.
    if (!h.aircraft) return;
    if (Task* task = FlyingTaskOf(IsOperationActive(), h.aircraft->type)) {
        task->Completed = true;
        // The call may erase the completed tasks or reset the whole operation, so `task` must not
        // be touched afterwards.
        TaskResqueCompleted(*task);
    }
}

void MissionController::TaskResqueCompleted(Task& /*task*/) {
    Operation* operation = IsOperationActive();
    if (!operation) return;
    if (IsBossLevel()) {
        UpdateLevelUI();
        if (operation->AllTasksCompleted()) CompleteBossOperation();
        return;
    }
    // An operation can hold the tasks of several levels, while `need` covers the current one
    // alone. With levels of 3 and 4, the third landing completes the first level, its tasks are
    // removed, and the count begins again at 0 towards 4.
    const int done = operation->CompletedTaskCount();
    const int need = Level().HostageCount();
    LevelProgressUI* display = UIManager::LevelUI();
    if (done < need) {
        if (display)
            display->currentProgressSliderTarget = static_cast<float>(done) / static_cast<float>(need);
    } else {
        CompleteLevel();
    }
    // After a completed level this looks at the tasks that remain for later levels. Once the
    // operation is dropped, Update starts the next one after its delay.
    if (operation->AllTasksCompleted()) {
        currentOperation.reset();
        lastOperationComplete = Now();
    }
}

void MissionController::CompleteLevel() {
    // The banner needs the number of the level just finished, so it plays before the index is
    // raised.
    if (LevelNotification* banner = UIManager::LevelNotification()) banner->Play(LevelIndex());
    if (EffectManager* effects = GameManager::Effects()) effects->risingEmbers.Play();
    if (AudioManager* audio = AudioManager::Instance()) audio->LevelCompleted();
    LevelIndex(LevelIndex() + 1);
    // This asks about the new index, so the extra banner appears only when the last ordinary level
    // has just been completed.
    if (IsBossLevel())
        if (LevelNotification* banner = UIManager::LevelNotification())
            banner->StartRoutine(banner->PlayAfterDelay(Local::Localize("SURVIVE"), kSurviveBannerDelay,
                                                        HapticType::ImpactHeavy));
    SaveManager::SaveCurrentLoadedSave();
    // The labels and the bar stay on the finished level for the length of the delay before they
    // turn to the next one.
    StartRoutine(UpdateLevelUIAfter(kLevelDisplayRefreshDelay));
    // Relies on the caller having an operation. Without the removal, the tasks of this level would
    // count towards the next.
    currentOperation->RemoveCompleted();
    if (LevelProgressUI* display = UIManager::LevelUI()) display->QueueCurrentProgressValue(1);
}

void MissionController::OnHostageCrashed(Hostage& h) {
    ShakeCamera();
    // Reopens the task so that a later burst sends a replacement. This comes before the grace
    // checks, so both aircraft of a mid-air collision get their tasks back.
    if (h.aircraft)
        if (Task* task = FlyingTaskOf(IsOperationActive(), h.aircraft->type)) task->HostageSpawned = false;
    if (!IsOperationActive()) return;
    const float now = Now();
    // Crashes close together cost one life. With a grace of 1 s, crashes at 10.0 s and 10.3 s
    // count once, and as the second returns here without updating the time, the grace still runs
    // from 10.0 s.
    if (now - lastHostageCrashed <= kHostageCrashGrace) return;
    velmora::LifeBar* lifeBar = UIManager::Instance() ? UIManager::Instance()->LifeBar() : nullptr;
    if (lifeBar && now - lifeBar->lastLoss > kLifeLossGrace) {
        lifeBar->lives(lifeBar->lives() - 1);
        if (lifeBar->lives() <= 0) {
            if (lifeBar->videoRetryLeft <= 0) {
                FailMission();
            } else {
                // A retry is spent when the offer is made, not when it is taken. The operation is
                // kept, with craft and aircraft only hidden, so that the run can go on from here.
                --lifeBar->videoRetryLeft;
                if (velmora::Player* craft = GameManager::Player()) craft->object().SetActive(false);
                EnableHostages(false);
                if (ContinueUI* offer = UIManager::ContinueUI()) offer->Show();
            }
        }
    }
    lastHostageCrashed = now;
}

void MissionController::ShakeCamera() {
    GameManager::HaptickHeavy();
    StartRoutine(_shake.Shake(camTransform, kShakeReach, kShakeRate));
}

void MissionController::CountEndedRun() {
    ++missionAttempts;
    SaveManager::LoadedSave().totalSession = missionAttempts;
}

void MissionController::StopHostages() {
    // Muting goes through the active aircraft, so it is done before they are switched off.
    MuteAllHostages(true);
    EnableHostages(false);
}

GameOverview MissionController::Overview(bool won) const {
    // Reads score and best from the save, so callers raise the best first and FailMission calls
    // this before it sets the score to 0.
    const GameSave& save = SaveManager::LoadedSave();
    return GameOverview{won, save.score, save.bestRescuedAircraftCount};
}

void MissionController::CompleteBossOperation() {
    CountEndedRun();
    currentOperation.reset();
    lastOperationComplete = Now();
    GameSave& save = SaveManager::LoadedSave();
    save.levelIndex = 0;
    // Wraps round after the last stage: with 3 stages, 1 leads to 2 and 2 leads to 0. From here on
    // Stage() and IsBossLevel() speak of the new stage.
    save.stageIndex = StageIndex() + 1 >= static_cast<int>(stages.size()) ? 0 : StageIndex() + 1;
    QZAnalytics::SendProgression(engine::ProgressionStatus::Complete, save.stageIndex);
    SocialManager::LogAppEvent("game_end");
    enabled(false);
    if (save.score > save.bestRescuedAircraftCount) {
        save.bestRescuedAircraftCount = save.score;
        SaveManager::SaveCurrentLoadedSave();
        LeaderBoard::ReportScore(save.bestRescuedAircraftCount, GameSettings::Current().leaderboardID);
    }
    // A win collects the coins still on the field; a failed or aborted run hides them instead.
    if (CoinManager* coins = GameManager::Coins()) coins->PickUpAllActiveCoins();
    const GameOverview overview = Overview(true);
    if (GamePlayUI* hud = UIManager::GamePlayUI()) hud->Hide();
    if (GameOverScreen* screen = UIManager::GameOverScreen()) screen->Show(overview, kGameOverDelayAfterWin);
    DisableMissiles();
    MuteAllHostages(true);
    if (player) {
        player->MuteAudio(true);
        player->ShrinkDown();
    }
    if (EffectManager* effects = GameManager::Effects()) effects->confetti.Play();
    GameManager::Haptic(HapticType::ImpactHeavy);
    if (AudioManager* audio = AudioManager::Instance()) audio->LevelCompleted();
    // Saves again because the write above happens only with a new best, while the new stage and
    // level must be kept in any case. The score is not reset here, unlike after a failure, so it
    // carries on into the next stage.
    SaveManager::SaveCurrentLoadedSave();
    OnGameEnded.Invoke(overview);
}

void MissionController::FailMission() {
    // Taken first, while missiles, coins and aircraft are still on the field; the steps below hide
    // them.
    TakeFailureShot();
    CountEndedRun();
    // A run ends once: the first call disables the controller, and a further one stops here before
    // it can report or save a second result.
    if (!enabled()) return;
    enabled(false);
    DisableMissiles();
    onMissionFailed.Invoke();
    if (player) player->ShrinkDown();
    currentOperation.reset();
    if (CoinManager* coins = GameManager::Coins()) coins->HideAllCoins();
    QZAnalytics::SendProgression(engine::ProgressionStatus::Fail, StageIndex());
    SocialManager::LogAppEvent("game_end");
    GameSave& save = SaveManager::LoadedSave();
    // Failing on the boss level sends the player back to the first level of the stage; failing on
    // an ordinary level keeps that level. With 4 levels, 4 becomes 0 and 2 stays 2.
    if (IsBossLevel()) save.levelIndex = 0;
    if (save.score > save.bestRescuedAircraftCount) {
        save.bestRescuedAircraftCount = save.score;
        LeaderBoard::ReportScore(save.bestRescuedAircraftCount, GameSettings::Current().leaderboardID);
        SaveManager::SaveCurrentLoadedSave();
    }
    // With a score of 12 and an old best of 9, the best is already 12 here, so the screen gets 12
    // for both.
    const GameOverview overview = Overview(false);
    if (GamePlayUI* hud = UIManager::GamePlayUI()) hud->Hide();
    if (GameOverScreen* screen = UIManager::GameOverScreen()) screen->Show(overview, 0);
    if (Score* score = Score::Instance()) score->score(0);
    StopHostages();
    if (player) player->MuteAudio(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->LevelFailed();
    SaveManager::SaveCurrentLoadedSave();
    OnGameEnded.Invoke(overview);
}

void MissionController::TakeFailureShot() {
    CameraController* cameras = GameManager::CamController();
    GameOverScreen* screen = UIManager::GameOverScreen();
    if (!cameras || !cameras->screenShotTaker || !screen) return;
    ScreenshotTaker* taker = cameras->screenShotTaker.get();
    // The callbacks hold a reference they can test instead of a bare pointer, since the taker may
    // be gone by the time they run.
    engine::Ref<ScreenshotTaker> shooter = taker;
    taker->TakeScreen(
        screen->gameOverSnapshot, [this](engine::Texture2D& texture) { SaveSnapShot(texture); },
        [shooter] {
            if (!shooter || !shooter->cam) return;
            shooter->cam->orthographicSize = kSnapshotOrthographicSize;
            engine::Transform& at = shooter->transform();
            engine::Vector3 local = at.localPosition();
            local.y = kSnapshotHeight;
            at.localPosition(local);
            shooter->object().SetActive(true);
        },
        [shooter] {
            if (shooter) shooter->object().SetActive(false);
        });
}

void MissionController::AbortMission() {
    CountEndedRun();
    // From here on it follows FailMission but records no best, reports nothing, shows no game-over
    // screen and does not invoke OnGameEnded. The saved stage and level stay as they are, on the
    // boss level too.
    if (!enabled()) return;
    enabled(false);
    DisableMissiles();
    onMissionFailed.Invoke();
    if (player) player->ShrinkDown();
    currentOperation.reset();
    if (CoinManager* coins = GameManager::Coins()) coins->HideAllCoins();
    if (Score* score = Score::Instance()) score->score(0);
    StopHostages();
    if (player) player->MuteAudio(true);
    SaveManager::SaveCurrentLoadedSave();
}

void MissionController::OnGameOverContinue() {
    // Enabled first, so that the aircraft events are listened to before the new operation starts.
    enabled(true);
    if (player) {
        player->Prepare(false);
        player->ExpandAppear();
    }
    if (EnvironmentManager* environment = GameManager::Environment()) {
        environment->SetNextGroundMaterial();
        environment->SetLevelEnvironment();
    }
    if (velmora::LifeBar* lifeBar = UIManager::Instance() ? UIManager::Instance()->LifeBar() : nullptr) {
        lifeBar->lives(LifeBar::kStartLives);
        lifeBar->videoRetryLeft = LifeBar::kStartVideoRetries;
    }
    // Starts at once, without the delay Update keeps between operations. Stages below
    // kAllLevelsBelowStage get the tasks of all remaining levels in one operation; from that stage
    // on, this first operation holds the current level alone.
    if (IsBossLevel())
        StartNewOperation(Stage().bossLevel);
    else
        StartNewOperation(Level(), StageIndex() < kAllLevelsBelowStage);
}

void MissionController::SaveSnapShot(engine::Texture2D& /*texture*/) {}

void MissionController::DisableMissiles() {
    // Walks a copy because disabling a missile may lead to ExplodeMissile, which erases from
    // activeMissiles.
    for (const engine::Ref<Missile>& missile : std::vector(activeMissiles))
        if (missile) missile->Disable();
}

}  // namespace velmora
