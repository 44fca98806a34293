// Compiles every header of this folder, so that the build checks them before their implementations
// exist; it goes once each header has its own .cpp.

#include "core/field/camera_controller.h"
#include "core/field/environment_manager.h"
#include "core/field/landing_spot.h"
#include "core/field/side_mover.h"
