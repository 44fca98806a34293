/*
 * Reads and sets the one clock shared by the whole program. Inside a physics step, deltaTime and
 * time answer with the step's values, so the same game code works in both kinds of update.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/scene/detail/clock.h"

namespace engine {

detail::Clock& detail::clock() {
    static Clock clock;
    return clock;
}

namespace Time {

using detail::clock;

float deltaTime() {
    return clock().inFixedTimeStep ? clock().fixedDeltaTime : clock().deltaTime;
}
float unscaledDeltaTime() {
    return clock().unscaledDeltaTime;
}
double time() {
    return clock().inFixedTimeStep ? clock().fixedTime : clock().time;
}
double unscaledTime() {
    return clock().unscaledTime;
}
double realtimeSinceStartup() {
    return clock().unscaledTime;
}
float timeScale() {
    return clock().timeScale;
}
// Negative values are stored as 0, so -2 stops game time and does not run it backwards.
void timeScale(float value) {
    clock().timeScale = std::max(0.0f, value);
}
float fixedDeltaTime() {
    return clock().fixedDeltaTime;
}
void fixedDeltaTime(float value) {
    clock().fixedDeltaTime = std::max(0.0f, value);
}
float maximumDeltaTime() {
    return clock().maximumDeltaTime;
}
void maximumDeltaTime(float value) {
    clock().maximumDeltaTime = std::max(0.0f, value);
}
int frameCount() {
    return static_cast<int>(clock().frameCount);
}
bool inFixedTimeStep() {
    return clock().inFixedTimeStep;
}
int targetFrameRate() {
    return clock().targetFrameRate;
}
// Stored without a lower limit, because -1 has a meaning of its own.
void targetFrameRate(int value) {
    clock().targetFrameRate = value;
}

}  // namespace Time

}  // namespace engine
