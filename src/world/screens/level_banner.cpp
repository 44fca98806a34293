#include <memory>

#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/screens/level_notification.h"
#include "world/screens/play_screens.h"
#include "world/ui_kit.h"

namespace velmora::world::screens {

using namespace kit;

namespace {

constexpr float kBannerY = 160;  ///< above the middle; the tutorial empties its goal when a level completes
constexpr float kBannerHeight = 116;
constexpr float kEndShare = 0.5f;  ///< of the height: the rhombus's slanted end

// The entrance: the banner pops up past its size and settles, holds, then shrinks away, on both axes and
// with a slight turn that straightens as it lands.
std::shared_ptr<engine::AnimationClip> BannerClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    engine::AnimationCurve scale{{0, 0},    {0.18f, 1.18f}, {0.3f, 0.94f}, {0.4f, 1},
                                 {1.6f, 1}, {1.72f, 1.08f}, {1.9f, 0}};
    clip->SetCurve("", engine::AnimatedProperty::ScaleX, scale);
    clip->SetCurve("", engine::AnimatedProperty::ScaleY, scale);
    clip->SetCurve("", engine::AnimatedProperty::RotationZ, {{0, 8}, {0.3f, -2}, {0.45f, 0}});
    return clip;
}

// One slanted end of the ribbon, outside the banner's rectangle: the end third of the rhombus shape.
void RibbonEnd(engine::RectTransform& banner, std::string name, bool left) {
    float end = kBannerHeight * kEndShare;
    Place place = At(left ? Anchor::kLeft : Anchor::kRight, {left ? -end : end, 0}, {3 * end, kBannerHeight});
    auto& image = Rect(banner, std::move(name), place).object().Add<engine::Image>();
    image.sprite(&Icon("rhomb", kBannerHeight));
    image.type(engine::Image::Type::Filled);
    image.fillMethod(engine::Image::FillMethod::Horizontal);
    image.fillOrigin(static_cast<int>(left ? engine::Image::OriginHorizontal::Left
                                           : engine::Image::OriginHorizontal::Right));
    image.fillAmount(1.0f / 3);
    image.color = Palette::kPrimary;
    image.raycastTarget = false;
}

}  // namespace

LevelNotification& BuildLevelBanner(engine::RectTransform& layer) {
    float end = kBannerHeight * kEndShare;
    engine::RectTransform& rect =
        Rect(layer, "LevelBanner", Row(0.5f, kBannerY, kBannerHeight, kMargin + end));
    // The ribbon's straight middle and the text share the banner's object, the ribbon drawn first; its
    // slanted ends stand outside. The banner's clip thus moves all of it.
    auto& ribbon = rect.object().Add<engine::Image>();
    ribbon.color = Palette::kPrimary;
    ribbon.raycastTarget = false;
    TextOn(rect, "", {Type::kTitle, Palette::kInk});
    RibbonEnd(rect, "LeftEnd", true);
    RibbonEnd(rect, "RightEnd", false);

    auto& anim = rect.object().Add<engine::Animation>();
    anim.playAutomatically = false;
    anim.clip = BannerClip();
    rect.localScale({0, 0, 1});  // out of sight until it plays
    return rect.object().Add<LevelNotification>();
}

}  // namespace velmora::world::screens
