#pragma once
// The analytics service.

#include "engine/scene/component.h"

namespace velmora {

/// Starts the analytics service, and sends the progression events of a run.
class QZAnalytics : public engine::Component {
public:
    enum class Progression { Start, Complete, Fail };

    /// The event "game" with "stage_" followed by `stageIndex`.
    static void SendProgression(Progression status, int stageIndex);

    void Start() override;
};

}  // namespace velmora
