/*
 * Checks the default field values of a project settings asset, and that the static lookup by type
 * gives null until such an asset is stored and then returns the stored one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tools/draveth/mvc_project_settings.h"

using Draveth::MVCProjectSettings;

namespace {

class MVCProjectSettingsTest : public ::testing::Test {
protected:
    // The asset store is reached through static calls, so an entry left behind would make the null
    // check fail if the test were repeated in the same process.
    void TearDown() override { engine::Assets::Clear(); }
};

}  // namespace

TEST_F(MVCProjectSettingsTest, StartsWithItsDefaultsAndIsFoundByItsTypeName) {
    MVCProjectSettings fresh;
    EXPECT_EQ(fresh.nameSpace, "MyProject");
    EXPECT_EQ(fresh.projectFolder, "Assets/Scripts");
    EXPECT_EQ(fresh.pendingViewClassName, "");
    EXPECT_FALSE(fresh.isPendingViewControllerPair);
    EXPECT_EQ(fresh.pendingViewObjectID, 0);
    EXPECT_FALSE(fresh.hasBeenSetUp);

    EXPECT_EQ(MVCProjectSettings::Instance(), nullptr);
    auto stored = std::make_unique<MVCProjectSettings>();
    stored->nameSpace = "Velmora";
    engine::Assets::Add("Resources/MVCProjectSettings.asset", std::move(stored));
    ASSERT_NE(MVCProjectSettings::Instance(), nullptr);
    EXPECT_EQ(MVCProjectSettings::Instance()->nameSpace, "Velmora");
}
