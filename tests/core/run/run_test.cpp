/*
 * Plays whole runs in a small scene with real physics and fake services: won, failed and abandoned
 * runs, burst and missile timing, lost lives, and the stage index at start-up. Tests start a run
 * through the game manager, wait for the first aircraft, then land or crash it by calling the
 * aircraft manager directly. Results are read from the save file on disk, the fakes' recorded
 * calls and the overviews sent when a game ends. Many checks rest on simulated seconds, so a
 * changed interval moves the run times around it as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/combat/missile.h"
#include "core/flight/aircraft.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/hostage.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "core/run/score.h"
#include "core/save/save_manager.h"
#include "engine/base/file.h"
#include "engine/base/json_record.h"
#include "engine/base/preferences.h"
#include "engine/physics/physics_module.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "meta/screens/life_bar.h"
#include "meta/screens/ui_manager.h"
#include "meta/services/ad_http_service.h"
#include "meta/services/game_settings.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/log_capture.h"

using namespace velmora;
using velmora::testing::FakeAnalytics;
using velmora::testing::FakeServices;
using velmora::testing::Harness;

namespace {

// Two stages of one level and a boss level, each asking for one helicopter.
std::vector<Stage> TwoStages() {
    Stage stage;
    // A new level holds one helicopter, so a single landing completes it.
    stage.levels.push_back(Level{});
    std::vector<Stage> stages{stage, stage};
    stages[1].id = 1;
    return stages;
}

// The references point into the scene, while the pool belongs to this struct. Moving the struct
// keeps the pool's address, so the pointer given to the run controller stays valid when Build
// returns.
struct RunScene {
    engine::Ref<MissionController> run;
    engine::Ref<LifeBar> lives;
    std::unique_ptr<MissilePool> missiles;  ///< a scene asset: it lives as long as the test
};

RunScene Build(engine::Scene& scene) {
    RunScene built;
    engine::SceneObject& rocket = scene.CreateTemplate("missile");
    // Without gravity the bodies don't fall during the seconds a test lets pass. The same goes for
    // the craft and the helicopter below.
    rocket.Add<engine::Rigidbody>().useGravity = false;
    built.missiles = std::make_unique<MissilePool>();
    built.missiles->templates.emplace_back(rocket.Add<Missile>());
    built.missiles->m_size = 3;
    engine::SceneObject& craft = scene.CreateObject("craft");
    craft.Add<engine::Rigidbody>().useGravity = false;
    craft.Add<Aircraft>();
    Player& player = craft.Add<Player>();

    engine::SceneObject& ui = scene.CreateObject("ui");
    built.lives = ui.Add<LifeBar>();
    ui.Add<UIManager>().lifeBar = built.lives;
    scene.CreateObject("score").Add<Score>();

    engine::SceneObject& helicopter = scene.CreateTemplate("helicopter");
    helicopter.Add<engine::Rigidbody>().useGravity = false;
    helicopter.Add<Aircraft>().type = AircraftType::Helicopter;
    Hostage& hostage = helicopter.Add<Hostage>();
    // Only helicopters have a template here, so the stages in these tests ask for no other type.
    scene.CreateObject("aircraft").Add<AircraftManager>().helicopterTemplates.push_back(hostage);

    MissionController& run = scene.CreateObject("run").Add<MissionController>();
    const std::vector<Stage> stages = TwoStages();
    run.stages.assign(stages.begin(), stages.end());
    run.player = player;
    // A plain pointer without ownership: the pool must outlive the scene that uses it.
    run.missilePool = built.missiles.get();
    built.run = run;
    return built;
}

// Hands over a factory and not a module, so each call makes a fresh physics module.
std::function<std::unique_ptr<engine::Module>()> Physics() {
    return [] { return std::make_unique<engine::PhysicsModule>(); };
}

// Reads the file and not the loaded save, so a check on the result proves that the data was
// written. A missing or unreadable file fails the test but still returns a save.
GameSave SavedFile(const Harness& game) {
    GameSave save;
    std::optional<std::string> text = engine::ReadFile(game.dataFolder() + "/gameSave.dat");
    EXPECT_TRUE(text && engine::json::FromText(*text, save));
    return save;
}

Hostage& FirstInFlight() {
    std::vector<engine::Ref<Hostage>>& active = AircraftManager::Instance()->GetActiveHostages();
    // Checked first because front() on an empty vector is undefined.
    if (active.empty()) engine::Fatal("no aircraft in flight");
    return *active.front();
}

class RunTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.emplace([this](engine::Scene& scene) { built = Build(scene); },
                     std::vector{services.Module(), Physics()});
        MissionController::OnGameEnded.AddListener(&RecordOverview);
        // The list is static and would still hold the overviews of the previous test.
        overviews.clear();
    }
    void TearDown() override { game.reset(); }

    /// Starts a run as the start menu does, and waits for the first aircraft of the operation.
    void StartRun() {
        // Starting is not immediate: the operation and its first burst need the frames stepped
        // here. Lives, counts and level index are set before this call when a test needs its own
        // values.
        GameManager::StartGame();
        game->Step(3);
        ASSERT_TRUE(built.run->IsOperationActive());
        ASSERT_FALSE(AircraftManager::Instance()->GetActiveHostages().empty());
    }

    // Static so that it can be registered as a plain function pointer, which is why the list it
    // fills is static too.
    static void RecordOverview(const GameOverview& overview) { overviews.push_back(overview); }
    static inline std::vector<GameOverview> overviews;

    FakeServices services;
    // Declared before the harness, so it is destroyed after it and the missile pool outlasts the
    // scene.
    RunScene built;
    std::optional<Harness> game;
};

}  // namespace

TEST_F(RunTest, AWonStageAdvancesTheSaveAndReportsTheWin) {
    StartRun();
    // Landing the level's only aircraft completes the level within this call; no frame has to pass
    // before the file is read.
    AircraftManager::Instance()->LandHostage(FirstInFlight());
    // The level is complete: the save is written at once with the boss level next.
    EXPECT_EQ(SavedFile(*game).levelIndex, 1);
    EXPECT_EQ(SavedFile(*game).score, 1);
    EXPECT_TRUE(built.run->IsBossLevel());

    // The boss operation starts more than 3 s after the level's end, and its first burst comes more than 5 s
    // after the last one.
    game->Run(5.2);
    ASSERT_TRUE(built.run->IsOperationActive());
    // The boss level also has one aircraft, so this landing wins the stage: the stage index goes
    // from 0 to 1 and the level index returns to 0.
    AircraftManager::Instance()->LandHostage(FirstInFlight());

    const GameSave saved = SavedFile(*game);
    EXPECT_EQ(saved.stageIndex, 1);
    EXPECT_EQ(saved.levelIndex, 0);
    EXPECT_EQ(saved.score, 2) << "a win keeps the score";
    EXPECT_EQ(saved.bestRescuedAircraftCount, 2);
    EXPECT_EQ(saved.totalSession, 1);
    EXPECT_FALSE(built.run->enabled());
    // The event carries the index saved after the win, stage_1, whereas failing the first stage
    // reports stage_0.
    EXPECT_EQ(services.analytics->progressions,
              (std::vector<FakeAnalytics::Event>{{engine::ProgressionStatus::Complete, "game", "stage_1"}}));
    EXPECT_EQ(services.social->events, std::vector<std::string>{"game_end"});
    ASSERT_EQ(services.leaderboard->scores.size(), 1u);
    EXPECT_EQ(services.leaderboard->scores[0].score, 2);
    EXPECT_EQ(services.leaderboard->scores[0].leaderboardId, GameSettings::Current().leaderboardID);
    ASSERT_EQ(overviews.size(), 1u);
    EXPECT_TRUE(overviews[0].stageCompleted);
    EXPECT_EQ(overviews[0].aircraftsRescued, 2);
    EXPECT_EQ(overviews[0].previousBestAircraftsRescued, 2);
}

TEST_F(RunTest, AFailedRunKeepsItsLevelClearsTheScoreAndReportsTheFail) {
    // Above the single rescue of this run, so the best must stay at 5.
    SaveManager::LoadedSave().bestRescuedAircraftCount = 5;
    built.lives->lives(1);
    // With one life and no continue left, the next counted crash ends the run.
    built.lives->videoRetryLeft = 0;
    StartRun();
    AircraftManager::Instance()->LandHostage(FirstInFlight());  // the level is done; the boss is next
    game->Run(5.2);
    // Puts the last loss far before any time the test reaches, so the grace period after a lost
    // life can't shield this crash.
    built.lives->lastLoss = -100;
    AircraftManager::Instance()->CrashHostage(FirstInFlight());  // the last life, and no continue left

    const GameSave saved = SavedFile(*game);
    EXPECT_FALSE(built.run->enabled());
    EXPECT_EQ(saved.score, 0);
    EXPECT_EQ(saved.bestRescuedAircraftCount, 5) << "no new best";
    EXPECT_EQ(saved.levelIndex, 0) << "a failed boss level sends the stage back to its start";
    EXPECT_EQ(saved.totalSession, 1);
    EXPECT_EQ(services.analytics->progressions,
              (std::vector<FakeAnalytics::Event>{{engine::ProgressionStatus::Fail, "game", "stage_0"}}));
    EXPECT_EQ(services.social->events, std::vector<std::string>{"game_end"});
    // Unlike a win, a failed run sends no score.
    EXPECT_TRUE(services.leaderboard->scores.empty());
    ASSERT_EQ(overviews.size(), 1u);
    EXPECT_FALSE(overviews[0].stageCompleted);
    EXPECT_EQ(overviews[0].aircraftsRescued, 1);
    // Both outcomes count as cleared: an empty list, or a first aircraft that is switched off. The
    // empty check comes first because FirstInFlight must not be called on an empty list.
    EXPECT_TRUE(AircraftManager::Instance()->GetActiveHostages().empty() ||
                !FirstInFlight().object().activeSelf());
}

TEST_F(RunTest, AnAbandonedRunWritesTheSaveAndReportsNothing) {
    StartRun();
    AircraftManager::Instance()->LandHostage(FirstInFlight());
    game->Run(5.2);
    ASSERT_TRUE(built.run->IsBossLevel());
    built.run->AbortMission();

    const GameSave saved = SavedFile(*game);
    // The landing had brought the score to 1; abandoning clears it, yet the session still counts.
    EXPECT_EQ(saved.score, 0);
    EXPECT_EQ(saved.levelIndex, 1) << "abandoning keeps the boss level";
    EXPECT_EQ(saved.totalSession, 1);
    EXPECT_TRUE(services.analytics->progressions.empty());
    EXPECT_TRUE(services.social->events.empty());
    EXPECT_TRUE(overviews.empty());

    built.run->AbortMission();  // once more on the stopped controller: only the count moves
    EXPECT_EQ(SaveManager::LoadedSave().totalSession, 2);
}

TEST_F(RunTest, BurstsSpawnAtMostTheirCountAndComeMoreThanTheirIntervalApart) {
    // A reference into the controller's own list, changed before the start because the operation
    // takes its aircraft from these counts.
    Stage& stage = built.run->stages[0];
    stage.levels[0].helicopterCount = 3;
    stage.aircraftBurstCount = 2;
    stage.aircraftBurstDelta = 5;
    StartRun();
    AircraftManager& aircraft = *AircraftManager::Instance();
    const auto spawned = [this] {
        int count = 0;
        // Adds 1 for each task whose aircraft has been sent out. It reads through the active
        // operation, so it may only be called while one runs.
        for (const Task& task : built.run->IsOperationActive()->Tasks) count += task.HostageSpawned;
        return count;
    };
    EXPECT_EQ(aircraft.ActiveHostageCount(), 2) << "the first burst on the operation's first frame";
    EXPECT_EQ(spawned(), 2);

    // 4.8 s stay inside the 5 s interval and the further 0.4 s pass it. The second burst could
    // send 2, but only one of the 3 tasks is left.
    game->Run(4.8);
    EXPECT_EQ(aircraft.ActiveHostageCount(), 2);
    game->Run(0.4);
    EXPECT_EQ(aircraft.ActiveHostageCount(), 3) << "the task left over, and nothing twice";

    // A crash re-arms its task; the next burst flies a new aircraft for it.
    built.lives->lives(3);
    aircraft.CrashHostage(FirstInFlight());
    // The count drops from 3 to 2 because the crashed aircraft's task is open again.
    EXPECT_EQ(spawned(), 2);
    game->Run(5.2);
    EXPECT_EQ(aircraft.ActiveHostageCount(), 3);
    EXPECT_EQ(spawned(), 3);
}

TEST_F(RunTest, BossMissilesWaitForTheirStartTheirNumberAndTheCooldownAfterOneIsGone) {
    BossLevel& boss = built.run->stages[0].bossLevel;
    // The start, the limit, the delay and the cooldown all differ in effect, so each wait below
    // can be put down to one of them.
    boss.missileSpawnStart = 5;
    boss.maxMissiles = 1;
    boss.missileSpawnDelay = 2;
    boss.missileCooldown = 1;
    SaveManager::LoadedSave().levelIndex = 1;  // the boss level of the first stage
    StartRun();
    ASSERT_TRUE(built.run->IsBossLevel());
    // Refers to the controller's live list, so launches and explosions show without fetching it
    // again.
    std::vector<engine::Ref<Missile>>& flying = built.run->activeMissiles;

    game->Run(4.8);
    EXPECT_TRUE(flying.empty()) << "none before the boss level's spawn start";
    game->Run(0.4);
    ASSERT_EQ(flying.size(), 1u);
    game->Run(1.7);
    EXPECT_EQ(flying.size(), 1u) << "one in flight at most";

    // Gone 1.7 s after its launch: the next waits 1 s, past the 2 s after the launch.
    flying.front()->Explode();
    // The missile leaves the list during Explode itself, with no frame in between.
    EXPECT_TRUE(flying.empty());
    // Counted from the start of the operation, the first launch came just after 5 s and the
    // missile went at about 6.9 s. At 7.6 s the 2 s delay since the launch is over, but the
    // cooldown runs until about 7.9 s. The next 0.4 s lead to 8.0 s, past both.
    game->Run(0.7);
    EXPECT_TRUE(flying.empty());
    game->Run(0.4);
    EXPECT_EQ(flying.size(), 1u);
}

TEST_F(RunTest, AircraftCrashesCostALifeOnlyOutsideTheirGracePeriods) {
    built.lives->lives(3);
    built.lives->videoRetryLeft = 1;
    built.lives->lastLoss = -100;
    StartRun();
    // The same aircraft is reported each time, so only the timing differs between the reports.
    Hostage& crashed = FirstInFlight();

    // Seconds after the previous report, and the lives left after this one.
    struct Report {
        double after;
        int lives;
        const char* why;
    };
    // The reports fall at 0, 0.3, 1.0, 1.4 and 2.1 s. Two waits apply: a short one after each
    // counted crash, and 1.5 s after a lost life. At 1.0 s the crash counts but costs nothing, and
    // it is this crash that the report at 1.4 s is measured from. At 2.1 s both waits are over.
    const Report reports[] = {
        {0, 2, "the first crash costs a life"},
        {0.3, 2, "0.3 s after a counted crash costs nothing"},
        {0.7, 2, "counted, but within 1.5 s of the lost life"},
        {0.4, 2, "0.4 s after that counted one costs nothing"},
        {0.7, 1, "2.1 s after the lost life costs one"},
    };
    for (const Report& report : reports) {
        if (report.after > 0) game->Run(report.after);
        AircraftManager::Instance()->CrashHostage(crashed);
        EXPECT_EQ(built.lives->lives(), report.lives) << report.why;
    }
    // One life is left, so the run goes on.
    EXPECT_TRUE(built.run->enabled());
}

TEST_F(RunTest, ARunControllerWithoutStagesSaysSoAndTheGameGoesOn) {
    velmora::testing::LogCapture log;
    built.run->stages.clear();
    GameManager::StartGame();
    game->Step(3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The run controller has no stages"));
    // With no stages, Stage() gives an empty one and does not index into the empty list.
    EXPECT_EQ(built.run->Stage().levels.size(), 0u);
    game->Step(3);
}

TEST(StageIndexAtStartUp, AnIndexThatOnlyTheCachedStagesMakeValidSurvivesTheWake) {
    FakeServices services;
    engine::Ref<MissionController> run;
    Harness game(
        [&run](engine::Scene& scene) {
            // Created before the game manager, and with a single stage, so index 2 is out of range
            // when the controller wakes.
            MissionController& controller = scene.CreateObject("run").Add<MissionController>();
            controller.stages.resize(1);
            controller.stages[0].levels.resize(1);
            run = controller;
            engine::SceneObject& manager = scene.CreateObject("game");
            manager.Add<GameManager>();
            // A child of the game manager's object; it brings in the stages cached in the
            // preferences.
            scene.CreateObject("stages", &manager.transform()).Add<AdHTTPService>();
        },
        std::vector{services.Module()});
    SaveManager::LoadedSave().stageIndex = 2;
    SaveManager::SaveCurrentLoadedSave();
    // The preferences must be opened on the harness's data folder, so the cache is written where
    // the rebooted game looks for it.
    ASSERT_TRUE(engine::Preferences::Shared().Open(game.dataFolder()));
    engine::Preferences::Shared().SetString(AdHTTPService::kStagesDataKey,
                                            R"({"stages":[{"id":5,"levels":[{}]},{"id":6,"levels":[{}]}]})");
    engine::Preferences::Shared().Save();

    // The controller wakes with one stage, before the game manager merges the cached two.
    game.Reboot();
    game.Step(2);
    // One built-in stage plus the two cached ones: index 0 is the built-in stage, 1 has id 5 and 2
    // has id 6.
    ASSERT_EQ(run->stages.size(), 3u);
    EXPECT_EQ(run->StageIndex(), 2);
    EXPECT_EQ(run->Stage().id, 6);

    // Without the cache the same save plays the first stage, and keeps its index for a later merge.
    engine::Preferences::Shared().DeleteKey(AdHTTPService::kStagesDataKey);
    engine::Preferences::Shared().Save();
    game.Reboot();
    game.Step(2);
    // Only one stage exists now, so index 2 falls back to 0 for play, while the file keeps the 2.
    EXPECT_EQ(run->StageIndex(), 0);
    EXPECT_EQ(SavedFile(game).stageIndex, 2);
}
