/*
 * Moves a hand round two touching circles in turn while its group fades in and out. Appear and
 * Leave each start a routine that waits, fades, and then sets or clears `moving`; Update advances
 * the hand only while that flag is set. Each appearance begins with ResetHand, so the path starts
 * again at the origin.
 */
#include "meta/screens/infinity_hand.h"

#include <cmath>

#include "engine/base/mathf.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace velmora {

void InfinityHand::Awake() {
    FadeableCGroup::Awake();
    ResetHand();
}

void InfinityHand::Update() {
    FadeableCGroup::Update();
    if (moving) MoveHand();
}

void InfinityHand::ResetHand() {
    curAngle = 0;
    rightCircle = true;
    if (handT) handT->anchoredPosition({0, 0});
    // Cleared after the jump to the origin, or the trail could draw a streak from the old
    // position.
    if (trail) trail->Clear();
}

void InfinityHand::Appear(float delay) {
    StartRoutine(AppearAfter(delay));
}

void InfinityHand::Leave(float delay) {
    StartRoutine(LeaveAfter(delay));
}

engine::Routine InfinityHand::AppearAfter(float delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    ResetHand();
    FadeIn(false);
    moving = true;
}

engine::Routine InfinityHand::LeaveAfter(float delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    FadeOut(false);
    moving = false;
}

void InfinityHand::MoveHand() {
    curAngle += angularVelocity * engine::Time::deltaTime();
    if (curAngle > 360) {
        // The overshoot is dropped, not carried over: 361.5 becomes 0, so each circle begins
        // exactly at the origin.
        curAngle = 0;
        rightCircle = !rightCircle;
    }
    // Both circles start and end at the origin, heading down: the right one counter-clockwise, the left
    // one clockwise.
    engine::Vector2 centre(rightCircle ? radius : -radius, 0);
    float angle = curAngle * engine::Mathf::Deg2Rad * (rightCircle ? 1.0f : -1.0f);
    engine::Vector2 offset(radius * std::cos(angle), radius * std::sin(angle));
    // With radius 100 at 90 degrees, the right circle's offset (0, 100) turns into (0, -100) and
    // the hand is at (100, -100); the left one gets (0, -100) from its negative angle and is at
    // (-100, -100).
    if (rightCircle) offset = -offset;
    handT->anchoredPosition(centre + offset);
}

}  // namespace velmora
