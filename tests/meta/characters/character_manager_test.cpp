// The character list and its unlock state in the save, through the real loop.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "core/save/save_manager.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "meta/characters/character_manager.h"
#include "meta/characters/character_model.h"
#include "support/harness.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

// Shared by the scene setup and the gift test, so both mean the third character.
constexpr const char* kDay3Gift = "com.tornquill.velmora.flight17";

// Boots a scene with a character manager and lets each test choose the saved entries that Init
// meets.
class Characters : public ::testing::Test {
protected:
    std::unique_ptr<testing::Harness> game;
    engine::Ref<CharacterManager> manager;
    engine::Ref<engine::SceneObject> second;

    /// Three characters: the default one unlocked, one for three videos, the day-3 gift.
    void Boot(std::vector<GameSave::CharacterData> saved = {}, bool twoManagers = false) {
        // The old harness goes first; resetting straight to a new one would build the second while
        // the first still lives.
        game.reset();
        // The parameters are captured by value, so the scene function does not depend on them
        // after Boot returns.
        game.reset(new testing::Harness([=, this](engine::Scene& scene) {
            auto& object = scene.CreateObject("Characters");
            manager = object.Add<CharacterManager>();
            const char* ids[] = {"com.tornquill.velmora.flight1", "com.tornquill.velmora.flight2", kDay3Gift};
            for (int i = 0; i < 3; ++i) {
                auto& model = scene.CreateTemplate(std::string("Model") + std::to_string(i));
                Character c;
                c.productID = ids[i];
                c.index = i;
                // This model belongs to a template; after Init the character holds an instance of
                // it instead.
                c.model = &model.Add<CharacterModel>();
                manager->characters.push_back(c);
            }
            manager->characters[0].unlocked = true;
            manager->characters[0].defaultCharacter = true;
            manager->characters[1].canUnlockWithAds = true;
            manager->characters[1].adWatchPrice = 3;
            manager->characters[2].bonus = true;
            manager->characters[2].bonusDay = 3;
            if (twoManagers) {
                // Created after the first manager, which makes this the one that has to give way.
                second = &scene.CreateObject("MoreCharacters");
                second->Add<CharacterManager>();
            }
        }));
        // The entries must be in place before Init, which applies them over the scene's values.
        SaveManager::LoadedSave().characterData = saved;
        manager->Init();
    }

    // A reference into the manager's own list, so tests can change a character in place.
    Character& At(int i) { return manager->characters[i]; }
    std::vector<GameSave::CharacterData>& Saved() { return SaveManager::LoadedSave().characterData; }
};

TEST_F(Characters, EachModelBecomesAnInactiveInstanceUnderTheManager) {
    Boot();
    for (int i = 0; i < 3; ++i) {
        CharacterModel* model = At(i).Model();
        ASSERT_NE(model, nullptr);
        EXPECT_FALSE(model->object().isTemplate());
        EXPECT_FALSE(model->object().activeSelf());
        EXPECT_EQ(model->transform().parent(), &manager->transform());
    }
    EXPECT_EQ(manager->transform().childCount(), 3);
    EXPECT_EQ(CharacterManager::Instance(), manager.get());
}

TEST_F(Characters, ALaterManagerDestroysItself) {
    Boot({}, true);
    // The frame lets the second object go; its reference then reads as false.
    game->Step();
    EXPECT_EQ(CharacterManager::Instance(), manager.get());
    EXPECT_FALSE(second);
}

TEST_F(Characters, SavedEntriesOverrideTheScene) {
    // Only the first entry matches a character. The "unknown" one changes nothing, and the third
    // character, without an entry, stays locked as the scene has it.
    Boot({{"com.tornquill.velmora.flight1", 0, false}, {"unknown", 4, true}});
    EXPECT_FALSE(At(0).unlocked);  // the save locks what the scene unlocked
    EXPECT_FALSE(At(2).unlocked);
    Boot();
    EXPECT_TRUE(At(0).unlocked);  // no entries: the scene's values
    EXPECT_TRUE(Saved().empty());
}

TEST_F(Characters, LookingACharacterUpMakesItsEntry) {
    Boot({{"unknown", 4, true}});
    // Asking for the count is enough to append an entry: the "unknown" one plus the new one make
    // two.
    EXPECT_EQ(manager->TotalAdsWatchedByCharacter(At(1)), 0);
    ASSERT_EQ(Saved().size(), 2u);
    EXPECT_EQ(Saved().back().productID, At(1).productID);
    EXPECT_EQ(Saved().back().adsWatched, 0);
    EXPECT_FALSE(Saved().back().unlocked);
}

TEST_F(Characters, VideosUnlockOnceEnoughWereWatched) {
    // Two of the three videos are already counted, so a single call brings the count to the price
    // of 3 and unlocks.
    Boot({{"com.tornquill.velmora.flight2", 2, false}});
    testing::LogCapture log;
    manager->UnlockByVideo(At(1).productID);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "cd.adsWatched after: 0"));
    EXPECT_TRUE(At(1).unlocked);
    EXPECT_TRUE(Saved()[0].unlocked);
    EXPECT_EQ(Saved()[0].adsWatched, 3);

    // Locks the character again in the manager and sets the price to 0, so that the full count is
    // certain to meet it and only the overflow is at stake.
    At(1).unlocked = false;
    At(1).adWatchPrice = 0;
    Saved()[0].adsWatched = INT_MAX;  // a count at the top of its range does not wrap
    manager->UnlockByVideo(At(1).productID);
    EXPECT_EQ(Saved()[0].adsWatched, INT_MAX);
    EXPECT_TRUE(At(1).unlocked);
}

TEST_F(Characters, GiftsAndCoinUnlocksGoThroughUnlock) {
    Boot();
    manager->Unlock(kDay3Gift);
    EXPECT_TRUE(At(2).unlocked);
    // The save was empty, so this entry was made by Unlock; Lock below changes the same entry and
    // adds none.
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_TRUE(Saved()[0].unlocked);
    manager->Lock(kDay3Gift);
    EXPECT_FALSE(At(2).unlocked);
    EXPECT_FALSE(Saved()[0].unlocked);
    // Neither call may fail on an id that no character has. One entry was there before, so a size
    // of 2 means just one of the two calls added another.
    manager->Unlock("nobody");
    manager->UnlockByVideo("nobody");
    EXPECT_EQ(Saved().size(), 2u);  // the video was looked up; no character changed
}

}  // namespace
}  // namespace velmora
