/*
 * Turns haptic kinds and plain durations into a rumble of one controller. Feedback and Vibrate
 * both go through Rumble, which asks Controller for a device at each pulse, so one plugged in or
 * pulled out between pulses is noticed at the next.
 */
#include "desktop/services/rumble_haptics.h"

#include <SDL.h>

#include <algorithm>

namespace velmora::desktop {

namespace {

/// Shorter pulses than this are not felt on a controller's motors.
constexpr int kShortestRumble = 40;

float StrengthOf(engine::HapticType type) {
    switch (type) {
        case engine::HapticType::ImpactLight:
            return 0.25f;
        case engine::HapticType::ImpactMedium:
            return 0.5f;
        case engine::HapticType::ImpactHeavy:
            return 1.0f;
        case engine::HapticType::Failure:
            return 0.75f;
    }
    // A kind outside the cases above gets the medium strength.
    return 0.5f;
}

}  // namespace

RumbleHaptics::~RumbleHaptics() {
    // The controller is closed while its subsystem still runs, and the subsystem is stopped only
    // if this object started it.
    if (_controller != nullptr) SDL_GameControllerClose(_controller);
    if (_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void RumbleHaptics::Feedback(engine::HapticType type) {
    Rumble(StrengthOf(type), kShortestRumble);
}

void RumbleHaptics::Vibrate(int milliseconds) {
    Rumble(0.5f, milliseconds);
}

void RumbleHaptics::Rumble(float strength, int milliseconds) {
    SDL_GameController* controller = Controller();
    if (controller == nullptr) return;
    // Scales 0..1 to SDL's 16-bit motor range, dropping the fraction: 0.5 gives 32767. Strengths
    // above 1 would not fit.
    auto motor = static_cast<Uint16>(strength * 0xFFFF);
    SDL_GameControllerRumble(controller, motor, motor,
                             static_cast<Uint32>(std::max(milliseconds, kShortestRumble)));
}

SDL_GameController* RumbleHaptics::Controller() {
    if (!_started) {
        // Started at the first pulse, so a game that never pulses never opens the controllers.
        if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
            // A failed start leaves `_started` false, so the next pulse tries again.
            if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
            _started = true;
        }
    }
    // An unplugged controller is let go first, which lets the search below pick another.
    if (_controller != nullptr && SDL_GameControllerGetAttached(_controller) == SDL_FALSE) {
        SDL_GameControllerClose(_controller);
        _controller = nullptr;
    }
    for (int i = 0; _controller == nullptr && i < SDL_NumJoysticks(); ++i) {
        // A controller that fails to open leaves the pointer null, and the search moves on to the
        // next joystick.
        if (SDL_IsGameController(i) == SDL_TRUE) _controller = SDL_GameControllerOpen(i);
    }
    return _controller;
}

}  // namespace velmora::desktop
