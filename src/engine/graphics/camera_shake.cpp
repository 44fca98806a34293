/*
 * Shake only sets the time and strength; each Advance then counts down and picks a new random
 * offset, kept until the next.
 */
#include "engine/graphics/camera_shake.h"

#include "engine/graphics/detail/registry.h"
#include "engine/graphics/detail/visual_random.h"
#include "engine/scene/scene_object.h"

namespace engine {

void CameraShake::Shake(float duration, float magnitude) {
    _left = duration;
    _magnitude = magnitude;
}

void CameraShake::StopShaking() {
    _left = 0;
    _offset = Vector3::zero();
}

void CameraShake::Advance(float realSeconds) {
    if (_left <= 0) return;
    _left -= realSeconds;
    // The step that uses up the time zeroes the offset, so the view ends exactly at rest.
    if (_left <= 0) {
        StopShaking();
        return;
    }
    // Independent draws: magnitude 1 can reach about 1.41 diagonally.
    float x = detail::VisualRange(-_magnitude, _magnitude);
    float y = detail::VisualRange(-_magnitude, _magnitude);
    _offset = transform().right() * x + transform().up() * y;
}

void CameraShake::OnEnable() {
    detail::graphics().shakes.Add(this);
}

void CameraShake::OnDisable() {
    detail::graphics().shakes.Remove(this);
    StopShaking();
}

}  // namespace engine
