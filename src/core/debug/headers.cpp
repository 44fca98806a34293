// Compiles every header of this folder, so that the build checks them before their implementations
// exist; it goes once each header has its own .cpp.

#include "core/debug/camera_movement.h"
#include "core/debug/engine_slider.h"
#include "core/debug/missile_sliders.h"
#include "core/debug/play_button.h"
#include "core/debug/powerup_ui_test.h"
#include "core/debug/scale_changer.h"
#include "core/debug/slider.h"
