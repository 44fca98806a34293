#pragma once
// Scales its object to cover the main camera's view: (2 × orthographic size × aspect, 2 × orthographic
// size, 0), before its first frame.

#include "engine/scene/component.h"

namespace Gadrin {

class CameraBackgroundMesh : public engine::Component {
public:
    void Start() override;
};

}  // namespace Gadrin
