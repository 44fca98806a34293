/*
 * Plays an arrow's clips on the Animation that Awake finds on the same object. Appear and Leave
 * only start a routine and return at once, so the clips follow in later frames.
 */
#include "meta/screens/start_game_arrows.h"

#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "meta/screens/arrow_clips.h"

namespace velmora {

void StartGameArrows::Awake() {
    anim = GetComponent<engine::Animation>();
}

void StartGameArrows::Appear(float delay) {
    StartRoutine(AppearAfter(delay));
}

void StartGameArrows::Leave(float delay) {
    StartRoutine(LeaveAfter(delay));
}

engine::Routine StartGameArrows::AppearAfter(float delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    anim->Play(ArrowClips::kAppear);
    engine::AnimationClip* clip = anim->GetClip(ArrowClips::kAppear);
    // A missing clip counts as 0 s, so the pop is then not held back.
    co_await engine::Seconds(clip ? clip->length() : 0.0);
    anim->Play(ArrowClips::kPop);
}

engine::Routine StartGameArrows::LeaveAfter(float delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    anim->Play(ArrowClips::kLeave);
}

}  // namespace velmora
