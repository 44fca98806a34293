// Compiles every header of this folder, so that the build checks them before their implementations
// exist; it goes once each header has its own .cpp.

#include "core/run/game_overview.h"
#include "core/run/mission_controller.h"
#include "core/run/operation.h"
#include "core/run/powerup_manager.h"
#include "core/run/score.h"
#include "core/run/stage.h"
#include "core/run/task.h"
