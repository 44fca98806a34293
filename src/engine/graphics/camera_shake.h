#pragma once
// Shakes the view of the camera on its object for a while in real time, so it also shakes while the game
// is paused. Only the drawing moves: the camera's transform stays where it rests, so the game's bounds
// and conversions never see the shake, and the view returns exactly to rest when it ends.

#include "engine/base/vector3.h"
#include "engine/scene/component.h"

namespace engine {

class CameraShake : public Component {
public:
    /// Shakes for `duration` seconds, up to `magnitude` world units along the camera's right and up axes.
    void Shake(float duration, float magnitude);
    void StopShaking();
    bool shaking() const { return _left > 0; }
    /// The current displacement of the view, in world space.
    Vector3 offset() const { return _offset; }

    /// Moves the shake on; the graphics module calls it with the real frame time.
    void Advance(float realSeconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    float _left = 0;
    float _magnitude = 0;
    Vector3 _offset;
};

}  // namespace engine
