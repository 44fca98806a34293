#pragma once
// A trail that starts afresh each time its object is switched on.

#include "engine/scene/component.h"

namespace velmora::world {

/// Clears the trail renderer on its object when the object becomes active, so that a pooled missile taken
/// up at a new place draws no streak from where it last flew.
class TrailReset : public engine::Component {
public:
    void OnEnable() override;
};

}  // namespace velmora::world
