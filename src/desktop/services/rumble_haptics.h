#pragma once
// Haptics on the desktop: a rumble of the first game controller, when one is plugged in; nothing otherwise.

#include "engine/services/haptics.h"

struct _SDL_GameController;

namespace velmora::desktop {

class RumbleHaptics : public engine::Haptics {
public:
    RumbleHaptics() = default;
    ~RumbleHaptics() override;
    RumbleHaptics(const RumbleHaptics&) = delete;
    RumbleHaptics& operator=(const RumbleHaptics&) = delete;

    /// Stronger for heavier kinds.
    void Feedback(engine::HapticType type) override;
    void Vibrate(int milliseconds) override;

private:
    void Rumble(float strength, int milliseconds);
    _SDL_GameController* Controller();

    _SDL_GameController* _controller = nullptr;
    bool _started = false;  ///< the controller subsystem is ours to stop
};

}  // namespace velmora::desktop
