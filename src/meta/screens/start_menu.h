#pragma once
// The screen between runs.

#include <string_view>

#include "core/engine_types.h"
#include "engine/scene/ref.h"
#include "meta/screens/fadeable_c_group.h"

namespace velmora {

class CharacterMenu;

/// Shows the craft, the character carousel and the character menu. Play fades it out, reports the start of
/// a run, writes the save and arms a full-screen tap whose first tap starts the run. GameManager shows it.
class StartMenu : public FadeableCGroup {
public:
    static constexpr std::string_view kOneTouchLabel = "CONTROL1";
    static constexpr std::string_view kDragLabel = "CONTROL2";

    engine::Ref<CharacterMenu> characterMenu;
    engine::Ref<engine::Text> controlsButtonLabel;

    void Init();
    void ShowInstant();  ///< at once, then Show
    void Show();
    void ControlsButton_OnClick();  ///< flips the controls and writes the save
    void PlayBTN_OnClick();
};

}  // namespace velmora
