// Compiles every header of this folder, so that the build checks them before their implementations
// exist; it goes once each header has its own .cpp.

#include "core/engine_types.h"
#include "core/game_manager.h"
#include "core/haptic_type.h"
#include "core/physics_layers.h"
