#pragma once
// Turns what its camera draws into grey and maps each grey through a ramp texture: the ramp's left end
// colours black, its right end white, so a two-tone ramp gives a tinted monochrome. Without a ramp the
// picture is plain grey. Sits on the camera's object; the interface is drawn after it and stays in colour.

#include "engine/scene/component.h"

namespace engine {

class Texture2D;

class GrayscaleEffect : public Component {
public:
    const Texture2D* textureRamp = nullptr;  ///< not owned
    float rampOffset = 0;                    ///< shifts every grey along the ramp, -1..1
};

}  // namespace engine
