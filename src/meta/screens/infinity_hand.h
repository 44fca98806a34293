#pragma once
// A hand that draws a figure eight to suggest dragging.

#include "core/engine_types.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "meta/screens/fadeable_c_group.h"

namespace velmora {

/// Two circles of `radius` touching at the origin, each taking 360 / angularVelocity seconds of game time.
/// Appear and Leave each wait on their own, so a Leave still pending hides a hand that appeared after it.
class InfinityHand : public FadeableCGroup {
public:
    engine::Ref<engine::RectTransform> handT;
    engine::Ref<engine::TrailRenderer> trail;
    float radius = 100;
    float angularVelocity = 180;  ///< degrees a second
    bool moving = false;
    bool rightCircle = true;
    float curAngle = 0;  ///< degrees travelled on the current circle

    void ResetHand();
    /// After `delay` s of game time: reset, fade in, move.
    void Appear(float delay);
    /// After `delay` s of game time: fade out, stop.
    void Leave(float delay);
    void MoveHand();

    void Awake() override;
    void Update() override;

private:
    engine::Routine AppearAfter(float delay);
    engine::Routine LeaveAfter(float delay);
};

}  // namespace velmora
