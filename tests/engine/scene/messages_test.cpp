/*
 * Checks that a message sent by name reaches the components whose type registered a receiver, and
 * that component types can be found and created by name. SetUp registers the receivers, the
 * components write what they hear to the shared heard list, and the tests compare that list and
 * the number of logged errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/component_types.h"
#include "engine/scene/messages.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "support/log_capture.h"

using namespace engine;
using velmora::testing::Harness;
using velmora::testing::LogCapture;

namespace {

std::vector<std::string> heard;

struct Target : Component {
    void OnHit(float damage) { heard.push_back("target " + std::to_string(static_cast<int>(damage))); }
    void Named(const std::string& text) { heard.push_back("target " + text); }
};
struct Boss : Target {
    void OnBossHit(float damage) { heard.push_back("boss " + std::to_string(static_cast<int>(damage))); }
};
struct Deaf : Component {};
struct NeedsArgument : Component {
    explicit NeedsArgument(int) {}
};

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        Messages::Register("OnHit", &Target::OnHit);
        // Shares its name with Target's receiver. For a Boss the receiver of the more derived type
        // wins, so a Boss does not also write a target line.
        Messages::Register("OnHit", &Boss::OnBossHit);
        Messages::Register("Named", &Target::Named);
    }
};

}  // namespace

TEST_F(MessagesTest, EveryComponentWithAReceiverHearsItOnceAndTheRestAreSkipped) {
    Ref<SceneObject> object;
    Harness game([&](Scene& scene) {
        object = &scene.CreateObject("ship");
        object->Add<Target>();
        object->Add<Deaf>();
        object->Add<Boss>();
    });
    LogCapture log;
    object->SendMessage("OnHit", 3.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"target 3", "boss 3"})) << "the own type's receiver first";

    heard.clear();
    object->SendMessage("Named", std::string("hello"));
    object->SendMessage("Named", "literal");  // a const char* is not a std::string
    // A name without receivers passes silently: the two errors counted below come from Target and
    // Boss refusing the literal.
    object->SendMessage("Nobody", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"target hello", "target hello"})) << "a boss is a target";
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "one line for each receiver that takes other arguments";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Named\" with other arguments"));
}

TEST_F(MessagesTest, TypesAreFoundByNameOnceAddedAndForgottenAtShutdown) {
    Harness game([&](Scene& scene) { scene.CreateObject("a").Add<Target>(); });
    const ComponentInfo* info = ComponentTypes::Find("Target");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(ComponentTypes::Find(info->name), info) << "the full name finds it too";
    EXPECT_EQ(ComponentTypes::Find("Deaf"), nullptr) << "never added in this boot";

    SceneObject& other = game.scene().CreateObject("b");
    Component* made = other.AddComponent("Target");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<Target*>(made), nullptr);
    EXPECT_EQ(other.GetComponent<Target>(), made);
    other.SendMessage("OnHit", 7.0f);
    EXPECT_EQ(heard, std::vector<std::string>{"target 7"});

    LogCapture log;
    // Adding it directly makes the type known by name, yet without a default constructor it still
    // can't be built that way. Together with the unknown name below that gives two errors.
    other.Add<NeedsArgument>(1);
    EXPECT_EQ(other.AddComponent("NeedsArgument"), nullptr);
    EXPECT_EQ(other.AddComponent("Nothing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    // The build function adds only Target, so nothing introduces NeedsArgument again after the
    // reboot.
    game.Reboot();
    EXPECT_EQ(ComponentTypes::Find("NeedsArgument"), nullptr);
}
