#pragma once
// A component whose colour an animation clip can drive (mesh renderers, 3D texts, interface images).

#include "engine/base/color.h"

namespace engine {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color tint() const = 0;
    virtual void tint(Color value) = 0;
};

}  // namespace engine
