#pragma once
// A start button that holds the game still until it is pressed.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

class Missile;

/// Freezes time before its first frame; the click resumes it and hides the button.
class PlayButton : public engine::Component {
public:
    engine::Ref<Missile> missile;

    void OnClick();

    void Start() override;
};

}  // namespace velmora
