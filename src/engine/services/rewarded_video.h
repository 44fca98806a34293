#pragma once
// Videos that the player watches for a reward. A shown video reports, each on the main thread in a later
// frame: opened, started, then (when watched to the end) ended and rewarded, and closed last. A video that
// cannot be shown reports only showFailed. Availability changes are reported as they happen.

#include <string>

#include "engine/scene/event.h"
#include "engine/services/service.h"

namespace engine {

class RewardedVideo : public Service {
public:
    Event<> onOpened;
    Event<> onStarted;
    Event<> onEnded;
    Event<std::string> onRewarded;  ///< the placement whose reward was earned
    Event<> onClosed;
    Event<std::string> onShowFailed;  ///< why
    Event<bool> onAvailabilityChanged;

    /// Starts the video network with the application's key; availability reports follow.
    virtual void Init(std::string applicationKey) = 0;
    virtual bool isAvailable() const = 0;
    /// Shows a video for `placement`: where in the game it was asked for.
    virtual void Show(std::string placement) = 0;
    /// The application went to the background (true) or came back.
    virtual void ApplicationPause(bool paused) = 0;
};

namespace Services {
RewardedVideo& rewardedVideo();
}

}  // namespace engine
