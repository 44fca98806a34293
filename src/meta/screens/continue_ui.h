#pragma once
// The offer to continue a lost run for a watched rewarded video.

#include "core/engine_types.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "meta/screens/countdown_panel.h"

namespace velmora {

class RhombButton;

/// Shown when an aircraft crash took the last life and a video continue was left; the game is not paused
/// meanwhile but the run stands still. A video paid out restores the lives and, after the countdown,
/// brings back the craft and the aircraft, with the grace of a lost life counted from that return; closing
/// fails the run.
class ContinueUI : public CountdownPanel {
public:
    static constexpr float kPulseRate = 20;
    static constexpr float kPulseDepth = 0.1f;  ///< the button breathes between scale 1 and 0.9
    static constexpr int kAutoDisposeSteps = 5;

    engine::Ref<RhombButton> continueBtn;   ///< watch a video
    engine::Ref<RhombButton> closeBtn;      ///< decline
    engine::Ref<engine::Transform> parent;  ///< the offer's texts and buttons, hidden during the countdown
    float buttonAnimTimer = 0;
    float buttonAnimTarget = 1;

    void Init();
    void BindTransformers() {}  ///< does nothing
    void AddListeners() {}      ///< does nothing
    void Show();
    void OnContinue();  ///< asks for the "continue_by_video" video
    /// The video paid out: 3 lives now, the craft and the aircraft after the countdown.
    void StartCountDown();
    /// Also the back key and the quit dialog's "no" while the panel is active: fails the run. Once the video
    /// has paid out it does nothing: nothing takes back what the player watched it for.
    void OnClose();
    /// The video paid out and the countdown to the craft's return runs.
    bool paid() const { return _paid; }
    /// Five real-time seconds, then as a close; nothing starts it.
    engine::Routine AutoDispose();

    void Update() override;  ///< the continue button's pulse

protected:
    void CountDownEnded() override;

private:
    bool _paid = false;
};

}  // namespace velmora
