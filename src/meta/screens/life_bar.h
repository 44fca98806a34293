#pragma once
// The lives display, which also holds the lives state of a run.

#include <vector>

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

/// Shows one heart a life, and remembers when the last one was lost.
class LifeBar : public engine::Component {
public:
    static constexpr int kStartLives = 3;
    static constexpr int kStartVideoRetries = 1;

    std::vector<engine::Ref<engine::SceneObject>> hearts;  ///< in display order
    int videoRetryLeft = 0;                                ///< continues by video still on offer in this run
    float lastLoss = 0;                                    ///< game time

    int lives() const { return _lives; }
    /// Records the loss time when the value falls, then shows heart i exactly when i < value.
    void lives(int value);
    float TimeSinceLastLoss() const;

private:
    int _lives = 0;
};

}  // namespace velmora
