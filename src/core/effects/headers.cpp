// Compiles every header of this folder, so that the build checks them before their implementations
// exist; it goes once each header has its own .cpp.

#include "core/effects/audio_manager.h"
#include "core/effects/effect_manager.h"
#include "core/effects/particle_effect.h"
#include "core/effects/pooled_particle_effect.h"
#include "core/effects/rising_text.h"
