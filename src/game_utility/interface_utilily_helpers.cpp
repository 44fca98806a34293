// The interface helper hub's own static helpers.

#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "game_utility/interface_utilily.h"
#include "utility/extensions/angle.h"

namespace velmora {

namespace {

constexpr float kFixedStepAtScaleOne = 0.02f;

}  // namespace

float InterfaceUtilily::EulerToTarget(engine::Vector2 origin, engine::Vector2 target, bool normalize) {
    const float angle = std::atan2(target.y - origin.y, target.x - origin.x) * 57.29578f;
    if (!normalize || std::isnan(angle)) return angle;
    return Gadrin::To180(angle);
}

engine::Color InterfaceUtilily::TransformHSV(engine::Color input, float H, float S, float V) {
    const float U = S * V * std::cos(H * 3.1415927f / 180);
    const float W = S * V * std::sin(H * 3.1415927f / 180);
    const float r = input.r, g = input.g, b = input.b;
    return {(0.299f * V + 0.701f * U + 0.168f * W) * r + (0.587f * V - 0.587f * U + 0.330f * W) * g +
                (0.114f * V - 0.114f * U - 0.497f * W) * b,
            (0.299f * V - 0.299f * U - 0.328f * W) * r + (0.587f * V + 0.413f * U + 0.035f * W) * g +
                (0.114f * V - 0.114f * U + 0.292f * W) * b,
            (0.299f * V - 0.300f * U + 1.250f * W) * r + (0.587f * V - 0.588f * U - 1.050f * W) * g +
                (0.114f * V + 0.886f * U - 0.203f * W) * b,
            input.a};
}

float InterfaceUtilily::ClampAngle(float angle, float min, float max, bool isTranslationNecessary) {
    if (!isTranslationNecessary) return angle < min ? min : (angle > max ? max : angle);
    if (!(angle < min && angle > max)) return angle;
    return min - angle > angle - max ? max : min;
}

void InterfaceUtilily::MovePlaneZ(float depth) {
    plane = engine::Plane(engine::Vector3(0, 0, 1), engine::Vector3(0, 0, depth));
}

void InterfaceUtilily::SetTimeScale(float scale) {
    engine::Time::timeScale(scale);
    engine::Time::fixedDeltaTime(scale * kFixedStepAtScaleOne);
}

engine::Vector3 InterfaceUtilily::SmoothDrag(engine::Vector2 clickedMouse, engine::Vector3 clickedObject,
                                             engine::Vector3 mouse) {
    return {clickedObject.x + (mouse.x - clickedMouse.x), clickedObject.y + (mouse.y - clickedMouse.y),
            clickedObject.z};
}

engine::Vector3 InterfaceUtilily::Offset(engine::Vector3 targetPosition, engine::Vector3 offset) {
    return {2 * targetPosition.x - offset.x, 2 * targetPosition.y - offset.y, targetPosition.z};
}

bool InterfaceUtilily::Chance(int percent) {
    return engine::Random::Range(0, 100) < percent;
}

bool InterfaceUtilily::Chance(float percent) {
    return static_cast<float>(engine::Random::Range(0, 100)) < percent;
}

int InterfaceUtilily::Draw(int count) {
    return engine::Random::Range(0, count);
}

}  // namespace velmora
