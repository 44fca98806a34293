#pragma once
// The ground theme repaints the whole place: the environment swaps the ground's material, and this keeps
// every scenery renderer (each airport's fields, trees and buildings) in that same material.

#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora::world {

class ThemedScenery : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> ground;
    std::vector<engine::Ref<engine::MeshRenderer>> scenery;

    void LateUpdate() override;
};

}  // namespace velmora::world
