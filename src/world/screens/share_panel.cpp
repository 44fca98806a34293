#include "meta/screens/share_panel.h"
#include "core/flight/player.h"
#include "engine/graphics/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/screenshot_taker.h"
#include "meta/screens/ui_manager.h"
#include "widgets/raycaster.h"
#include "world/screens/menu_parts.h"
#include "world/ui_kit.h"

namespace velmora::world {

namespace {

using namespace kit;

/// The failed run's picture: a wide square around the craft. The character menu's share moves the camera
/// to 20 below its mount and narrows it to 70 for a close-up; both framings hold the craft, which the mount
/// sits 20 above.
constexpr float kRunShotSize = 110;
constexpr float kCloseUpDrop = 20;
constexpr float kPhoto = 380;
constexpr engine::Vector2 kShareSize{260, kButtonHeight};
constexpr float kPhotoTop = kCloseInset + kCloseSize.y + kGap;  ///< under the close button
constexpr float kFrameHeight = kPhotoTop + kPhoto + kMargin + kShareSize.y + kMargin;
constexpr float kFrameY = -24;  ///< the frame's centre under the screen's, clear of the level bar

/// The snapshot camera, a child of the main camera looking the same way, centred on the craft's start. It
/// draws the field and the craft, not the carousel's side cells.
ScreenshotTaker& SnapshotCamera(World& world) {
    engine::Camera& main = *world.mainCamera;
    engine::Transform& eye = main.transform();
    engine::Vector3 craft = world.player ? world.player->transform().position() : eye.position();
    engine::Vector3 offset = craft - eye.position();
    auto& mount = world.scene.CreateObject("SnapshotMount", &eye).transform();
    mount.localPosition({engine::Vector3::Dot(offset, eye.right()),
                         engine::Vector3::Dot(offset, eye.up()) + kCloseUpDrop, 0});
    auto& object = world.scene.CreateObject("SnapshotCamera", &mount);
    object.transform().localPosition({0, -kCloseUpDrop, 0});
    auto& camera = object.Add<engine::Camera>();
    // Drawn by the taker alone, once the frame is drawn. Among the frame's cameras it would draw each shot
    // twice, and make its target while the field is still being drawn: the software driver then holds the
    // target's 8 MB long after its release.
    camera.enabled(false);
    camera.orthographic = true;
    camera.orthographicSize = kRunShotSize;
    camera.nearClipPlane = main.nearClipPlane;
    camera.farClipPlane = main.farClipPlane;
    camera.backgroundColor = main.backgroundColor;
    camera.cullingMask.value = ~engine::LayerMask::Of(engine::LayerMask::NameToLayer("UI")).value;
    auto& taker = object.Add<ScreenshotTaker>();
    object.SetActive(false);  // between shots
    return taker;
}

}  // namespace

void BuildSharePanel(World& world) {
    world.screenshotTaker = SnapshotCamera(world);

    // The whole screen catches the taps beside the share button, which close the panel.
    engine::RectTransform& rect = Group(*world.menuLayer, "SharePanel");
    rect.object().Add<Morvane::MVNRaycaster>();
    auto& panel = rect.object().Add<SharePanel>();
    Shade(rect).raycastTarget = false;

    // The frame, top to bottom: the close button in its corner, the photo, the share button.
    engine::RectTransform& frame =
        Card(rect, "Frame", At(Anchor::kCentre, {0, kFrameY}, {kPhoto + 2 * kMargin, kFrameHeight}))
            .rectTransform();
    // A tap anywhere beside the share button closes the panel; the close button says so.
    CloseButton(frame, "Close", At(Anchor::kTopRight, {-kCloseInset, -kCloseInset}, kCloseSize))
        .AddListener(&panel, &SharePanel::HidePhotoFrame);
    panel.image = Rect(frame, "Photo", At(Anchor::kTop, {0, -kPhotoTop}, {kPhoto, kPhoto}))
                      .object()
                      .Add<engine::Image>();
    panel.image->raycastTarget = false;

    engine::RectTransform& container =
        Rect(frame, "Container", At(Anchor::kBottom, {0, kMargin}, kShareSize));
    panel.shareBtn = Button(container, "ShareBtn", At(Anchor::kCentre, {0, 0}, kShareSize), "share", "SHARE",
                            Palette::kGo);
    LabelBesideIcon(*panel.shareBtn);
    world.ui->_sharePanel = panel;
}

}  // namespace velmora::world
