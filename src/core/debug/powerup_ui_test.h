#pragma once
// An empty test harness for the power-up HUD.

#include "core/libraries.h"

namespace velmora {

class PowerupUI;

class PowerupUITest : public Gadrin::Test<PowerupUI> {
public:
    void Start() override;   ///< does nothing
    void Update() override;  ///< does nothing
};

}  // namespace velmora
