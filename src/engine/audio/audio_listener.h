#pragma once
// The ears of the scene, usually on the camera. Spatial sources are heard relative to the listener that
// was enabled last (or to the origin when there is none). The global volume and pause act on every sound,
// from the end of the frame in which they change.

#include "engine/scene/component.h"

namespace engine {

class AudioListener : public Component {
public:
    /// 0..1, applied to every sound; 1 at every boot.
    static float volume();
    static void volume(float value);
    /// Holds every sound where it is while true; sources started meanwhile start held. false at every boot.
    static bool pause();
    static void pause(bool value);

    /// The listener that places spatial sound, or nullptr.
    static AudioListener* current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
