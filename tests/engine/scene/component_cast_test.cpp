#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene.h"
#include "support/harness.h"

using namespace engine;
using velmora::testing::Harness;

namespace {

struct Pingable {
    virtual ~Pingable() = default;
    virtual int Ping() const = 0;
};

// The interface comes first, so the component part does not start where the object does.
struct Pinger : Pingable, Component {
    int Ping() const override { return 7; }
};

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};

template <typename T>
void ExpectCastsAgree(Component& component) {
    // Twice: the first answer is found, the second remembered.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(component.As<T>(), dynamic_cast<T*>(&component)) << i;
}

TEST(ComponentCast, AnswersAsDynamicCastForEveryPairOfTypesAndKeepsToTheObjectAskedAbout) {
    std::vector<Component*> components;
    Harness game([&](Scene& scene) {
        // Two objects of each kind: a remembered step must land in the object asked about.
        for (int copy = 0; copy < 2; ++copy) {
            SceneObject& object = scene.CreateObject("mixed");
            components.push_back(&object.Add<Derived>());
            components.push_back(&object.Add<Pinger>());
            components.push_back(&object.Add<Other>());
            components.push_back(&object.Add<Base>());
            components.push_back(&object.transform());
        }
    });
    game.Step();
    for (Component* component : components) {
        ExpectCastsAgree<Pingable>(*component);
        ExpectCastsAgree<Base>(*component);
        ExpectCastsAgree<Derived>(*component);
        ExpectCastsAgree<Other>(*component);
        ExpectCastsAgree<Transform>(*component);
        ExpectCastsAgree<Component>(*component);
    }
    SceneObject& second = components[5]->object();
    ASSERT_NE(second.GetComponent<Pingable>(), nullptr);
    EXPECT_EQ(second.GetComponent<Pingable>()->Ping(), 7);
    EXPECT_EQ(second.GetComponent<Pingable>(), dynamic_cast<Pingable*>(components[6]));
    EXPECT_EQ(second.GetComponent<Base>(), components[5]) << "the first component that is one";
    EXPECT_EQ(second.GetComponents<Base>().size(), 2u);
}

}  // namespace
