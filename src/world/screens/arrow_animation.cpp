/*
 * Gives an Animation three clips that scale a set of arrows together, and hides the arrows until
 * one of them plays. Neighbouring clips meet at scale 1, where the first ends and the other two
 * begin, so going from one to the next makes no jump.
 */
#include <memory>

#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "meta/screens/arrow_clips.h"
#include "world/screens/play_screens.h"

namespace velmora::world::screens {

namespace {

std::shared_ptr<engine::AnimationClip> ScaleClip(const ArrowPaths& arrows,
                                                 const engine::AnimationCurve& curve, engine::WrapMode wrap) {
    auto clip = std::make_shared<engine::AnimationClip>();
    for (std::string_view arrow : arrows) {
        clip->SetCurve(std::string(arrow), engine::AnimatedProperty::ScaleX, curve);
        clip->SetCurve(std::string(arrow), engine::AnimatedProperty::ScaleY, curve);
    }
    clip->wrapMode = wrap;
    return clip;
}

}  // namespace

void AddArrowClips(engine::Animation& animation, const ArrowPaths& arrows) {
    animation.playAutomatically = false;
    // Overshoots to 1.2 at 0.2 s and settles at 1 by 0.32 s.
    animation.AddClip(ScaleClip(arrows, {{0, 0}, {0.2f, 1.2f}, {0.32f, 1}}, engine::WrapMode::Once),
                      std::string(ArrowClips::kAppear));
    animation.AddClip(ScaleClip(arrows, {{0, 1}, {0.4f, 1.12f}, {0.8f, 1}}, engine::WrapMode::Loop),
                      std::string(ArrowClips::kPop));
    animation.AddClip(ScaleClip(arrows, {{0, 1}, {0.08f, 1.1f}, {0.25f, 0}}, engine::WrapMode::Once),
                      std::string(ArrowClips::kLeave));
    // Matches the first key of the appearing clip. Z is set to 1 because the clips drive only x
    // and y; a path that finds no child is skipped.
    for (std::string_view arrow : arrows) {
        if (engine::Transform* found = animation.transform().Find(arrow)) found->localScale({0, 0, 1});
    }
}

}  // namespace velmora::world::screens
