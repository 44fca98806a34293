/*
 * Drives the tutorial's texts, arrows and two fading groups. SetInitialState puts them all back to
 * the opening state, after which the groups are swapped by SwitchToEndGroup and both faded by
 * Hide. The goal text has a target alpha that Update approaches frame by frame, while the arrow
 * routines time each clip by the length of the one before.
 */
#include "meta/screens/tutorial_ui.h"

#include "core/game_manager.h"
#include "core/tutorial/tutorial_manager.h"
#include "engine/base/mathf.h"
#include "engine/graphics/animation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "meta/screens/arrow_clips.h"
#include "meta/screens/fadeable_c_group.h"
#include "meta/screens/level_progress_ui.h"
#include "meta/screens/ui_manager.h"

namespace velmora {

namespace {
// A missing clip gives 0, so a routine goes straight on to its next step.
double ClipLength(engine::Animation& animation, std::string_view name) {
    engine::AnimationClip* clip = animation.GetClip(name);
    return clip ? clip->length() : 0.0;
}
}  // namespace

void TutorialUI::Update() {
    engine::Color colour = goalLabel->color;
    // At a rate of 2, a frame of 0.02 s moves the alpha by 0.04, so a full fade from 0 to 1 takes
    // half a second. MoveTowards stops at the target and never passes it.
    colour.a =
        engine::Mathf::MoveTowards(colour.a, targetGoalLabelAlpha, kGoalFadeRate * engine::Time::deltaTime());
    goalLabel->color = colour;
}

void TutorialUI::SetInitialState() {
    leftArrow->SetActive(false);
    rightArrow->SetActive(false);
    targetGoalLabelAlpha = 0;
    // Setting the current alpha along with the target hides the text now; with the target alone,
    // Update would fade it out.
    goalLabel->color.a = 0;
    goalLabel->text("");
    if (LevelProgressUI* bar = UIManager::LevelUI()) bar->SetBarPosition(false, false);
    SetShowTutorialLabel(true);
    inProgressGroup->FadeIn(false);
    endGroup->FadeOut(true);
}

void TutorialUI::SetGoalText(std::string text) {
    goalLabel->text(std::move(text));
}

void TutorialUI::SetGoalTargetAlpha(float alpha) {
    targetGoalLabelAlpha = alpha;
}

void TutorialUI::SetShowTutorialLabel(bool show) {
    tutorialLabel->enabled(show);
}

void TutorialUI::SwitchToEndGroup() {
    inProgressGroup->FadeOut(false, kEndSwitchFadeOut);
    endGroup->FadeIn(false);
}

void TutorialUI::Hide() {
    inProgressGroup->FadeOut(false);
    endGroup->FadeOut(false);
}

bool TutorialUI::IsEndGroupVisible() const {
    return endGroup->IsVisible();
}

void TutorialUI::OnEndTutorialTap() {
    GameManager::Tutorial()->EndTutorialTap();
}

engine::Routine TutorialUI::AppearLeftArrow() {
    arrowAnimation->Play(ArrowClips::kAppear);
    leftArrow->SetActive(true);
    co_await engine::Seconds(ClipLength(*arrowAnimation, ArrowClips::kAppear));
    arrowAnimation->Play(ArrowClips::kPop);
}

engine::Routine TutorialUI::LeftToRightArrow() {
    arrowAnimation->Play(ArrowClips::kLeave);
    co_await engine::Seconds(ClipLength(*arrowAnimation, ArrowClips::kLeave));
    // The arrows change over only after the leave clip's length, because switching the left one
    // off sooner would cut its exit short.
    leftArrow->SetActive(false);
    rightArrow->SetActive(true);
    arrowAnimation->Play(ArrowClips::kAppear);
    co_await engine::Seconds(ClipLength(*arrowAnimation, ArrowClips::kAppear));
    arrowAnimation->Play(ArrowClips::kPop);
}

void TutorialUI::HideArrows() {
    // Only the clip is played here; the arrow objects stay active until something else, such as
    // SetInitialState, switches them off.
    arrowAnimation->Play(ArrowClips::kLeave);
}

}  // namespace velmora
