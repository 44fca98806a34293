#pragma once
// An empty test harness for the power-up HUD.

#include "utility/misc/test.h"

namespace velmora {

class PowerupUI;

class PowerupUITest : public Gadrin::Tests::Test<PowerupUI> {
public:
    void Start() override;   ///< does nothing
    void Update() override;  ///< does nothing
};

}  // namespace velmora
