/*
 * Passes a run's progression to the shared analytics service; stage index 3 is sent as "stage_3"
 * under "game".
 */
#include "meta/services/qz_analytics.h"

#include <string>

namespace velmora {

void QZAnalytics::Start() {
    engine::Services::analytics().Init();
}

void QZAnalytics::SendProgression(engine::ProgressionStatus status, int stageIndex) {
    engine::Services::analytics().Progression(status, "game", "stage_" + std::to_string(stageIndex));
}

}  // namespace velmora
