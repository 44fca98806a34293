#pragma once
// The social network's app events: the network is started once, told whenever the app comes to the
// foreground, and sent named events such as "game_start".

#include <functional>
#include <string>

#include "engine/services/service.h"

namespace engine {

class Social : public Service {
public:
    virtual bool initialized() const = 0;
    /// Starts the network's client; `done` runs on the main thread in a later frame, once it is ready.
    virtual void Init(std::function<void()> done) = 0;
    /// Tells the network that the app is in use.
    virtual void ActivateApp() = 0;
    /// A named event without a value or parameters.
    virtual void LogAppEvent(std::string name) = 0;
};

namespace Services {
Social& social();
}

}  // namespace engine
