#pragma once
// Places an interface element by the screen's aspect ratio.

#include "core/engine_types.h"
#include "engine/base/animation_curve.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

/// Once, when it wakes: each anchored coordinate becomes its curve at width ÷ height, truncated; a curve
/// without keys leaves that coordinate alone.
class RectPositionAdapter : public engine::Component {
public:
    engine::AnimationCurve posXCurve;
    engine::AnimationCurve posYCurve;
    engine::Ref<engine::RectTransform> rect;

    void Awake() override;
};

}  // namespace velmora
