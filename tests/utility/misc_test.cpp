/*
 * Covers events, random ranges, asset lookup by type and pooled particle effects. The event tests
 * record calls in a list or a sum and compare the exact order; the singleton and effect tests go
 * through the global Assets store, which takes ownership of what is added. Raw pointers kept by
 * the tests serve only to compare or inspect those objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "utility/misc/effect.h"
#include "utility/misc/game_event.h"
#include "utility/misc/random_range.h"
#include "utility/misc/serialized_singleton.h"

using namespace Gadrin;

namespace {

// Writes to a list it does not own, which must outlive it; the name tells apart two listeners that
// share one method.
struct Menu {
    std::vector<std::string>* heard;
    std::string name;
    void Show(std::string id) { heard->push_back(name + ":" + id); }
};

struct GameSettings : SerializedSingleton<GameSettings> {
    int level = 3;
};

}  // namespace

TEST(GameEvent, CallsInOrderOfAdditionAndRemovesTheLastOccurrence) {
    std::vector<std::string> heard;
    Menu a{&heard, "A"}, b{&heard, "B"};
    Events::GameEvent<std::string> onSwitch;
    // Raising an event without listeners is allowed and does nothing.
    onSwitch.RaiseEvent("none");
    EXPECT_TRUE(heard.empty());
    onSwitch.AddListener(&a, &Menu::Show);
    onSwitch.AddListener(&b, &Menu::Show);
    // The same object and method may be added twice and are then called twice.
    onSwitch.AddListener(&a, &Menu::Show);
    onSwitch.RaiseEvent("1");
    EXPECT_EQ(heard, (std::vector<std::string>{"A:1", "B:1", "A:1"}));
    heard.clear();
    // Only the later of the two entries for this pair goes. Removing the first would leave the
    // order B, A, which the next check would catch.
    onSwitch.RemoveListener(&a, &Menu::Show);
    onSwitch.RaiseEvent("2");
    EXPECT_EQ(heard, (std::vector<std::string>{"A:2", "B:2"}));
    heard.clear();
    onSwitch.RemoveAllListeners();
    onSwitch.RaiseEvent("3");
    EXPECT_TRUE(heard.empty());
}

TEST(GameEvent, CarriesUpToThreeArguments) {
    int sum = 0;
    Events::GameEvent<int, int, int> onThree;
    // The weights 1, 10 and 100 expose swapped arguments: 1 + 20 + 300 = 321.
    onThree.AddListener([&](int x, int y, int z) { sum = x + 10 * y + 100 * z; });
    onThree.RaiseEvent(1, 2, 3);
    EXPECT_EQ(sum, 321);
    Events::GameEvent<> onNothing;
    onNothing.AddListener([&] { ++sum; });
    onNothing.RaiseEvent();
    EXPECT_EQ(sum, 322);
}

TEST(RandomRange, DrawsBetweenItsEnds) {
    // A fixed seed makes the draws below the same on each run.
    engine::Random::InitState(2);
    EXPECT_EQ(RandomFloatRange(2, 2).Get(), 2);
    RandomFloatRange range(1, 3);
    // Moves both ends by the same amount, so the range keeps its width of 2.
    range.Increase(0.5f);
    EXPECT_EQ(range.min(), 1.5f);
    EXPECT_EQ(range.max(), 3.5f);
    for (int i = 0; i < 100; ++i) {
        const float value = range.Get();
        EXPECT_TRUE(value >= 1.5f && value <= 3.5f);
    }
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(RandomIntRange(0, 3).Get());
    // The upper end of an integer range is left out: (0, 3) gives 0, 1 and 2.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // Equal ends leave no value below the upper one, yet the common end is returned.
    EXPECT_EQ(RandomIntRange(4, 4).Get(), 4);
}

TEST(SerializedSingleton, FindsTheAssetByItsTypeName) {
    velmora::testing::Harness game;
    EXPECT_EQ(GameSettings::Instance(), nullptr);
    auto settings = std::make_unique<GameSettings>();
    // Taken before the move below, which leaves the unique_ptr empty.
    GameSettings* added = settings.get();
    engine::Assets::Add("Resources/GameSettings.asset", std::move(settings));
    EXPECT_EQ(GameSettings::Instance(), added);
}

TEST(Effect, MakesOneInstanceAndMovesAndRestartsItAtEachPlay) {
    using engine::ParticleSystem;
    velmora::testing::Harness game(
        [](engine::Scene& scene) {
            engine::SceneObject& burst = scene.CreateTemplate("Burst");
            burst.Add<ParticleSystem>().main.duration = 0.2f;
            engine::SceneObject& sparks = scene.CreateObject("Sparks", &burst.transform());
            sparks.Add<ParticleSystem>();
            sparks.SetActive(false);  // an inactive child is still part of the effect
            auto effect = std::make_unique<Effect>();
            effect->m_effectTemplate = *burst.GetComponent<ParticleSystem>();
            engine::Assets::Add("Effects/Burst", std::move(effect));
        },
        {[] { return std::make_unique<engine::GraphicsModule>(); }});  // ages the systems, draws nothing
    auto* effect = engine::Assets::Load<Effect>("Effects/Burst");
    effect->Play({10, 0, 0});
    // Lets the first play age, so that a time of 0 after the second one can only come from a
    // restart.
    game.Step();
    ASSERT_GT(effect->m_effects[0]->time(), 0);
    effect->Play({0, 0, 30}, engine::Vector3::right());

    // The template and its one copy, each with two systems.
    EXPECT_EQ(engine::FindObjectsOfType<ParticleSystem>(true).size(), 2u);
    // One system on the root and one on the inactive child.
    ASSERT_EQ(effect->m_effectsLength, 2);
    EXPECT_EQ(effect->m_effectTransform->position(), engine::Vector3(0, 0, 30));
    // The optional second argument of Play() becomes the forward direction of the effect.
    EXPECT_EQ(effect->m_effectTransform->forward(), engine::Vector3::right());
    EXPECT_TRUE(effect->m_effects[0]->isPlaying());
    // No frame has been stepped since the second play, so the time is exactly 0.
    EXPECT_EQ(effect->m_effects[0]->time(), 0) << "the second play starts the first over";
}
