/*
 * Follows the static state of InterfaceUtilily through a component's life: filled when the
 * component wakes, and emptied when it or its scene goes. The second test checks which rectangle
 * and label the component picks up from its surroundings.
 */
#include "game_utility/interface_utilily.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/harness.h"

using velmora::InterfaceUtilily;
using velmora::testing::Harness;

TEST(InterfaceUtilily, PublishesItselfWhenItWakesAndForgetsAtShutdown) {
    {
        // This harness lives in an inner block, so it is shut down before the empty one below is
        // made.
        Harness game([](engine::Scene& scene) { scene.CreateObject("Canvas").Add<InterfaceUtilily>(); });
        InterfaceUtilily* main = InterfaceUtilily::main();
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main->object().name, "Canvas");
        EXPECT_EQ(InterfaceUtilily::standartVector3(), engine::Vector3(1, 1, 1));
        EXPECT_EQ(InterfaceUtilily::plane.normal, engine::Vector3(0, 0, 1));
        EXPECT_EQ(InterfaceUtilily::plane.distance, 0);
        EXPECT_EQ(main->timeScale, 1);

        int scrolled = 0;
        InterfaceUtilily::onMouseScroll.AddListener([&](float) { ++scrolled; });
        engine::Destroy(main->object());
        // The destruction is carried out by the step, so the event is raised only afterwards.
        game.Step();
        InterfaceUtilily::onMouseScroll.Invoke(1);
        EXPECT_EQ(scrolled, 0) << "a destroyed helper takes the scroll listeners with it";
        EXPECT_FALSE(InterfaceUtilily::scrollingWheel());
    }
    // A scene without the component shows the cleared state: no main, and zeros where the first
    // scene had (1, 1, 1) and a plane normal of (0, 0, 1).
    Harness empty;
    EXPECT_EQ(InterfaceUtilily::main(), nullptr);
    EXPECT_EQ(InterfaceUtilily::standartVector3(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(InterfaceUtilily::plane.normal, engine::Vector3(0, 0, 0));
}

TEST(InterfaceUtilily, CachesItsCanvasRectangleAndTheFpsLabelOfADirectChild) {
    Harness game([](engine::Scene& scene) {
        engine::SceneObject& canvas = scene.CreateObjectWith<engine::RectTransform>("Canvas");
        engine::SceneObject& deep =
            scene.CreateObjectWith<engine::RectTransform>("Panel", &canvas.transform());
        // The nested label is made before the direct one, so a search through all descendants
        // could come upon "deep" first.
        scene.CreateObjectWith<engine::RectTransform>("fps", &deep.transform())
            .Add<engine::Text>()
            .text("deep");
        scene.CreateObjectWith<engine::RectTransform>("fps", &canvas.transform())
            .Add<engine::Text>()
            .text("own");
        // Added last, so both labels are there whenever it wakes.
        canvas.Add<InterfaceUtilily>();
    });
    InterfaceUtilily& main = *InterfaceUtilily::main();
    EXPECT_EQ(main.mainCanvasRect.get(), &main.transform());
    ASSERT_TRUE(InterfaceUtilily::fpsText);
    EXPECT_EQ(InterfaceUtilily::fpsText->text(), "own") << "only a direct child named fps counts";
}
