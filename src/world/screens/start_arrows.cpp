/*
 * Sets two arrow icons at the ends of one row below the screen's middle and gives the row the
 * clips that scale them.
 */
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "meta/screens/start_game_arrows.h"
#include "world/screens/play_screens.h"
#include "world/ui_kit.h"

namespace velmora::world::screens {

using namespace kit;

namespace {
constexpr float kArrowsY = -170;  ///< level with the hand hint
constexpr float kArrow = 72;
}  // namespace

StartGameArrows& BuildStartArrows(engine::RectTransform& layer) {
    engine::RectTransform& root = Rect(layer, "StartArrows", Row(0.5f, kArrowsY, kArrow, kMargin));
    IconImage(root, "Left", "arrow_left", At(Anchor::kLeft, {0, 0}, {kArrow, kArrow}), Palette::kPrimary);
    IconImage(root, "Right", "arrow_right", At(Anchor::kRight, {0, 0}, {kArrow, kArrow}), Palette::kPrimary);
    // These paths are the names given to the two icons above; rename one there and its clips lose
    // the arrow they scale.
    AddArrowClips(root.object().Add<engine::Animation>(), {"Left", "Right"});
    return root.object().Add<StartGameArrows>();
}

}  // namespace velmora::world::screens
