#pragma once
// The state behind engine::Time, written by the frame loop.

#include <cstdint>

namespace engine::detail {

struct Clock {
    double time = 0;          ///< game time at the start of the frame
    double fixedTime = 0;     ///< game time at the start of the current step
    double unscaledTime = 0;  ///< real time at the start of the frame
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::int64_t frameCount = 0;
    bool inFixedTimeStep = false;
    int targetFrameRate = -1;
};

Clock& clock();

}  // namespace engine::detail
