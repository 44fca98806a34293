// The save and the preference store when the process dies mid-write, the disk is full or the folder cannot
// be written: the files always hold the old record or the new one, whole, and what was stored is never lost.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "engine/base/file.h"
#include "engine/base/json_record.h"
#include "engine/base/preferences.h"
#include "meta/coins/coin_manager.h"
#include "support/harness.h"
#include "support/log_capture.h"
#include "support/play/game_fixture.h"

namespace velmora::testing {
namespace {

/// Files left by writes that were cut short.
std::size_t Temporaries(const std::string& folder) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().find(".tmp-") != std::string::npos;
    return count;
}

int Rounds(const char* variable, int brief) {
    const char* text = std::getenv(variable);
    return text && std::atoi(text) > 0 ? std::atoi(text) : brief;
}

/// A record whose every part says which write it came from, large enough to take several writes to disk.
void Stamp(GameSave& save, int n) {
    save.coins = n;
    save.score = n;
    save.characterData.assign(300, {});
    for (auto& character : save.characterData) character.productID = "character-" + std::to_string(n);
}

/// The write number a whole, consistent save holds; -1 for anything else.
int StampOf(const std::string& text) {
    GameSave save;
    if (!engine::json::FromText(text, save)) return -1;
    for (const auto& character : save.characterData)
        if (character.productID != "character-" + std::to_string(save.coins)) return -1;
    return save.score == save.coins && save.characterData.size() == 300 ? save.coins : -1;
}

int PreferenceStampOf(const std::string& folder) {
    engine::Preferences store;
    if (!store.Open(folder)) return -1;
    const int n = store.GetInt("n", -1);
    return store.GetString("pad") == std::string(5000, static_cast<char>('a' + n % 26)) ? n : -1;
}

/// Saves both files again and again, numbering the writes from `first`, and reports each finished one on
/// `done`. Never returns.
[[noreturn]] void Writer(int first, int done) {
    engine::Preferences& store = engine::Preferences::Shared();
    store.Open(engine::Loop::dataFolder());
    for (int n = first;; ++n) {
        Stamp(SaveManager::LoadedSave(), n);
        SaveManager::SaveCurrentLoadedSave();
        store.SetInt("n", n);
        store.SetString("pad", std::string(5000, static_cast<char>('a' + n % 26)));
        store.Save();
        if (::write(done, &n, sizeof n) != sizeof n) ::_exit(3);
    }
}

// The brief form runs in CI; VELMORA_KILL_ROUNDS=1000 is the long one.
TEST(KilledWhileSaving, TheFilesHoldTheOldRecordOrTheNewOne) {
    LogCapture log;
    Harness harness;
    const std::string folder = harness.dataFolder();
    const std::string savePath = folder + "/" + std::string(SaveManager::kFileName);
    const int rounds = Rounds("VELMORA_KILL_ROUNDS", 20);
    std::mt19937 random(7);
    int saved = 0, stored = 0, killedBetween = 0;  // the writes the two files hold; 0 for none
    for (int round = 0; round < rounds; ++round) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const int first = std::max(saved, stored) + 1;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            Writer(first, pipe[1]);
        }
        ::close(pipe[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 50000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer died on its own in round " << round;
        int acknowledged = 0, n = 0;
        while (::read(pipe[0], &n, sizeof n) == sizeof n) acknowledged = n;
        ::close(pipe[0]);

        // A file holds the last finished write (or, before any, what it held) or the one under way.
        const auto holdsOldOrNew = [&](int now, int before) {
            return now == (acknowledged ? acknowledged : before) ||
                   now == (acknowledged ? acknowledged + 1 : first);
        };
        const std::optional<std::string> text = engine::ReadFile(savePath);
        const int savedNow = text ? StampOf(*text) : 0;
        ASSERT_TRUE(holdsOldOrNew(savedNow, saved))
            << "round " << round << ": the save holds write " << savedNow << " after " << acknowledged;
        const int storedNow =
            engine::FileExists(folder + "/preferences.json") ? PreferenceStampOf(folder) : 0;
        ASSERT_TRUE(holdsOldOrNew(storedNow, stored))
            << "round " << round << ": the preferences hold write " << storedNow << " after " << acknowledged;
        killedBetween += savedNow != storedNow;
        saved = savedNow;
        stored = storedNow;
    }
    const int last = std::max(saved, stored);
    std::printf(
        "%d rounds, %d writes in all, %d kills between the two files' writes, %zu temporary files left\n",
        rounds, last, killedBetween, Temporaries(folder));
    EXPECT_GT(last, 0) << "the kills came too early to catch writes";

    // The next launch reads both files and clears what the cut writes left.
    SaveManager::LoadSave();
    engine::Preferences::Shared().Open(folder);
    EXPECT_EQ(Temporaries(folder), 0u);
}

/// The game booted past the tutorial with a stored record, on a disk that takes no more bytes.
class FullDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveManager::LoadedSave().initialTutorialSeen = true;
        CoinManager::Amount(130);
        SaveManager::SaveCurrentLoadedSave();
        engine::Preferences::Shared().SetInt("stored", 1);
        ASSERT_TRUE(engine::Preferences::Shared().Save());
        game.Reboot();
        game.Run(1.5);
        stored = *engine::ReadFile(SavePath());
        storedPreferences = *engine::ReadFile(game.dataFolder() + "/preferences.json");
    }
    void TearDown() override { DiskHasRoom(); }

    std::string SavePath() const { return game.dataFolder() + "/" + std::string(SaveManager::kFileName); }
    /// A file may grow no further: writes fail as on a full disk (the signal such a write raises is ignored).
    void DiskFull() {
        ::getrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit none = limit;
        none.rlim_cur = 16;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    }
    void DiskHasRoom() { ::setrlimit(RLIMIT_FSIZE, &limit); }

    GameFixture game;
    std::string stored, storedPreferences;
    rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
};

TEST_F(FullDiskTest, AFailedWriteKeepsTheStoredFilesLogsAndTheGameGoesOn) {
    DiskFull();
    ASSERT_TRUE(game.Click("PlayButton")) << "Play writes the save";
    game.Run(0.5);
    game.Click(engine::Vector2{288, 512});
    game.Run(3);
    EXPECT_TRUE(MissionController::Instance()->enabled()) << "the run goes on";
    CoinManager::Amount(200);
    SaveManager::SaveCurrentLoadedSave();
    engine::Preferences::Shared().SetString("stored", std::string(100, '2'));
    EXPECT_FALSE(engine::Preferences::Shared().Save());

    EXPECT_TRUE(game.log().Contains(engine::LogLevel::Error, "Cannot write " + SavePath()));
    EXPECT_EQ(*engine::ReadFile(SavePath()), stored);
    EXPECT_EQ(*engine::ReadFile(game.dataFolder() + "/preferences.json"), storedPreferences);
    EXPECT_EQ(Temporaries(game.dataFolder()), 0u);

    // Room again: the next moment of writing stores what the game holds.
    DiskHasRoom();
    SaveManager::SaveCurrentLoadedSave();
    game.Reboot();
    game.Run(1);
    EXPECT_EQ(CoinManager::Amount(), 200);
}

// A folder the game may not write to: a forked child drops root (which writes anywhere) or the folder loses
// its write bits, then saves both files and reports what it saw.
TEST(UnwritableFolder, KeepsTheStoredFilesAndLogs) {
    Harness harness;
    const std::string folder = harness.dataFolder();
    Stamp(SaveManager::LoadedSave(), 1);
    SaveManager::SaveCurrentLoadedSave();
    engine::Preferences& store = engine::Preferences::Shared();
    store.Open(folder);
    store.SetInt("n", 1);
    ASSERT_TRUE(store.Save());
    const std::string savePath = folder + "/" + std::string(SaveManager::kFileName);
    const std::string stored = *engine::ReadFile(savePath);
    const std::string storedPreferences = *engine::ReadFile(store.path());

    ::chmod(folder.c_str(), 0555);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && ::setresuid(65534, 65534, 65534) != 0) ::_exit(10);
        LogCapture log;
        Stamp(SaveManager::LoadedSave(), 2);
        SaveManager::SaveCurrentLoadedSave();
        store.SetInt("n", 2);
        const bool saved = store.Save();
        ::_exit(saved ? 11 : log.Count(engine::LogLevel::Error) == 2 ? 0 : 12);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(folder.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: could not drop root; 11: saved anyway; 12: not two errors";
    EXPECT_EQ(*engine::ReadFile(savePath), stored);
    EXPECT_EQ(*engine::ReadFile(store.path()), storedPreferences);
}

}  // namespace
}  // namespace velmora::testing
