#pragma once
// An arrow hint that the scene plays; nothing in the code calls it.

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace velmora {

class StartGameArrows : public engine::Component {
public:
    engine::Ref<engine::Animation> anim;

    /// After `delay` s of game time: "ArrowsAppear", then "ArrowsPop" once it has played.
    void Appear(float delay);
    /// After `delay` s of game time: "ArrowsLeave".
    void Leave(float delay);

    void Awake() override;

private:
    engine::Routine AppearAfter(float delay);
    engine::Routine LeaveAfter(float delay);
};

}  // namespace velmora
