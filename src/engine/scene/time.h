#pragma once
// The clocks of the frame loop. Game time is scaled and stands still at a time scale of 0; real time is not.
// Inside a physics step the frame time is the step. Clocks count in double.

namespace engine::Time {

/// Seconds of game time this frame (the step length inside a physics step).
float deltaTime();
/// Seconds of real time this frame.
float unscaledDeltaTime();
/// Game time since boot, at the start of this frame (or of this step).
double time();
/// Real time since boot, at the start of this frame.
double unscaledTime();
/// Real time since boot, now.
double realtimeSinceStartup();
float timeScale();
void timeScale(float value);
float fixedDeltaTime();
void fixedDeltaTime(float value);
/// The longest frame, in game time, that the loop will simulate; a longer one is cut to it.
float maximumDeltaTime();
void maximumDeltaTime(float value);
int frameCount();
bool inFixedTimeStep();
/// The frame rate the loop paces itself to; -1 for as fast as it can.
int targetFrameRate();
void targetFrameRate(int value);

}  // namespace engine::Time
