// Compiles every header of this folder, so that the build checks them before their implementations
// exist; it goes once each header has its own .cpp.

#include "meta/characters/character.h"
#include "meta/characters/character_manager.h"
#include "meta/characters/character_model.h"
#include "meta/characters/voxel_selector.h"
