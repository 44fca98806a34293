#pragma once
// Pictures and objects switched by the device language.

#include "core/engine_types.h"
#include "engine/scene/component.h"

namespace velmora {

/// Its image shows localeBg in any language but English.
class LocaleBackground : public engine::Component {
public:
    engine::Sprite* defaultBg = nullptr;
    engine::Sprite* localeBg = nullptr;

    void Start() override;
};

/// In any language but English its own image is off and its first child shown; in English that child is
/// hidden.
class LangSelection : public engine::Component {
public:
    void Start() override;
};

}  // namespace velmora
