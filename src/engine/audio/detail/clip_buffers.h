#pragma once
// How a clip that goes away tells the audio module to drop the device's copy of it.

namespace engine {
class AudioClip;
}

namespace engine::detail {

/// Stops every sound playing `clip` and frees its device buffer; nothing when no module is running.
void ForgetClip(const AudioClip& clip);

}  // namespace engine::detail
