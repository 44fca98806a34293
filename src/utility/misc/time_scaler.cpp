/*
 * Compares the scales each frame and rewrites scale and physics step only when they differ.
 */
#include "utility/misc/time_scaler.h"

#include "engine/scene/time.h"

namespace Gadrin {

void TimeScaler::Awake() {
    m_delta = engine::Time::fixedDeltaTime();
}

void TimeScaler::Update() {
    if (m_scale == engine::Time::timeScale()) return;
    engine::Time::timeScale(m_scale);
    // Starting from the stored m_delta keeps repeated changes from compounding.
    engine::Time::fixedDeltaTime(m_delta * m_scale);
}

}  // namespace Gadrin
