#pragma once
// Where the evening theme takes colour away, the aircraft types would all fly in one mid grey. This gives
// each type's models a tone of its own while the camera's greyscale effect is on, and takes it off again when
// it goes: the big planes light, the helicopters between, the small planes dark, as their pads are, and the
// craft darkest of all inside its bright halo, so that it stands out from every one of them.

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class GrayscaleEffect;
class Material;
}  // namespace engine

namespace velmora::world {

class GreyTones : public engine::Component {
public:
    struct Tone {
        std::shared_ptr<engine::Material> material;
        engine::Color colour;  ///< its colour in the colour themes
        engine::Color grey;    ///< its colour while the picture is grey
    };

    engine::Ref<engine::GrayscaleEffect> effect;
    std::vector<Tone> tones;

    void LateUpdate() override;

private:
    bool _grey = false;  ///< the tones are on
};

}  // namespace velmora::world
