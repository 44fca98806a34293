// The whole game against what it reads from outside its code going wrong: stage documents a server should
// never send, saves and preference stores that hold what the game does not expect, a FIFO, a symbolic link,
// and no data folder at all. Whatever comes, the game starts, a run has aircraft to rescue, and nothing the
// player had is lost.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/flight/aircraft_manager.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "engine/base/file.h"
#include "engine/base/preferences.h"
#include "meta/coins/coin_manager.h"
#include "meta/services/ad_http_service.h"
#include "support/play/game_fixture.h"

namespace velmora::testing {
namespace {

using engine::LogLevel;

std::string InFolder(const GameFixture& game, std::string_view name) {
    return game.dataFolder() + "/" + std::string(name);
}

/// Past the tutorial: Play, then a tap to take off. True when the run is on.
bool StartRun(GameFixture& game) {
    if (!game.Click("PlayButton")) return false;
    game.Run(0.5);
    game.Click(engine::Vector2{288, 512});
    game.Run(0.5);
    return MissionController::Instance()->enabled();
}

/// A game that has played its tutorial and asks the stage server for a reply, which the test gives.
class StageReplies : public ::testing::Test {
protected:
    void SetUp() override {
        SaveManager::LoadedSave().initialTutorialSeen = true;
        SaveManager::SaveCurrentLoadedSave();
        game.Reboot();
        game.Run(1);
    }
    /// The reply arrives as it would from the settings server.
    void Serve(std::string body) {
        AdHTTPService* http = GameManager::HttpService();
        http->url = "http://stages.test/orlith-0.1/settings/index";
        http->Init();
        game.services.http->Respond({.status = 200, .body = std::move(body)});
        game.Step(3);
    }
    std::string Stored() const {
        return engine::Preferences::Shared().GetString(AdHTTPService::kStagesDataKey);
    }
    const Stage& First() const { return MissionController::Instance()->stages.front(); }

    GameFixture game;
};

// A retune goes through; then every reply that would stall or break a run is ignored whole, the last good one
// stays stored, and the next launch, offline, plays the retuned stage with aircraft to rescue.
TEST_F(StageReplies, OnlyAPlayableStageDocumentReplacesTheLastGoodOne) {
    const std::string good = R"({"stages":[{"id":1,"freezeDuration":9,"aircraftBurstCount":3,)"
                             R"("levels":[{"helicopterCount":2},{"bigPlaneCount":1,"smallPlaneCount":1}]}]})";
    Serve(good);
    ASSERT_EQ(Stored(), good);
    ASSERT_EQ(First().freezeDuration, 9);
    const char* breaking[] = {
        R"({"stages":[{"id":1,"levels":[{"helicopterCount":0},{"helicopterCount":0}]}]})",
        R"({"stages":[{"id":1,"bossLevel":{"helicopterCount":0}}]})",
        R"({"stages":[{"id":1,"playerSpeedMultiplier":3e38}]})",
        R"({"stages":[{"id":1,"aircraftBurstCount":-3}]})",
        R"({"stages":[{"id":1,"levels":[{"bigPlaneCount":-4,"helicopterCount":2}]}]})",
        R"({"stages":[{"id":1,"bossLevel":{"missileSpeedMultiplier":1e30}}]})",
        R"({"stages":[{"id":99,"aircraftSpeedMultiplier":0}]})",
        R"({"flights":[{"productID":"com.tornquill.velmora.flight1","speedMultiplier":3e38}]})",
        R"({})",
        R"({"error":"login required"})",
        R"({"stages":[{"id":1,"freezeDuration":1e999}]})",
    };
    const std::size_t stageCount = MissionController::Instance()->stages.size();
    const int bossAircraft = First().bossLevel.HostageCount();
    for (const char* reply : breaking) {
        Serve(reply);
        EXPECT_EQ(Stored(), good) << reply;
        EXPECT_EQ(First().freezeDuration, 9) << reply;
        EXPECT_EQ(First().levels[0].helicopterCount, 2) << reply;
        EXPECT_EQ(First().bossLevel.HostageCount(), bossAircraft) << reply;
        EXPECT_EQ(MissionController::Instance()->stages.size(), stageCount) << reply;
        EXPECT_TRUE(game.log().Contains(LogLevel::Error, "the remote stage data")) << reply;
    }

    game.Reboot();  // the game asks no server: the settings name none
    game.Run(1);
    EXPECT_EQ(First().freezeDuration, 9) << "the stored reply applies offline";
    ASSERT_TRUE(StartRun(game));
    game.Run(4);
    EXPECT_GT(AircraftManager::Instance()->ActiveHostageCount(), 0) << "the run has aircraft to rescue";
}

// A stored reply that breaks the rules, from a build before them, is ignored at start-up and the shipped
// stages play.
TEST_F(StageReplies, AStoredReplyThatBreaksTheRulesIsIgnoredAtStartUp) {
    game.Reboot([&] {
        engine::Preferences store;
        store.Open(game.dataFolder());
        store.SetString(AdHTTPService::kStagesDataKey,
                        R"({"stages":[{"id":1,"levels":[{"helicopterCount":0}],)"
                        R"("bossLevel":{"helicopterCount":0},"aircraftBurstCount":0}]})");
        store.Save();
    });
    game.Run(1);
    EXPECT_GT(First().levels[0].HostageCount(), 0);
    ASSERT_TRUE(StartRun(game));
    game.Run(4);
    EXPECT_GT(AircraftManager::Instance()->ActiveHostageCount(), 0);
}

// Values the save holds in a form the game does not write: each field is read on its own, whole numbers
// written as floats are themselves, one bad entry costs that entry, and the original is kept aside.
TEST(OddSave, IsReadFieldByFieldAndTheOriginalIsKeptAside) {
    GameFixture game;
    game.Run(0.5);
    const std::string save =
        R"({"initialTutorialSeen":true,"coins":4.321e3,"bestRescuedAircraftCount":2147483648,)"
        R"("musicOn":"off","characterData":[{"productID":"com.tornquill.velmora.flight2","adsWatched":1.0},)"
        R"(null,{"productID":"com.tornquill.velmora.flight3","adsWatched":2,"unlocked":true}]})";
    game.Reboot([&] { ASSERT_TRUE(engine::ReplaceFile(InFolder(game, SaveManager::kFileName), save)); });
    game.Run(1);
    const GameSave& read = SaveManager::LoadedSave();
    EXPECT_EQ(CoinManager::Amount(), 4321);
    EXPECT_EQ(read.bestRescuedAircraftCount, 2147483647);
    EXPECT_TRUE(read.musicOn);
    ASSERT_GE(read.characterData.size(), 2u);
    EXPECT_EQ(read.characterData[0].adsWatched, 1);
    EXPECT_EQ(read.characterData[1].productID, "com.tornquill.velmora.flight3");
    EXPECT_TRUE(read.characterData[1].unlocked);
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "musicOn: \"off\""));
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "characterData[1]: null"));

    // Play writes the save; the original stays aside.
    ASSERT_TRUE(StartRun(game));
    EXPECT_EQ(engine::ReadFile(InFolder(game, "gameSave.dat.damaged")), save);
    EXPECT_NE(engine::ReadFile(InFolder(game, SaveManager::kFileName)), save);
}

TEST(OddSave, AnObjectWithNoneOfTheSavesKeysIsNoSave) {
    GameFixture game;
    game.Run(0.5);
    game.Reboot(
        [&] { ASSERT_TRUE(engine::ReplaceFile(InFolder(game, SaveManager::kFileName), R"({"a":1})")); });
    game.Run(1);
    EXPECT_EQ(engine::ReadFile(InFolder(game, "gameSave.dat.damaged")), R"({"a":1})");
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "The save could not be read"));
}

// A damaged store is moved aside, so that the game's next write of it cannot destroy the rating choices.
TEST(DamagedPreferences, AreKeptAsideAndTheGameStartsWithAnEmptyStore) {
    GameFixture game;
    game.Run(0.5);
    const std::string damaged = R"({"israted":1,"DontShowAds":1,"StagesData":"{\"st)";
    game.Reboot(
        [&] { ASSERT_TRUE(engine::ReplaceFile(InFolder(game, engine::Preferences::kFileName), damaged)); });
    game.Run(1);
    engine::Preferences::Shared().SetInt("rated", 1);
    ASSERT_TRUE(engine::Preferences::Shared().Save());
    EXPECT_EQ(engine::ReadFile(InFolder(game, "preferences.json.damaged")), damaged);
    EXPECT_TRUE(
        game.log().Contains(LogLevel::Error, "kept as " + InFolder(game, "preferences.json.damaged")));
}

// FIFOs under the names of the save and the store: opening one to read would wait for a writer forever. A
// watchdog lets a waiting reader go (by opening the writing end, which succeeds only while one waits) once
// the boot has had two seconds, and says so.
TEST(FifosInTheDataFolder, HoldUpNothingAndAreMovedAside) {
    GameFixture game;
    game.Run(0.5);
    const std::string store = InFolder(game, engine::Preferences::kFileName);
    const std::string save = InFolder(game, SaveManager::kFileName);
    std::atomic<bool> booted{false}, heldUp{false};
    std::thread watchdog;
    game.Reboot([&] {
        for (const std::string& fifo : {store, save}) {
            ::unlink(fifo.c_str());
            ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        }
        watchdog = std::thread([&] {
            const auto start = std::chrono::steady_clock::now();
            while (!booted) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) continue;
                for (const std::string& fifo : {store, save}) {
                    const int end = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                    if (end < 0) continue;
                    heldUp = true;
                    ::close(end);
                }
            }
        });
    });
    booted = true;
    watchdog.join();
    EXPECT_FALSE(heldUp) << "the boot waited on a FIFO";
    game.Run(1);

    SaveManager::SaveCurrentLoadedSave();
    EXPECT_TRUE(engine::Preferences::Shared().Save());
    struct stat moved {};
    ASSERT_EQ(::lstat((save + ".damaged").c_str(), &moved), 0);
    EXPECT_TRUE(S_ISFIFO(moved.st_mode)) << "the FIFO is kept aside, as a damaged save is";
    ASSERT_EQ(::lstat((store + ".damaged").c_str(), &moved), 0);
    EXPECT_TRUE(S_ISFIFO(moved.st_mode));
    EXPECT_TRUE(engine::FileExists(save)) << "the writes make regular files";
    EXPECT_TRUE(engine::FileExists(store));
}

// The save as a symbolic link to a file elsewhere: every write replaces the target whole, and the link stays.
TEST(LinkedSave, IsWrittenThroughToItsTarget) {
    GameFixture game;
    game.Run(0.5);
    const std::string elsewhere = InFolder(game, "elsewhere");
    const std::string target = elsewhere + "/progress.dat";
    game.Reboot([&] {
        std::filesystem::create_directory(elsewhere);
        ASSERT_TRUE(engine::ReplaceFile(target, R"({"initialTutorialSeen":true,"coins":77})"));
        ASSERT_TRUE(engine::ReplaceFile(target + ".tmp-999999-0", "left by a write that was killed"));
        ::unlink(InFolder(game, SaveManager::kFileName).c_str());
        std::filesystem::create_symlink("elsewhere/progress.dat", InFolder(game, SaveManager::kFileName));
    });
    game.Run(1);
    EXPECT_EQ(CoinManager::Amount(), 77);
    EXPECT_TRUE(engine::NothingAt(target + ".tmp-999999-0")) << "leftovers beside the target are removed";
    CoinManager::Amount(90);
    ASSERT_TRUE(StartRun(game));  // Play writes
    EXPECT_TRUE(std::filesystem::is_symlink(InFolder(game, SaveManager::kFileName)));
    game.Reboot();
    game.Run(1);
    EXPECT_EQ(CoinManager::Amount(), 90);
    EXPECT_TRUE(std::filesystem::is_symlink(InFolder(game, SaveManager::kFileName)));
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(elsewhere)) files += entry.exists();
    EXPECT_EQ(files, 1u) << "no temporary file is left beside the target";
}

// Without a data folder the game says so, plays, and writes nothing anywhere else (such as the root).
TEST(NoDataFolder, TheGamePlaysAndWritesNothingElsewhere) {
    const bool rootHadSave = !engine::NothingAt("/gameSave.dat");
    {
        GameFixture game(GameFixture::Options{.dataFolder = false});
        game.Run(3);
        game.Reboot();
        game.Run(1);
        EXPECT_TRUE(game.log().Contains(LogLevel::Error, "There is no data folder"));
        EXPECT_TRUE(MissionController::Instance() != nullptr);
    }
    if (!rootHadSave) {
        EXPECT_TRUE(engine::NothingAt("/gameSave.dat"));
        ::unlink("/gameSave.dat");
    }
}

}  // namespace
}  // namespace velmora::testing
