/*
 * Builds a full-screen group whose clear image catches a tap anywhere and passes it to the
 * region's OnClick, with two text lines above the bottom edge that start empty.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/screens/rhomb_button.h"
#include "meta/screens/tap_to_action_region.h"
#include "world/screens/play_screens.h"
#include "world/ui_kit.h"

namespace velmora::world::screens {

using namespace kit;

TapToActionRegion& BuildTapRegion(engine::RectTransform& layer) {
    engine::RectTransform& root = Group(layer, "TapRegion");
    root.object().Add<engine::CanvasGroup>();
    auto& region = root.object().Add<TapToActionRegion>();
    // An unseen graphic over the whole screen takes the tap.
    auto& catcher = root.object().Add<engine::Image>();
    catcher.color = engine::Color::clear();
    auto& tap = root.object().Add<RhombButton>();
    tap.animate = false;
    tap.m_clickEvent.Wire(&region, &TapToActionRegion::OnClick);
    // Row centres each line on its y: the header spans 268 to 332 units above the bottom and the
    // content 212 to 260, which leaves 8 between them.
    region.headerLabel = Label(root, "Header", "", Row(0, 300, 64, kMargin), {Type::kHeading});
    region.contentLabel =
        Label(root, "Content", "", Row(0, 236, 48, kMargin), {Type::kBody, Palette::kWhite});
    return region;
}

}  // namespace velmora::world::screens
