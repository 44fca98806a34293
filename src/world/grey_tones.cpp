/*
 * Polls the greyscale effect after each frame's updates and recolours the shared materials only
 * when it switches.
 */
#include "world/grey_tones.h"

#include "engine/graphics/grayscale_effect.h"
#include "engine/graphics/material.h"

namespace velmora::world {

void GreyTones::LateUpdate() {
    const bool grey = effect && effect->enabled();
    // Tones edited between switches reach their materials only at the next one.
    if (grey == _grey) return;
    _grey = grey;
    for (const Tone& tone : tones) tone.material->color = grey ? tone.grey : tone.colour;
}

}  // namespace velmora::world
