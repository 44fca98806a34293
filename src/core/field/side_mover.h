#pragma once
// Keeps an aircraft in play at the edges of the field.

#include "core/engine_types.h"
#include "engine/base/quaternion.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace velmora {

/// When its object heads out more than 5 units beyond the bounce bounds, it wraps it to the opposite edge
/// (or bounces it back) and reports the move. Beyond an edge but heading in, it reports a zero move every
/// frame.
class SideMover : public engine::Component {
public:
    static constexpr float kEdgeMargin = 5;

    bool relocate = true;  ///< move the object when it leaves
    bool bounce = false;   ///< bounce instead of wrapping
    /// The move (position now − before) and the turn (from the old forward to the new).
    engine::Event<engine::Vector3, engine::Quaternion> onReachedEdge;
    engine::Ref<engine::Camera> cam;
    float offset = 2;  ///< not read

    void Start() override;
    void Update() override;
};

}  // namespace velmora
