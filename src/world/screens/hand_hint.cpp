#include <tuple>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "meta/screens/infinity_hand.h"
#include "world/screens/play_screens.h"
#include "world/ui_kit.h"

namespace velmora::world::screens {

using namespace kit;
using engine::Vector2;

namespace {

constexpr float kHintY = -170;  ///< the figure's centre, below the craft
constexpr float kHand = 104;
/// Where the fingertip is in the hand's picture, so that the tip draws the figure.
constexpr Vector2 kFingertip{0.4f, 0.92f};
/// A dark shadow under the white hand and its path, so that they show on snow as on grass.
constexpr engine::Color kShadow = Palette::kInk.WithAlpha(0.45f);
constexpr Vector2 kShadowDrop{3, -4};

}  // namespace

InfinityHand& BuildHandHint(engine::RectTransform& layer) {
    engine::RectTransform& root = Rect(layer, "HandHint", At(Anchor::kCentre, {0, kHintY}, {0, 0}));
    root.object().Add<engine::CanvasGroup>();
    auto& hint = root.object().Add<InfinityHand>();
    // The path the fingertip follows: two circles of the hand's radius touching at the centre.
    float r = hint.radius;
    const Vector2 path{4 * r + 16, 2 * r + 16};
    IconImage(root, "PathShadow", "figure_eight", At(Anchor::kCentre, kShadowDrop, path), kShadow);
    IconImage(root, "Path", "figure_eight", At(Anchor::kCentre, {0, 0}, path),
              Palette::kWhite.WithAlpha(0.55f));
    engine::RectTransform& hand =
        Rect(root, "Hand", {{0.5f, 0.5f}, {0.5f, 0.5f}, kFingertip, {0, 0}, {kHand, kHand}});
    for (auto [name, offset, colour] : {std::tuple{"Shadow", kShadowDrop, kShadow},
                                        std::tuple{"Picture", Vector2{0, 0}, Palette::kWhite}}) {
        engine::Image& picture =
            IconImage(hand, name, "hand", {{0, 0}, {1, 1}, {0.5f, 0.5f}, offset, {0, 0}}, colour);
        picture.preserveAspect(true);
    }
    hint.handT = hand;
    return hint;
}

}  // namespace velmora::world::screens
