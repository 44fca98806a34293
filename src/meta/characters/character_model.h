#pragma once
// The component of a character's craft model.

#include <vector>

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

/// One instance per character; the craft flies the selected one, using its trails and smoke as its own.
class CharacterModel : public engine::Component {
public:
    std::vector<engine::Ref<engine::TrailRenderer>> trails;
    engine::Ref<engine::ParticleSystem> smoke;
};

}  // namespace velmora
