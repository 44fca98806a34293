/*
 * Both frame callbacks are empty, so they change nothing.
 */
#include "core/debug/powerup_ui_test.h"

namespace velmora {

void PowerupUITest::Start() {}

void PowerupUITest::Update() {}

}  // namespace velmora
