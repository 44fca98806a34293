#pragma once
// The first-run tutorial.

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

class Hostage;

/// Runs the tutorial as one routine, once a launch at most and only while the save says it was not seen:
/// drag to move, then tag and land one aircraft, then two more, driving the run controller with operations
/// of one level. Then it marks the tutorial seen, writes the save, celebrates, pays 50 coins and shows the
/// end card, whose tap leads to the start menu.
class TutorialManager : public engine::Component {
public:
    static constexpr float kTurnThreshold = 0.2f;  ///< smaller turns break the rotation streak
    static constexpr int kLandingsToFinish = 3;

    /// From the routine's start until the end card shows; the aircraft manager spawns differently then.
    static bool InProgress() { return s_inProgress; }

    float currentRotationStreak = 0;           ///< consecutive same-direction turns; nothing reads it
    int landedHostages = 0;                    ///< since the first landing goal
    float targetGoalLabelAlpha = 0;            ///< nothing uses it
    engine::Ref<engine::AudioSource> aSource;  ///< nothing plays on it

    void StartTutorial();
    /// Hides the overlay and shows the start menu.
    void EndTutorialTap();
    void OnAircraftRotated(float amount);
    void OnHostageLanded(Hostage& h);
    /// Handler of the run controller's failed (or abandoned) run until the last landing: ends the tutorial.
    void OnRunEnded();
    /// Waits for a touch or the left mouse button, then lets the craft move; nothing starts it.
    engine::Routine WaitForPlayerInput();

    void Awake() override;

private:
    engine::Routine TutorialRoutine();
    /// Off the rotation, landing and failed-run events.
    void StopListening();

    engine::RoutineHandle routine;

    static inline bool s_inProgress = false;
};

}  // namespace velmora
