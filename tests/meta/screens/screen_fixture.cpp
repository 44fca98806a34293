/*
 * Sets up the game loop for the screen tests and turns points into mouse input. Boot hands the
 * harness its modules and a builder that makes the canvas first, so that a test's objects have a
 * parent to hang on. The helpers then lay out rectangles under it.
 */
#include "screen_fixture.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_module.h"

using namespace engine;

namespace velmora::testing {

void ScreenTest::Boot(Build build, Vector2 screen) {
    // These are factories, so the harness can create the modules itself; the screen size is copied
    // into its lambda.
    std::vector<std::function<std::unique_ptr<Module>()>> modules{
        [] { return std::make_unique<InputModule>(); },
        [screen] { return std::make_unique<UIModule>(screen); }, services.Module()};
    game = std::make_unique<Harness>(
        [build](Scene& scene) {
            SceneObject& root = scene.CreateObjectWith<RectTransform>("Canvas");
            root.Add<Canvas>();
            build(scene, static_cast<RectTransform&>(root.transform()));
        },
        std::move(modules));
    Step();
}

RectTransform& ScreenTest::Panel(Scene& scene, const std::string& name, Transform& parent, Vector2 centre,
                                 Vector2 size) {
    auto& rect =
        static_cast<RectTransform&>(scene.CreateObjectWith<RectTransform>(name, &parent).transform());
    // With both anchors in the parent's bottom left corner, `centre` counts from that corner,
    // whatever the parent's size.
    rect.anchorMin({0, 0});
    rect.anchorMax({0, 0});
    rect.sizeDelta(size);
    rect.anchoredPosition(centre);
    rect.object().Add<Image>();
    return rect;
}

RectTransform& ScreenTest::FullScreen(Scene& scene, const std::string& name, Transform& parent) {
    auto& rect =
        static_cast<RectTransform&>(scene.CreateObjectWith<RectTransform>(name, &parent).transform());
    // Anchors in opposite corners with no extra size make the rectangle follow its parent.
    rect.anchorMin({0, 0});
    rect.anchorMax({1, 1});
    rect.sizeDelta({0, 0});
    rect.anchoredPosition({0, 0});
    return rect;
}

RectTransform& ScreenTest::Box(Scene& scene, const std::string& name, Transform& parent) {
    return static_cast<RectTransform&>(scene.CreateObjectWith<RectTransform>(name, &parent).transform());
}

void ScreenTest::Press(Vector2 point) {
    // The pointer is moved before the button changes, so that the frame run by Step sees the press
    // at this point.
    Input::FeedMouseMove(point);
    Input::FeedMouseButton(0, true);
    Step();
}

void ScreenTest::Release(Vector2 point) {
    Input::FeedMouseMove(point);
    Input::FeedMouseButton(0, false);
    Step();
}

}  // namespace velmora::testing
