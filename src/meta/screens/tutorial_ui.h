#pragma once
// The tutorial overlay.

#include <string>

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

class FadeableCGroup;

/// A goal text that fades in and out, a "tutorial" caption, two arrows, and two fading groups: one while
/// the tutorial runs and the end card that is tapped to finish. The tutorial flow drives it.
class TutorialUI : public engine::Component {
public:
    static constexpr float kGoalFadeRate = 2;  ///< alpha a second of game time
    static constexpr float kEndSwitchFadeOut = 2;

    engine::Ref<FadeableCGroup> inProgressGroup;
    engine::Ref<FadeableCGroup> endGroup;
    engine::Ref<engine::SceneObject> leftArrow;
    engine::Ref<engine::SceneObject> rightArrow;
    engine::Ref<engine::Animation> arrowAnimation;  ///< holds the arrow clips
    engine::Ref<engine::Text> goalLabel;
    engine::Ref<engine::Text> tutorialLabel;  ///< switched on and off as a component
    float targetGoalLabelAlpha = 0;

    void SetInitialState();
    void SetGoalText(std::string text);    ///< nothing calls it
    void SetGoalTargetAlpha(float alpha);  ///< nothing calls it
    void SetShowTutorialLabel(bool show);
    void SwitchToEndGroup();
    void Hide();
    bool IsEndGroupVisible() const;
    /// Also the back key while the end card is visible.
    void OnEndTutorialTap();
    engine::Routine AppearLeftArrow();   ///< nothing calls it
    engine::Routine LeftToRightArrow();  ///< nothing calls it
    void HideArrows();                   ///< nothing calls it

    void Update() override;  ///< the goal text's fade
};

}  // namespace velmora
