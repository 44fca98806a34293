/*
 * Checks file reading, replacing, moving, deleting and path joining against a real temporary
 * folder. Tests make their own folder, act on it through the engine calls, then read back both the
 * contents and the list of names, so stray files show up as well as wrong bytes. The failure cases
 * also count the errors caught by a log capture, which pins down which outcomes are silent and
 * which are reported.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "engine/base/file.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

using engine::LogLevel;
using velmora::testing::LogCapture;
using velmora::testing::TempFolder;
using Names = std::vector<std::string>;

TEST(File, ReplaceCreatesAndReplacesWholeFilesLeavingNothingElse) {
    TempFolder folder;
    const std::string path = folder / "save.dat";
    // The explicit length of 15 keeps the NUL bytes at both ends; built from a plain C string,
    // this would stop at the first byte.
    const std::string binary("\0\x01\xFFnull inside\0", 15);
    // A shorter text follows a longer one, so leftover bytes from the previous contents would
    // show.
    const std::string texts[] = {"first version, rather long", "short", "", binary, std::string(200000, 'x')};
    for (const std::string& text : texts) {
        ASSERT_TRUE(engine::ReplaceFile(path, text));
        EXPECT_EQ(engine::ReadFile(path), text);
        EXPECT_EQ(folder.Names(), Names{"save.dat"});
    }
}

TEST(File, MissingFilesReadAsNothingWithoutALogLine) {
    TempFolder folder;
    LogCapture log;
    EXPECT_EQ(engine::ReadFile(folder / "none"), std::nullopt);
    EXPECT_FALSE(engine::FileExists(folder / "none"));
    // Deleting what is already absent counts as success.
    EXPECT_TRUE(engine::DeleteFile(folder / "none"));
    EXPECT_EQ(log.lines().size(), 0u);
    EXPECT_EQ(engine::ReadFile(folder.path()), std::nullopt);  // a folder is not a file
    EXPECT_FALSE(engine::FileExists(folder.path()));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(File, AFailedReplaceLogsOnceAndLeavesTheOldFileWhole) {
    TempFolder folder;
    const std::string path = folder / "save.dat";
    ASSERT_TRUE(engine::ReplaceFile(path, "old"));
    ASSERT_EQ(::mkdir((folder / "taken").c_str(), 0755), 0);
    {
        LogCapture log;
        EXPECT_FALSE(engine::ReplaceFile(folder / "missing/save.dat", "new"));
        EXPECT_FALSE(engine::ReplaceFile(folder / "taken", "new"));  // a folder stands at the target
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
    }
    {
        // The disk fills up half-way through the write.
        LogCapture log;
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        // Writing past the size limit raises SIGXFSZ, which by default kills the process. Ignored,
        // it turns into a failed write that ReplaceFile can report.
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit drops, so the process may raise it again afterwards. The 5000-byte
        // write cannot fit in 1000.
        small.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &small);
        bool replaced = engine::ReplaceFile(path, std::string(5000, 'n'));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        // Limit and signal handler are back in place before the checks, whose own output could
        // otherwise hit the limit.
        std::signal(SIGXFSZ, previous);
        EXPECT_FALSE(replaced);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, path));
    }
    // Without write permission on the folder no entry can be created or renamed in it, although
    // save.dat itself stays writable.
    if (::geteuid() != 0) {  // permissions do not bind root
        LogCapture log;
        ::chmod(folder.path().c_str(), 0555);
        EXPECT_FALSE(engine::ReplaceFile(path, "new"));
        ::chmod(folder.path().c_str(), 0755);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    EXPECT_EQ(engine::ReadFile(path), "old");
    EXPECT_EQ(folder.Names(), (Names{"save.dat", "taken"}));
}

TEST(File, DeleteAndMove) {
    TempFolder folder;
    ASSERT_TRUE(engine::ReplaceFile(folder / "a", "A"));
    ASSERT_TRUE(engine::ReplaceFile(folder / "b", "B"));
    EXPECT_TRUE(engine::MoveFile(folder / "a", folder / "b"));  // replaces b
    EXPECT_EQ(engine::ReadFile(folder / "b"), "A");
    EXPECT_FALSE(engine::FileExists(folder / "a"));
    EXPECT_TRUE(engine::DeleteFile(folder / "b"));
    EXPECT_FALSE(engine::FileExists(folder / "b"));
    LogCapture log;
    // The earlier move took "a" away. Unlike a delete, a move with no source is an error.
    EXPECT_FALSE(engine::MoveFile(folder / "a", folder / "c"));
    EXPECT_FALSE(engine::DeleteFile(folder.path()));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(folder.Names(), Names{});
}

TEST(File, AJoinedPathHasOneSeparatorWhateverTheFolderEndsWith) {
    struct Case {
        const char* folder;
        const char* joined;
    };
    for (const Case& c : {Case{"/home/a/Velmora", "/home/a/Velmora/share.jpg"},
                          Case{"/home/a/Velmora/", "/home/a/Velmora/share.jpg"},
                          Case{"/home/a/Velmora//", "/home/a/Velmora/share.jpg"}, Case{"/", "/share.jpg"},
                          Case{"", "share.jpg"}})
        EXPECT_EQ(engine::JoinPath(c.folder, "share.jpg"), c.joined) << c.folder;
}
