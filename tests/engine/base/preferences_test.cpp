/*
 * Runs the key-value store against real temporary folders. Values set in one instance go through
 * Save into preferences.json and come back through Open in another. Open must come before Save, as
 * it tells the store its folder, and it also drops what was set in memory earlier. When Open
 * refuses what it finds, it returns false, but the store is empty and can be used and saved.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <limits>
#include <string>

#include "engine/base/file.h"
#include "engine/base/preferences.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

using engine::LogLevel;
using engine::Preferences;
using velmora::testing::LogCapture;
using velmora::testing::TempFolder;

TEST(Preferences, KeepsIntegersFloatsAndStringsAcrossSaves) {
    TempFolder folder;
    Preferences written;
    EXPECT_TRUE(written.Open(folder.path()));
    written.SetInt("rated", 1);
    written.SetString("StagesData", "{\"flights\":[]}");
    written.SetFloat("volume", 0.8f);
    written.SetInt("gone", 5);
    written.DeleteKey("gone");
    ASSERT_TRUE(written.Save());
    // The whole text is compared, so key order counts: here it is the order of setting, where byte
    // order would put the capital S first. The float is written as the short 0.8, not with the
    // digits of its nearest binary value.
    EXPECT_EQ(engine::ReadFile(folder / "preferences.json"),
              "{\"rated\":1,\"StagesData\":\"{\\\"flights\\\":[]}\",\"volume\":0.8}");

    Preferences read;
    EXPECT_TRUE(read.Open(folder.path() + "/"));
    EXPECT_EQ(read.GetInt("rated"), 1);
    EXPECT_EQ(read.GetString("StagesData"), "{\"flights\":[]}");
    EXPECT_EQ(read.GetFloat("volume"), 0.8f);
    EXPECT_FALSE(read.HasKey("gone"));
    read.DeleteAll();
    EXPECT_FALSE(read.HasKey("rated"));
}

TEST(Preferences, MissingKeysAndOtherTypesReadAsTheDefault) {
    Preferences p;
    p.SetString("text", "7");
    p.SetFloat("real", 1.5f);
    p.SetInt("whole", 3);
    p.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    // Types are not converted, with one exception: a whole number also reads as a float. The text
    // "7" is not parsed and 1.5 is not cut to 1. A stored NaN gives the default too.
    EXPECT_EQ(p.GetInt("none", -1), -1);
    EXPECT_EQ(p.GetInt("text", -1), -1);
    EXPECT_EQ(p.GetInt("real", -1), -1);
    EXPECT_EQ(p.GetString("whole", "d"), "d");
    EXPECT_EQ(p.GetFloat("text", 2), 2);
    EXPECT_EQ(p.GetFloat("whole"), 3);
    EXPECT_EQ(p.GetFloat("nan", 2), 2);
    p.SetString("whole", "now text");
    EXPECT_EQ(p.GetInt("whole", -1), -1);
    EXPECT_EQ(p.GetString("whole"), "now text");
}

// A damaged store holds what the player chose (the rating switches among it): it is moved aside, never
// written over.
TEST(Preferences, ADamagedFileStartsEmptyAndIsKeptAside) {
    // Valid JSON that is not a single object counts as damaged as well, and so does an empty file.
    const std::string texts[] = {
        "not json",
        "[1,2]",
        "42",
        "",
        std::string("\0\xFF\x13junk", 7),
        "{\"israted\":",
        std::string(100, '[') + std::string(100, ']'),
        "{\"a\":1}{\"b\":2}",
    };
    for (const std::string& damaged : texts) {
        TempFolder folder;
        const std::string path = folder / "preferences.json";
        ASSERT_TRUE(engine::ReplaceFile(path, damaged));
        LogCapture log;
        Preferences p;
        // Set before Open, to show that a failed Open clears the memory too.
        p.SetInt("before", 1);
        EXPECT_FALSE(p.Open(folder.path()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "kept as " + path + ".damaged")) << damaged;
        EXPECT_FALSE(p.HasKey("before"));
        p.SetInt("rated", 1);
        ASSERT_TRUE(p.Save());
        EXPECT_EQ(engine::ReadFile(path), "{\"rated\":1}");
        EXPECT_EQ(engine::ReadFile(path + ".damaged"), damaged);
    }
}

// A FIFO (or a folder) under the store's name must neither hold the start up nor be taken for a first start.
TEST(Preferences, WhatIsNoRegularFileIsRefusedAtOnceAndMovedAside) {
    TempFolder folder;
    const std::string path = folder / "preferences.json";
    // The order matters: the FIFO takes the name ".damaged", so the folder has to move to
    // ".damaged-1".
    for (const char* kind : {"fifo", "folder"}) {
        ASSERT_EQ(std::string(kind) == "fifo" ? ::mkfifo(path.c_str(), 0600) : ::mkdir(path.c_str(), 0700),
                  0);
        LogCapture log;
        Preferences p;
        EXPECT_FALSE(p.Open(folder.path())) << kind;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not a regular file")) << kind;
        EXPECT_FALSE(engine::NothingAt(path + (std::string(kind) == "fifo" ? ".damaged" : ".damaged-1")));
        p.SetInt("israted", 1);
        EXPECT_TRUE(p.Save()) << kind;
        // Removes the file just saved, freeing the name for the next round's mkdir.
        ASSERT_TRUE(engine::DeleteFile(path));
    }
}

TEST(Preferences, SaveFailsLoudlyWithoutAFolder) {
    TempFolder folder;
    LogCapture log;
    Preferences unopened;
    EXPECT_FALSE(unopened.Save());
    Preferences missing;
    EXPECT_TRUE(missing.Open(folder / "not-made-yet"));  // nothing to read is a first start
    missing.SetInt("rated", 1);
    EXPECT_FALSE(missing.Save());
    // One error for each failed Save; opening a folder that does not exist logs none.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(&Preferences::Shared(), &Preferences::Shared());
}
