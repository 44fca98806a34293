#pragma once
// The in-play HUD root.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

class RhombButton;

class GamePlayUI : public engine::Component {
public:
    static constexpr std::string_view kPauseButton = "PauseBtn";

    engine::Ref<RhombButton> pauseBtn;

    /// Binds the pause button to GameManager::Pause and hides the HUD.
    void Init();
    void Show();
    void Hide();
};

}  // namespace velmora
