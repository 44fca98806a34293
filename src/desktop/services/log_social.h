#pragma once
// The social network on the desktop: its events are log lines, and nothing leaves the machine.

#include "engine/services/social.h"

namespace velmora::desktop {

class LogSocial : public engine::Social {
public:
    bool initialized() const override { return _initialized; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override;
    void LogAppEvent(std::string name) override;

private:
    bool _initialized = false;
};

}  // namespace velmora::desktop
