#pragma once
// The shared part of the two panels that end with a 3-2-1 countdown: the pause screen and the continue
// offer.

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

/// Counts 3, 2, 1 in real-time steps of 0.3 s, so it runs while the game is paused, then calls its
/// subclass's ending. The text is empty for the first step and "0" is never seen: 1.2 s in all.
class CountdownPanel : public engine::Component {
public:
    static constexpr int kCountFrom = 3;
    static constexpr float kCountStep = 0.3f;  ///< seconds of real time

    engine::Ref<engine::Text> countDownText;
    int count = kCountFrom;  ///< the next number to show
    engine::RoutineHandle countDownRoutine;
    engine::Event<> unPause;  ///< GameManager listens with its UnPause

    /// Deactivates the panel.
    void Hide();
    /// The music and sound switches; both store the switch in the save.
    void OnMusicToggle(bool on);
    void OnSoundToggle(bool on);

protected:
    /// Stops a countdown still running and starts a new one from kCountFrom.
    void RestartCountDown();
    virtual void CountDownEnded() = 0;

private:
    engine::Routine CountDown();
};

}  // namespace velmora
