#pragma once
// Analytics on the desktop: each event is a log line, and nothing leaves the machine.

#include "engine/services/analytics.h"

namespace velmora::desktop {

class LogAnalytics : public engine::Analytics {
public:
    void Init() override;
    void Progression(engine::ProgressionStatus status, std::string first, std::string second) override;
};

}  // namespace velmora::desktop
