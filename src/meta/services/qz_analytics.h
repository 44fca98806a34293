#pragma once
// The analytics service.

#include "engine/scene/component.h"
#include "engine/services/analytics.h"

namespace velmora {

/// Starts the analytics service, and sends the progression events of a run.
class QZAnalytics : public engine::Component {
public:
    /// The event "game" with "stage_" followed by `stageIndex`.
    static void SendProgression(engine::ProgressionStatus status, int stageIndex);

    void Start() override;
};

}  // namespace velmora
