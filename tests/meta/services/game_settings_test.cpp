/*
 * Reads the shipped settings and then a series of damaged ones, checking that each problem ends in
 * default values and not in a failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/file.h"
#include "meta/services/game_settings.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

using velmora::GameSettings;
using velmora::testing::LogCapture;
using velmora::testing::TempFolder;

TEST(GameSettings, AsShippedTheGameContactsNobodyAndCarriesAVideoKey) {
    // The path is relative, so the test has to run from the folder that holds "assets".
    const GameSettings shipped = GameSettings::Read("assets");
    EXPECT_EQ(shipped.settingsServerHost, "");
    EXPECT_EQ(shipped.remoteSettingsAddress, "");
    EXPECT_FALSE(shipped.leaderboardID.empty());
    ASSERT_EQ(shipped.rewardedVideoKey.size(), 8u);
    // npos means that no character outside the hexadecimal digits was found in the eight.
    EXPECT_EQ(shipped.rewardedVideoKey.find_first_not_of("0123456789abcdefABCDEF"), std::string::npos);
}

TEST(GameSettings, AMissingOrDamagedFileOrAnUnfitValueGivesTheDefaults) {
    TempFolder folder;
    LogCapture quiet;
    EXPECT_EQ(GameSettings::Read(folder.path()).leaderboardID, "");
    // The JSON stops after the colon, so the document cannot be parsed at all.
    ASSERT_TRUE(engine::ReplaceFile(folder.path() + "/settings.json", "{\"settingsServerHost\":"));
    EXPECT_EQ(GameSettings::Read(folder.path()).settingsServerHost, "");
    ASSERT_TRUE(engine::ReplaceFile(folder.path() + "/settings.json",
                                    R"({"settingsServerHost":8080,"leaderboardID":"best"})"));
    const GameSettings read = GameSettings::Read(folder.path());
    // The number does not fit a text field, so that field alone falls back to its default; the
    // valid leaderboardID beside it is kept.
    EXPECT_EQ(read.settingsServerHost, "");
    EXPECT_EQ(read.leaderboardID, "best");
}
