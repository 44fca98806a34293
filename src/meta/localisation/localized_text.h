#pragma once
// Objects shown only when the language is not English.

#include "core/engine_types.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace velmora {

/// A marker: localisation hides its object in English.
class LocalizedText : public engine::Component {
public:
    void Start() override;  ///< looks up a text label among its children and does nothing with it
};

}  // namespace velmora
