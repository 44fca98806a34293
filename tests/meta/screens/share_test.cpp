/*
 * Tests sharing a picture: the share panel with its button, a picture that cannot be written, and
 * the blank snapshot made before any shot. BootPanel builds the panel and calls Init, after which
 * a test shows a picture, clicks on the screen and looks at the fake share service and at the file
 * in the data folder. Each share writes to the same path, so a later picture has to replace the
 * earlier one.
 */
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/graphics/screen.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/screenshot_taker.h"
#include "meta/screens/share_panel.h"
#include "screen_fixture.h"
#include "support/log_capture.h"
#include "widgets/raycaster.h"

using namespace engine;

namespace velmora::testing {
namespace {

class Share : public ScreenTest {
protected:
    void BootPanel() {
        Boot([this](Scene& scene, RectTransform& canvas) {
            // Centred on the canvas, as the panel places itself at (0, 0) when shown; an invisible area that
            // catches the taps beside the button.
            auto& frame = static_cast<RectTransform&>(
                scene.CreateObjectWith<RectTransform>("SharePanel", &canvas).transform());
            frame.sizeDelta({576, 1024});
            frame.object().Add<Morvane::MVNRaycaster>();
            panel = frame.object().Add<SharePanel>();
            panel->image =
                Panel(scene, "Photo", frame, {288, 700}, {300, 300}).object().GetComponent<Image>();
            auto& container = Panel(scene, "Container", frame, {288, 200}, {200, 100});
            // The container is 200 x 100 around (288, 200), so its bottom left corner is at (188,
            // 150). Adding (100, 50) puts the button's centre at (288, 200), where the tests
            // click.
            Panel(scene, "ShareBtn", container, {100, 50}, {200, 100}).object().Add<RhombButton>();
        });
        panel->Init();
    }
    std::string SharePath() const { return game->dataFolder() + "/share.jpg"; }
    // One colour all over, so that a single pixel is enough to tell which picture was written.
    static std::shared_ptr<Texture2D> Picture(Color32 colour) {
        auto picture = std::make_shared<Texture2D>(8, 8);
        for (Color32& pixel : picture->pixels()) pixel = colour;
        return picture;
    }
    Ref<SharePanel> panel;
};

TEST_F(Share, TheShareButtonWritesTheLatestPictureAndKeepsThePanelOpen) {
    BootPanel();
    EXPECT_FALSE(panel->object().activeSelf());
    panel->ShowPhotoFrame(Picture(Color32(255, 0, 0, 255)));
    EXPECT_TRUE(panel->object().activeSelf());
    ASSERT_NE(panel->image->sprite(), nullptr);

    Click({288, 200});
    ASSERT_EQ(services.share->shared.size(), 1u);
    EXPECT_EQ(services.share->shared[0].imagePath, SharePath());
    EXPECT_EQ(services.share->shared[0].subject, "Velmora");
    EXPECT_EQ(services.share->shared[0].text, "");
    EXPECT_TRUE(panel->object().activeSelf());

    // A second picture in another colour shows that the button shares the latest one and not what
    // is left in the file.
    panel->ShowPhotoFrame(Picture(Color32(0, 0, 255, 255)));
    Click({288, 200});
    ASSERT_EQ(services.share->shared.size(), 2u);
    auto written = Texture2D::Load(SharePath());
    ASSERT_NE(written, nullptr);
    Color32 centre = written->pixels()[written->pixels().size() / 2];
    // JPEG does not keep colours exactly, so the blue is checked with wide limits.
    EXPECT_GT(centre.b, 200);
    EXPECT_LT(centre.r, 60);

    // A tap beside the button closes the panel and shares nothing.
    Click({100, 900});
    // The point (100, 900) is outside the photo, which spans 138 to 438 across and 550 to 850 up,
    // and outside the container, so the tap falls to the frame behind them.
    EXPECT_FALSE(panel->object().activeSelf());
    EXPECT_EQ(services.share->shared.size(), 2u);
}

TEST_F(Share, APictureThatCannotBeWrittenIsLoggedAndNotShared) {
    BootPanel();
    // A folder in the file's place, with something in it, so that it can be neither removed nor replaced.
    std::filesystem::create_directories(SharePath() + "/inside");
    // Set up before the click, so that the error is caught when it is logged.
    LogCapture log;
    panel->ShowPhotoFrame(Picture(Color32(255, 0, 0, 255)));
    Click({288, 200});
    EXPECT_TRUE(services.share->shared.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Could not write the picture to share"));
}

TEST_F(Share, ASnapshotIsAsWideAsTheScreenUpTo512AndBlankUntilFilled) {
    struct Case {
        int screenWidth;
        int side;
    };
    // The side is the screen's width up to a limit of 512: 1080 gives 512, while 480 stays 480.
    for (Case c : {Case{1080, 512}, Case{480, 480}}) {
        Ref<ScreenshotTaker> taker;
        // Set before the snapshot is made, since its size follows the screen's width.
        Screen::SetResolution(c.screenWidth, 1920);
        Boot([&](Scene& scene, RectTransform& canvas) {
            taker = scene.CreateObject("Snapshot", &canvas).Add<ScreenshotTaker>();
        });
        auto snapshot = taker->CreateSnapShot();
        EXPECT_EQ(snapshot->width(), c.side);
        EXPECT_EQ(snapshot->height(), c.side);
        for (Color32 pixel : snapshot->pixels()) ASSERT_EQ(pixel, Color32(0, 0, 0, 0));
        // Sharing it before any shot still shares a real picture.
        SharePanel::SharePicture(*snapshot, "text");
        // Expected to be one in the second round too, which holds only if a new boot starts with
        // an empty share record.
        ASSERT_EQ(services.share->shared.size(), 1u);
        EXPECT_TRUE(std::filesystem::exists(services.share->shared[0].imagePath));
        // Ends this loop before the next round boots, so that two games never exist side by side.
        game.reset();
    }
    // The resolution is global, so it goes back to the size the other screen tests use.
    Screen::SetResolution(576, 1024);
}

}  // namespace
}  // namespace velmora::testing
