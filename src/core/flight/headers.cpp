// Compiles every header of this folder, so that the build checks them before their implementations
// exist; it goes once each header has its own .cpp.

#include "core/flight/aircraft.h"
#include "core/flight/aircraft_manager.h"
#include "core/flight/aircraft_type.h"
#include "core/flight/hostage.h"
#include "core/flight/hostage_collide_indicator.h"
#include "core/flight/indicator.h"
#include "core/flight/player.h"
#include "core/flight/player_controls.h"
#include "core/flight/rotor.h"
#include "core/flight/spawn_points.h"
