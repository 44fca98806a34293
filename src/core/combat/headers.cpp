// Compiles every header of this folder, so that the build checks them before their implementations
// exist; it goes once each header has its own .cpp.

#include "core/combat/bullet.h"
#include "core/combat/bullet_hit.h"
#include "core/combat/enemy.h"
#include "core/combat/fight.h"
#include "core/combat/fight_controller.h"
#include "core/combat/fight_timer.h"
#include "core/combat/gun.h"
#include "core/combat/health.h"
#include "core/combat/missile.h"
#include "core/combat/missile_hit.h"
#include "core/combat/missile_launcher.h"
#include "core/combat/weapon_demos.h"
