// Compiles every header of this folder, so that the build checks them before their implementations
// exist; it goes once each header has its own .cpp.

#include "core/tutorial/tutorial_manager.h"
