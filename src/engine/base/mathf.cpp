/*
 * Eases a value towards a target by one step per call, with the caller's velocity as the only
 * state.
 */
#include "engine/base/mathf.h"

namespace engine::Mathf {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x); for x of zero or more it stays within 0..1, so long frames remain
    // stable.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    // Bounds the speed through the gap: maxSpeed 5 with smoothTime 0.5 allows 2.5.
    float change = Clamp(current - target, -maxChange, maxChange);
    float goal = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = (result - target) / deltaTime;
    }
    return result;
}

}  // namespace engine::Mathf
