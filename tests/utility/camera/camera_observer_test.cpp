/*
 * Feeds mouse and key input to a scene with a camera observer and checks its three drags: button 1
 * turns the view in place, button 2 pans it, and button 0 with left Control orbits the world
 * origin. The drag helper steps idle frames after the release, so one drag's easing does not run
 * into the next check. All three drags use the same camera, so its pose is partly reset between
 * them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/base/mathf.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "support/harness.h"
#include "utility/camera/camera_observer.h"

using namespace engine;
using Gadrin::CameraObserver;
using velmora::testing::Harness;

namespace {

/// Brings the pointer back to where a drag starts, with no button held, and lets the eased inputs die away.
void Park(Harness& game) {
    Input::FeedMouseMove({100, 100});
    game.Step(60);
}

/// Holds `button` (and left Control when asked) while the mouse moves right for `frames` frames.
void DragRight(Harness& game, int button, int frames, bool control = false) {
    if (control) Input::FeedKey(KeyCode::LeftControl, true);
    Input::FeedMouseButton(button, true);
    for (int i = 0; i < frames; ++i) {
        // Each frame adds 5 pixels to the start at 100, so a drag of ten frames ends at x 150.
        Input::FeedMouseMove({100.0f + 5.0f * static_cast<float>(i + 1), 100});
        game.Step();
    }
    Input::FeedMouseButton(button, false);
    if (control) Input::FeedKey(KeyCode::LeftControl, false);
    game.Step(60);  // the eased inputs die away
}

}  // namespace

TEST(CameraObserver, LooksPansAndOrbitsWithItsButtons) {
    Ref<CameraObserver> observer;
    Harness game(
        [&](Scene& scene) {
            SceneObject& view = scene.CreateObject("observer");
            view.transform().position({0, 0, -10});
            observer = view.Add<CameraObserver>();
        },
        std::vector<std::function<std::unique_ptr<Module>()>>{
            [] { return std::make_unique<InputModule>(); }});
    Input::FeedMouseMove({100, 100});
    game.Step();
    Transform& camera = observer->transform();

    DragRight(game, 1, 10);
    Vector3 angles = camera.eulerAngles();
    EXPECT_GT(std::abs(Mathf::DeltaAngle(angles.y, 0)), 1) << "a sideways move turns the view about y";
    EXPECT_NEAR(Mathf::DeltaAngle(angles.x, 0), 0, 1e-3f);
    EXPECT_EQ(camera.position(), (Vector3{0, 0, -10})) << "looking around does not move it";

    Park(game);
    // The first drag has turned the view about y. Facing forward again puts the sideways pan on
    // the world's x axis, which the check reads.
    camera.rotation(Quaternion::identity());
    DragRight(game, 2, 10);
    EXPECT_LT(camera.position().x, -0.1f) << "a pan to the right drags the scene along: the view goes left";
    EXPECT_NEAR(camera.position().y, 0, 0.05f);

    Park(game);
    // The pan has shifted the camera; from here it is again 10 units from the pivot, the distance
    // checked below.
    camera.position({0, 0, -10});
    DragRight(game, 0, 10, true);
    EXPECT_NEAR(camera.position().magnitude(), 10, 1e-2f) << "orbiting keeps the distance to the pivot";
    EXPECT_GT(std::abs(camera.position().x), 0.1f);
    Vector3 toPivot = (Vector3::zero() - camera.position()).normalized();
    // For two unit vectors, a dot product above 0.999 means less than about 2.6 degrees between
    // them.
    EXPECT_GT(Vector3::Dot(camera.TransformDirection(Vector3::forward()), toPivot), 0.999f);
}
