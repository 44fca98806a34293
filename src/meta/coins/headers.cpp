// Compiles every header of this folder, so that the build checks them before their implementations
// exist; it goes once each header has its own .cpp.

#include "meta/coins/coin.h"
#include "meta/coins/coin_animator.h"
#include "meta/coins/coin_burst.h"
#include "meta/coins/coin_manager.h"
#include "meta/coins/coins_ui.h"
