// The character carousel in the real loop: three previews under a root in front of an orthographic camera
// whose screen is 100 pixels square, so a pointer pixel is a tenth of a unit and (50, 50) is the centre.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_module.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/text_mesh.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "meta/characters/character.h"
#include "meta/characters/voxel_selector.h"
#include "support/harness.h"

namespace velmora {
namespace {

// Follows from the camera and the screen below: 100 pixels over a view 2 * 5 units high. Change
// the three together, or Drag moves by the wrong distance.
constexpr float kPixelsPerUnit = 10;

// Builds the carousel and records each id it raises. The tests feed raw mouse and key input, run
// frames and read the selector's state.
class Carousel : public ::testing::Test {
protected:
    std::unique_ptr<testing::Harness> game;
    // The selector is handed pointers into this vector, so it must not grow or shrink after SetUp.
    std::vector<Character> characters = std::vector<Character>(3);
    engine::Ref<VoxelSelector> selector;
    std::vector<std::string> switches;

    void SetUp() override {
        game.reset(new testing::Harness(
            [this](engine::Scene& scene) {
                auto& camera = scene.CreateObject("Camera");
                camera.tag = "MainCamera";
                camera.transform().position(engine::Vector3(0, 0, -10));
                auto& lens = camera.Add<engine::Camera>();
                lens.orthographic = true;
                // Half the height of the view, so the whole view is 10 units high.
                lens.orthographicSize = 5;
                auto& row = scene.CreateObject("Row");
                auto& cellTemplate = scene.CreateObject("CellTemplate");
                // A turn that is easy to recognise: each cell made from the template has to show
                // the same 30 degrees.
                cellTemplate.transform().localEulerAngles(engine::Vector3(0, 30, 0));
                // Listed as A, B, C; the carousel orders them C, A, B.
                const char* ids[] = {"a", "b", "c"};
                // Sorted ascending, 1, 2, 5 belong to c, a, b. The listed order differs from this
                // on purpose of the sorting test.
                const int orders[] = {2, 5, 1};
                for (int i = 0; i < 3; ++i) {
                    auto& preview = scene.CreateTemplate(std::string("Preview_") + ids[i]);
                    // The renderer sits on a child, so a cell has to search below the preview's
                    // root to find it.
                    scene.CreateObject("Body", &preview.transform()).Add<engine::MeshRenderer>();
                    characters[i].productID = ids[i];
                    characters[i].order = orders[i];
                    characters[i].preview = &preview;
                }
                selector = scene.CreateObject("Selector").Add<VoxelSelector>();
                selector->root = &row.transform();
                selector->cellTemplate = &cellTemplate.transform();
                selector->curVoxelLabel = scene.CreateObject("Label").Add<engine::TextMesh>();
            },
            {[] { return std::make_unique<engine::InputModule>(); },
             [] { return std::make_unique<engine::GraphicsModule>(); }}));
        engine::Screen::SetResolution(100, 100);
        game->Step();
        std::vector<VoxelObject*> objects;
        // Passed in listed order, a, b, c; a cell's index refers to this list and not to its place
        // in the row.
        for (Character& c : characters) objects.push_back(&c);
        selector->Init(objects);
        // Added after Init, so the record holds only what is raised from here on.
        selector->onSwitch.AddListener([this](std::string id) { switches.push_back(std::move(id)); });
    }

    // The ids in row order, from the first cell to the last.
    std::vector<std::string> Order() const {
        std::vector<std::string> ids;
        for (const auto& cell : selector->cells) ids.push_back(cell.productId);
        return ids;
    }

    // Enough frames for the row to come to rest, so that positions can be compared with fixed
    // values.
    void Settle() { game->Step(120); }

    /// Presses at the centre, moves `units` along x in one frame, holds still a frame, releases.
    void Drag(float units) {
        engine::Input::FeedMouseMove({50, 50});
        engine::Input::FeedMouseButton(0, true);
        game->Step();
        // For -2 units the pointer goes from pixel 50 to pixel 30.
        engine::Input::FeedMouseMove({50 + units * kPixelsPerUnit, 50});
        game->Step();
        // The pointer rests for this frame, so the release that follows comes without any motion.
        game->Step();
        engine::Input::FeedMouseButton(0, false);
        game->Step();
    }

    void Arrow(engine::KeyCode key) {
        engine::Input::FeedKey(key, true);
        // The key stays down for three frames, yet must count as one press. The frame after the
        // release lets the next call be seen as a new press.
        game->Step(3);
        engine::Input::FeedKey(key, false);
        game->Step();
    }
};

TEST_F(Carousel, InitSortsByOrderInARowAndHides) {
    EXPECT_EQ(Order(), (std::vector<std::string>{"c", "a", "b"}));
    for (int i = 0; i < 3; ++i) {
        const auto& cell = selector->cells[i];
        // Cells lie 2 units apart, so centring cell i means a posX of -2 * i.
        EXPECT_FLOAT_EQ(cell.transform->localPosition().x, 2.0f * i);
        EXPECT_NEAR(cell.transform->localEulerAngles().y, 30, 1e-3);
        ASSERT_EQ(cell.renderers.size(), 1u);
        EXPECT_FALSE(cell.renderers[0]->castShadows);
    }
    EXPECT_EQ(selector->cells[1].index, 0);  // "a" was first in the list
    EXPECT_FALSE(selector->root->object().activeSelf());
    EXPECT_FALSE(selector->cellTemplate->object().activeSelf());
}

TEST_F(Carousel, ShowCentresTheSavedCharacterAndRaisesOnce) {
    selector->Show("b");
    // "b" is last in sorted order, so its place is 2, posX is -2 * 2 = -4 and the label counts
    // from one: 3/3.
    EXPECT_EQ(selector->selected, 2);
    EXPECT_FLOAT_EQ(selector->posX, -4);
    EXPECT_EQ(selector->curVoxelLabel->text, "3/3");
    EXPECT_TRUE(selector->root->object().activeSelf());
    // Raised within Show itself, before any frame has run; the frames in Settle must not raise it
    // again.
    EXPECT_EQ(switches, (std::vector<std::string>{"b"}));
    Settle();
    EXPECT_EQ(switches, (std::vector<std::string>{"b"}));
    const auto& centre = *selector->cells[2].transform;
    // The cell's own place, 4, and the row's shift, -4, cancel out. The centred cell is also
    // enlarged and stands one unit higher than its neighbours.
    EXPECT_NEAR(centre.localPosition().x, 0, 1e-3);
    EXPECT_NEAR(centre.localScale().x, 2.5f, 1e-3);
    EXPECT_NEAR(centre.localPosition().y, -1, 1e-3);
    EXPECT_NEAR(selector->cells[0].transform->localPosition().y, -2, 1e-3);

    selector->Show("");
    EXPECT_EQ(selector->selected, 2);
    EXPECT_EQ(switches.back(), "b");
    // An id that no cell carries keeps the current selection, but Show still raises it: three
    // calls, three entries.
    selector->Show("nobody");
    EXPECT_EQ(switches, (std::vector<std::string>{"b", "b", "b"}));
}

TEST_F(Carousel, DraggingACellAcrossSwitchesAndRaises) {
    selector->Show("c");
    Settle();
    // Drops the entry that Show raised, so only the drag is recorded.
    switches.clear();
    // Two units are one cell spacing, so posX goes from 0 to -2 and cell 1, "a", reaches the
    // centre.
    Drag(-2);  // the row follows the pointer a cell to the left
    Settle();
    EXPECT_EQ(selector->selected, 1);
    EXPECT_EQ(switches, (std::vector<std::string>{"a"}));
    EXPECT_EQ(selector->curVoxelLabel->text, "2/3");
    EXPECT_NEAR(selector->posX, -2, 1e-3);
}

TEST_F(Carousel, DraggingPastTheFirstCellWrapsToTheLast) {
    selector->Show("c");
    Settle();
    switches.clear();
    // Half a spacing is 1 unit, and 1.5 exceeds it, so the row leaves the first cell and ends on
    // the third.
    Drag(1.5f);  // more than half a cell past the start
    Settle();
    EXPECT_EQ(selector->selected, 2);
    EXPECT_EQ(switches, (std::vector<std::string>{"b"}));

    // From -4 the row is pulled to about -4.5. That is under the 1 unit needed to wrap, so it
    // returns to -4.
    Drag(-0.5f);  // less than half a cell past the end springs back
    Settle();
    EXPECT_EQ(selector->selected, 2);
    EXPECT_NEAR(selector->posX, -4, 1e-3);
}

TEST_F(Carousel, ArrowKeysStepOneCellAPressAndWrap) {
    selector->Show("c");
    Settle();
    switches.clear();
    Arrow(engine::KeyCode::RightArrow);
    Settle();
    EXPECT_EQ(selector->selected, 1);
    Arrow(engine::KeyCode::RightArrow);
    Settle();
    // The third press to the right goes from place 2 back to 0, and the left press further down
    // goes from 0 to 2. With the first two presses this raises a, b, c, b.
    Arrow(engine::KeyCode::RightArrow);
    Settle();
    EXPECT_EQ(selector->selected, 0);
    Arrow(engine::KeyCode::LeftArrow);
    Settle();
    EXPECT_EQ(selector->selected, 2);
    EXPECT_EQ(switches, (std::vector<std::string>{"a", "b", "c", "b"}));
}

TEST_F(Carousel, AHiddenCarouselDoesNotRun) {
    selector->Show("c");
    Settle();
    selector->Hide();
    switches.clear();
    // Taken after Hide, so the comparison covers just the input that follows.
    const float posX = selector->posX;
    Drag(-2);
    Arrow(engine::KeyCode::RightArrow);
    Settle();
    // Drag and key would each have moved a visible row by a cell; here neither the selection nor
    // the position may change.
    EXPECT_EQ(selector->selected, 0);
    EXPECT_FLOAT_EQ(selector->posX, posX);
    EXPECT_TRUE(switches.empty());
}

}  // namespace
}  // namespace velmora
