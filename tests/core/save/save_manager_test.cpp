/*
 * Drives the save code through real files in the harness's data folder and checks both the record
 * in memory and the text on disk. A test either changes the held record and saves it, or writes
 * text to the file and loads it. LoadSave reads the file again and replaces the record, while
 * LoadedSave hands out the one already held. A reboot drops that record, so the next LoadedSave
 * goes to the disk. The record is reached through static calls, so a test builds its Harness
 * before touching it.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/save/save_manager.h"
#include "engine/base/file.h"
#include "support/harness.h"
#include "support/log_capture.h"

using velmora::GameSave;
using velmora::SaveManager;
using velmora::testing::Harness;
using velmora::testing::LogCapture;

namespace {

std::string SavePath(const Harness& game) {
    return game.dataFolder() + "/gameSave.dat";
}

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    // A file that cannot be opened gives an empty string, so it is the caller's comparison that
    // reports a missing file.
    text << in.rdbuf();
    return text.str();
}

void Write(const std::string& path, const std::string& text) {
    // The temporary stream ends with the statement, which flushes and closes the file, so a load
    // right after it sees the whole text.
    std::ofstream(path) << text;
}

std::vector<std::string> FolderNames(const Harness& game) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(game.dataFolder()))
        names.push_back(entry.path().filename().string());
    // A directory_iterator gives entries in no specified order; sorting lets callers compare with
    // a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Fresh does not mean all zeros: the three switches and both rewards start true, so a field that
// cannot be read has to fall back to its own default.
void ExpectFresh(const GameSave& save) {
    EXPECT_EQ(save.bestRescuedAircraftCount, 0);
    EXPECT_EQ(save.score, 0);
    EXPECT_EQ(save.coins, 0);
    EXPECT_FALSE(save.initialTutorialSeen);
    EXPECT_TRUE(save.musicOn);
    EXPECT_TRUE(save.soundOn);
    EXPECT_TRUE(save.hapticOn);
    EXPECT_TRUE(save.day2Reward);
    EXPECT_TRUE(save.day6Reward);
    EXPECT_EQ(save.stageIndex, 0);
    EXPECT_TRUE(save.lastTimePlayed.empty());
    EXPECT_TRUE(save.characterData.empty());
}

// Files larger than `bytes` cannot be written while it lives; this holds for every user, unlike permissions.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &_old);
        // Writing past the limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored the write fails with an error instead, which the save code can then
        // handle.
        _oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = _old;
        // Only the soft limit is lowered. The hard limit stays as it was, so an ordinary user may
        // raise the soft one again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back up before the old signal handling returns; the other way round, a
        // write in between could end the process.
        setrlimit(RLIMIT_FSIZE, &_old);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    rlimit _old{};
    void (*_oldHandler)(int) = nullptr;
};

}  // namespace

TEST(SaveManager, AFirstLaunchIsFreshAndWritesNothingUntilAsked) {
    Harness game;
    game.Step(3);
    ExpectFresh(SaveManager::LoadedSave());
    game.Step(3);
    EXPECT_FALSE(engine::FileExists(SavePath(game)));

    SaveManager::SaveCurrentLoadedSave();
    const std::string text = Read(SavePath(game));
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the text begins with these keys, in this order.
    EXPECT_EQ(
        text.rfind(R"({"bestRescuedAircraftCount":0,"score":0,"coins":0,"initialTutorialSeen":false,)", 0),
        0u)
        << text;
    EXPECT_NE(text.find(R"("day2Reward":true,"day6Reward":true,"groundMatIndex":0,"selectedCharacterID":"",)"
                        R"("characterData":[]})"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find(' '), std::string::npos) << "compact form";
}

TEST(SaveManager, ARecordSurvivesARebootFieldForFieldAndInOrder) {
    Harness game;
    // This is a reference to the held record, so the assignments below change what
    // SaveCurrentLoadedSave writes.
    GameSave& save = SaveManager::LoadedSave();
    save.bestRescuedAircraftCount = 41;
    save.score = 7;
    save.coins = 1234;
    save.initialTutorialSeen = true;
    save.musicOn = false;
    save.stageIndex = 3;
    save.levelIndex = 2;
    save.lastTimePlayed = "2026-12-29T16:05:00";
    save.day6Reward = false;
    save.selectedCharacterID = "craft.owl";
    // The ids are not in alphabetical order; a save or load that sorted them would put craft.ant
    // first and fail below.
    save.characterData = {{"craft.owl", 2, true}, {"craft.bee", 0, false}, {"craft.ant", 5, false}};
    SaveManager::SaveCurrentLoadedSave();
    const std::string written = Read(SavePath(game));

    game.Reboot();
    game.Step(2);
    const GameSave& read = SaveManager::LoadedSave();
    EXPECT_EQ(read.bestRescuedAircraftCount, 41);
    EXPECT_EQ(read.score, 7);
    EXPECT_EQ(read.coins, 1234);
    EXPECT_TRUE(read.initialTutorialSeen);
    EXPECT_FALSE(read.musicOn);
    EXPECT_TRUE(read.soundOn);
    EXPECT_EQ(read.stageIndex, 3);
    EXPECT_EQ(read.levelIndex, 2);
    EXPECT_EQ(read.lastTimePlayed, "2026-12-29T16:05:00");
    EXPECT_TRUE(read.day2Reward);
    EXPECT_FALSE(read.day6Reward);
    EXPECT_EQ(read.selectedCharacterID, "craft.owl");
    ASSERT_EQ(read.characterData.size(), 3u);
    EXPECT_EQ(read.characterData[0].productID, "craft.owl");
    EXPECT_EQ(read.characterData[0].adsWatched, 2);
    EXPECT_TRUE(read.characterData[0].unlocked);
    EXPECT_EQ(read.characterData[1].productID, "craft.bee");
    EXPECT_EQ(read.characterData[2].adsWatched, 5);

    // Comparing the whole text also covers the order of the keys and the fields that have no check
    // of their own above.
    SaveManager::SaveCurrentLoadedSave();
    EXPECT_EQ(Read(SavePath(game)), written) << "reading and writing again changes nothing";
}

TEST(SaveManager, EachFieldIsReadOnItsOwnAndTheOriginalIsKeptAsideWhenOneIsNot) {
    Harness game;
    // Good and bad values are mixed, so that one bad field must not stop those after it:
    // levelIndex 2 follows the fractional stageIndex and is still read.
    const std::string text =
        R"({"score":5,"coins":"lots","musicOn":0,"day2Reward":false,"stageIndex":1.5,"levelIndex":2,)"
        R"("selectedCharacterID":7,"unknownKey":[1,2],"characterData":{"productID":"x"}})";
    Write(SavePath(game), text);
    LogCapture log;
    const GameSave& save = SaveManager::LoadSave();
    EXPECT_EQ(save.score, 5);
    EXPECT_EQ(save.levelIndex, 2);
    EXPECT_FALSE(save.day2Reward);
    EXPECT_TRUE(save.day6Reward) << "absent";
    EXPECT_EQ(save.coins, 0) << "a text for a number";
    EXPECT_TRUE(save.musicOn) << "a number for a bool";
    EXPECT_EQ(save.stageIndex, 0) << "a fraction for an integer";
    EXPECT_TRUE(save.selectedCharacterID.empty()) << "a number for a text";
    EXPECT_TRUE(save.characterData.empty()) << "an object for a list";
    // A file that parses is copied aside and also stays in place, unlike one that does not parse,
    // which is moved away and leaves no gameSave.dat.
    EXPECT_EQ(FolderNames(game), (std::vector<std::string>{"gameSave.dat", "gameSave.dat.damaged"}));
    EXPECT_EQ(Read(SavePath(game) + ".damaged"), text) << "the original, whole";
    EXPECT_EQ(Read(SavePath(game)), text) << "left for the next write to replace";
    for (const std::string& named : std::vector<std::string>{
             "coins: \"lots\"", "musicOn: 0", "stageIndex: 1.5", "selectedCharacterID: 7",
             "unknownKey: the key names no field; [1,2] not read", "characterData: {\"productID\":\"x\"}",
             "kept as " + SavePath(game) + ".damaged"})
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, named)) << named;
}

TEST(SaveManager, WholeNumbersWrittenAsFloatsAreThemselvesAndNumbersBeyondAnIntAreClamped) {
    struct Case {
        const char* coins;
        int read;
        bool keptAside;
    };
    // The value decides, not its spelling: 4.321e3 is exactly 4321 and is taken, while 4321.5 has
    // a fraction and the quoted 4321 is a text, so both give the default 0. A number out of range
    // stops at the nearer end of int: 2147483648 is one above the maximum and reads as 2147483647.
    // Clamping loses the number that was written, so the original is kept aside then as well.
    const Case cases[] = {
        {"4321", 4321, false},
        {"4321.0", 4321, false},
        {"4.321e3", 4321, false},
        {"-7", -7, false},
        {"\"4321\"", 0, true},
        {"4321.5", 0, true},
        {"2147483648", 2147483647, true},
        {"-1e300", -2147483647 - 1, true},
        {"18446744073709551615", 2147483647, true},
    };
    for (const Case& c : cases) {
        Harness game;
        Write(SavePath(game), std::string(R"({"score":3,"coins":)") + c.coins + "}");
        LogCapture log;
        const GameSave& save = SaveManager::LoadSave();
        EXPECT_EQ(save.coins, c.read) << c.coins;
        EXPECT_EQ(save.score, 3) << c.coins;
        EXPECT_EQ(engine::FileExists(SavePath(game) + ".damaged"), c.keptAside) << c.coins;
        // A count of one shows that the bad field and the kept copy are told in a single error,
        // not in one each.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.keptAside ? 1 : 0) << c.coins;
    }
}

TEST(SaveManager, OneBadCharacterEntryIsDroppedAlone) {
    Harness game;
    std::string list;
    // Writes 2003 elements, of which 2001 are good: a null goes in before c1000 and an entry
    // without productID before c1500. The null has entries 0 to 999 ahead of it, so the log names
    // it characterData[1000], its place in the file. Once it is dropped, c1000 takes that same
    // place in the loaded list.
    for (int i = 0; i < 2001; ++i) {
        if (i == 1000)
            list += "null,";
        else if (i == 1500)
            list += R"({"adsWatched":3},)";  // no identity
        // Entry 2 has a text where unlocked should be a bool. That costs the field and not the
        // entry, so the size below still counts it.
        list += R"({"productID":"c)" + std::to_string(i) + R"(","adsWatched":)" + std::to_string(i % 7) +
                R"(,"unlocked":)" +
                (i == 2  ? "\"yes\""
                 : i % 2 ? "true"
                         : "false") +
                "},";
    }
    // Every entry ends in a comma, and JSON allows none before the closing bracket.
    list.pop_back();
    Write(SavePath(game), R"({"coins":9,"characterData":[)" + list + "]}");
    LogCapture log;
    const GameSave& save = SaveManager::LoadSave();
    ASSERT_EQ(save.characterData.size(), 2001u);
    EXPECT_EQ(save.characterData[1000].productID, "c1000") << "the entries keep their order";
    // The last entry stands behind both dropped ones. Finding 2000 % 7 = 5 at index 2000 shows
    // that neither left a gap; one place off, 1999 % 7 would give 4.
    EXPECT_EQ(save.characterData[2000].adsWatched, 2000 % 7);
    EXPECT_TRUE(save.characterData[1].unlocked);
    EXPECT_FALSE(save.characterData[2].unlocked) << "a text for a bool keeps the fresh value";
    EXPECT_EQ(save.coins, 9);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "characterData[1000]: null is not a character's entry"));
    EXPECT_TRUE(engine::FileExists(SavePath(game) + ".damaged"));
}

TEST(SaveManager, AFileThatDoesNotParseIsKeptAsideAndNeverOverwritten) {
    Harness game;
    const std::string path = SavePath(game);
    LogCapture log;
    // The text breaks off where a value is due, so there is no complete object to take even the
    // score from.
    Write(path, R"({"score":12,"coins":)");
    ExpectFresh(SaveManager::LoadSave());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "gameSave.dat.damaged"));
    EXPECT_EQ(Read(path + ".damaged"), R"({"score":12,"coins":)");
    // With the damaged file moved away, the next save creates gameSave.dat anew and cannot write
    // over the original.
    EXPECT_FALSE(engine::FileExists(path));

    // The game goes on, writes its fresh save, and a second damaged file finds a name of its own.
    SaveManager::LoadedSave().coins = 3;
    SaveManager::SaveCurrentLoadedSave();
    game.Step(2);
    Write(path, "not json at all");
    // The reboot drops the held record. Without it LoadedSave would return the one with 3 coins
    // and not look at the file.
    game.Reboot();
    ExpectFresh(SaveManager::LoadedSave());
    EXPECT_EQ(Read(path + ".damaged"), R"({"score":12,"coins":)");
    // The name .damaged is taken, so this file gets the next free one; the loads below go on to -2
    // and -3.
    EXPECT_EQ(Read(path + ".damaged-1"), "not json at all");

    // Text that parses but is not an object, or an object with none of the save's keys, is no save either.
    Write(path, "[1,2,3]");
    ExpectFresh(SaveManager::LoadSave());
    EXPECT_EQ(Read(path + ".damaged-2"), "[1,2,3]");
    Write(path, R"({"error":"login required"})");
    ExpectFresh(SaveManager::LoadSave());
    EXPECT_EQ(Read(path + ".damaged-3"), R"({"error":"login required"})");
    // No gameSave.dat is listed, because the last bad file was moved away and nothing has been
    // saved since.
    EXPECT_EQ(FolderNames(game),
              (std::vector<std::string>{"gameSave.dat.damaged", "gameSave.dat.damaged-1",
                                        "gameSave.dat.damaged-2", "gameSave.dat.damaged-3"}));
}

TEST(SaveManager, AFailedWriteIsLoggedKeepsTheOldFileAndTheGameGoesOn) {
    Harness game;
    const std::string path = SavePath(game);
    SaveManager::LoadedSave().coins = 10;
    SaveManager::SaveCurrentLoadedSave();
    const std::string old = Read(path);

    LogCapture log;
    SaveManager::LoadedSave().coins = 99;
    {
        // Sixteen bytes are fewer than the first key alone needs, so no save fits. The block ends
        // the limit before the checks, and the later save runs without it.
        FileSizeLimit tiny(16);
        SaveManager::SaveCurrentLoadedSave();
    }
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    // Writing straight into gameSave.dat would have left it cut short here. The new text therefore
    // has to go to another file first and take the old one's place only when it is complete.
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(FolderNames(game), std::vector<std::string>{"gameSave.dat"}) << "no temporary file is left";
    game.Step(3);
    EXPECT_EQ(SaveManager::LoadedSave().coins, 99) << "the record in memory is untouched";

    SaveManager::SaveCurrentLoadedSave();
    // The held record has 99 coins in any case; only LoadSave, which reads the disk again, proves
    // that the write arrived.
    EXPECT_EQ(SaveManager::LoadSave().coins, 99) << "the next write goes through";
}

TEST(SaveManager, SavingWithNoRecordHeldLogsAndLeavesTheFile) {
    Harness game;
    Write(SavePath(game), R"({"coins":8})");
    // After this no record is held. A call to LoadedSave before the save would load one, and the
    // null case would not be reached.
    game.Reboot();
    LogCapture log;
    SaveManager::SaveCurrentLoadedSave();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Trying to save a game save that is null!"));
    EXPECT_EQ(Read(SavePath(game)), R"({"coins":8})");
}

TEST(SaveManager, ALoadReplacesTheRecordForEveryReaderAndARestoreStartsFresh) {
    Harness game;
    Write(SavePath(game), R"({"coins":8})");
    SaveManager::LoadedSave().coins = 50;  // made to the lazily loaded record, then lost
    EXPECT_EQ(SaveManager::LoadSave().coins, 8);
    EXPECT_EQ(SaveManager::LoadedSave().coins, 8);

    SaveManager::RestoreSaveAndState();
    EXPECT_FALSE(engine::FileExists(SavePath(game)));
    // Deleting the file alone would not be enough: the held record would still show 8 coins here.
    ExpectFresh(SaveManager::LoadedSave());
}

TEST(GameSave, ADateTimeIsAFileTimeBothWays) {
    using namespace std::chrono;
    const GameSave::JsonDateTime epoch{system_clock::time_point{}};
    // A file time counts steps of 100 ns from the start of the year 1601. The Unix epoch lies
    // 11,644,473,600 s after that, and at 10,000,000 steps a second this is the number expected.
    EXPECT_EQ(epoch.value, 116'444'736'000'000'000LL);
    GameSave::JsonDateTime later;
    later.value = epoch.value + 25'000'000;  // 2.5 s
    EXPECT_EQ(static_cast<system_clock::time_point>(later), system_clock::time_point{} + milliseconds(2500));
}
