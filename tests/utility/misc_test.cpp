#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/assets.h"
#include "support/harness.h"
#include "utility/misc/game_event.h"
#include "utility/misc/random_range.h"
#include "utility/misc/serialized_singleton.h"

using namespace Gadrin;

namespace {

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
    onSwitch.RaiseEvent("none");
    EXPECT_TRUE(heard.empty());
    onSwitch.AddListener(&a, &Menu::Show);
    onSwitch.AddListener(&b, &Menu::Show);
    onSwitch.AddListener(&a, &Menu::Show);
    onSwitch.RaiseEvent("1");
    EXPECT_EQ(heard, (std::vector<std::string>{"A:1", "B:1", "A:1"}));
    heard.clear();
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
    onThree.AddListener([&](int x, int y, int z) { sum = x + 10 * y + 100 * z; });
    onThree.RaiseEvent(1, 2, 3);
    EXPECT_EQ(sum, 321);
    Events::GameEvent<> onNothing;
    onNothing.AddListener([&] { ++sum; });
    onNothing.RaiseEvent();
    EXPECT_EQ(sum, 322);
}

TEST(RandomRange, DrawsBetweenItsEnds) {
    engine::Random::InitState(2);
    EXPECT_EQ(RandomFloatRange(2, 2).Get(), 2);
    RandomFloatRange range(1, 3);
    range.Increase(0.5f);
    EXPECT_EQ(range.min(), 1.5f);
    EXPECT_EQ(range.max(), 3.5f);
    for (int i = 0; i < 100; ++i) {
        const float value = range.Get();
        EXPECT_TRUE(value >= 1.5f && value <= 3.5f);
    }
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(RandomIntRange(0, 3).Get());
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(RandomIntRange(4, 4).Get(), 4);
}

TEST(SerializedSingleton, FindsTheAssetByItsTypeName) {
    velmora::testing::Harness game;
    EXPECT_EQ(GameSettings::Instance(), nullptr);
    auto settings = std::make_unique<GameSettings>();
    GameSettings* added = settings.get();
    engine::Assets::Add("Resources/GameSettings.asset", std::move(settings));
    EXPECT_EQ(GameSettings::Instance(), added);
}
