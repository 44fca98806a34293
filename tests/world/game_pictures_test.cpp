// Pictures of the play screens in the whole game, over the real field, and of a boss level's missile closing
// in, for a person to look at: drawn only when VELMORA_GAME_PICTURES names a folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "core/combat/missile.h"
#include "core/flight/player.h"
#include "core/game_manager.h"
#include "core/run/mission_controller.h"
#include "core/save/save_manager.h"
#include "engine/graphics/device.h"
#include "engine/graphics/texture.h"
#include "engine/scene/transform.h"
#include "meta/screens/settings_ui.h"
#include "meta/screens/ui_manager.h"
#include "support/play/game_fixture.h"

namespace velmora::testing {
namespace {

TEST(GamePictures, ThePlayScreensOverTheField) {
    const char* folder = std::getenv("VELMORA_GAME_PICTURES");
    if (folder == nullptr || *folder == '\0') GTEST_SKIP() << "set VELMORA_GAME_PICTURES to a folder";
    std::string error;
    // Kept to the end of the process, as closing it would unload the driver before the leak checker looks.
    engine::GraphicsDevice* device = engine::GraphicsDevice::Open({}, error).release();
    ASSERT_NE(device, nullptr) << error;
    GameFixture game(1, device);
    auto keep = [&](const std::string& name) {
        std::unique_ptr<engine::Texture2D> frame = device->ReadFrame();
        ASSERT_TRUE(frame);
        std::vector<unsigned char> png = frame->EncodeToPNG();
        std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    };

    game.Run(1.5);
    keep("tutorial_drag");
    game.Click(kCentre);
    game.Run(2.5);
    keep("tutorial_goal");

    SaveManager::LoadedSave().initialTutorialSeen = true;
    SaveManager::SaveCurrentLoadedSave();
    game.Reboot();
    game.Run(1.5);
    keep("start_menu");
    UIManager::SettingsUI()->Show();
    game.Run(0.5);
    keep("settings");
    UIManager::SettingsUI()->Hide();

    ASSERT_TRUE(game.Click("PlayButton"));
    game.Run(1);
    keep("tap_to_start");
    game.Click(kCentre);
    game.Run(3);
    keep("run");
    ASSERT_TRUE(game.Click("PauseBtn"));
    game.Run(0.5);
    keep("pause");

    // The boss level of stage 10, the moment its first missile closes in on the craft.
    GameSave& save = SaveManager::LoadedSave();
    save.stageIndex = 9;
    save.levelIndex = static_cast<int>(MissionController::Instance()->stages[9].levels.size());
    game.Reboot();
    game.Run(1.5);
    ASSERT_TRUE(game.Click("PlayButton"));
    game.Run(1);
    game.Click(kCentre);
    auto closingIn = [] {
        const engine::Transform& craft = GameManager::Player()->transform();
        for (const engine::Ref<Missile>& missile : MissionController::Instance()->activeMissiles) {
            if (!missile || missile->exploded) continue;
            const engine::Vector3 to = craft.position() - missile->transform().position();
            if (to.magnitude() < 70 && engine::Vector3::Dot(to, missile->transform().forward()) > 0)
                return true;
        }
        return false;
    };
    for (int frame = 0; frame < 20 / Harness::kFrame && !closingIn(); ++frame) game.Step();
    EXPECT_TRUE(closingIn());
    keep("boss_missile");
}

}  // namespace
}  // namespace velmora::testing
