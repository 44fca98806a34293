// Ground themes: a stored index that no longer names a theme starts over at the first.

#include <gtest/gtest.h>

#include "core/field/environment_manager.h"
#include "core/save/game_save.h"
#include "core/save/save_manager.h"
#include "engine/scene/scene.h"
#include "support/harness.h"

namespace velmora::testing {
namespace {

struct ThemeCase {
    int stored;
    int expected;
};

class EnvironmentThemeTest : public ::testing::TestWithParam<ThemeCase> {};

TEST_P(EnvironmentThemeTest, TheStoredThemeIsUsedWhileTheListHoldsIt) {
    engine::Ref<EnvironmentManager> environment;
    Harness game([&](engine::Scene& scene) {
        SaveManager::LoadedSave().groundMatIndex = GetParam().stored;
        EnvironmentManager& e = scene.CreateObject("Environment").Add<EnvironmentManager>();
        e.groundMats.resize(3);
        environment = e;
    });
    game.Step();
    EXPECT_EQ(environment->groundMatIndex, GetParam().expected);
    EXPECT_EQ(SaveManager::LoadedSave().groundMatIndex, GetParam().expected);

    // Leaving the game-over screen four times from the first theme ends on the second.
    environment->groundMatIndex = 0;
    for (int i = 0; i < 4; ++i) environment->SetNextGroundMaterial();
    EXPECT_EQ(environment->groundMatIndex, 1);
}

INSTANTIATE_TEST_SUITE_P(Themes, EnvironmentThemeTest,
                         ::testing::Values(ThemeCase{2, 2}, ThemeCase{3, 0}, ThemeCase{7, 0},
                                           ThemeCase{-1, 0}));

}  // namespace
}  // namespace velmora::testing
