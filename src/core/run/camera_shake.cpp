/*
 * Puts a camera at a new random offset every frame, then returns it to rest when the most recently
 * started shake ends.
 */
#include "core/run/camera_shake.h"

#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace velmora {

engine::Routine CameraShake::Shake(engine::Ref<engine::Transform> camera, float reach, float rate) {
    if (!camera) co_return;
    // Set only while empty: a shake that starts during another would read an already displaced
    // position as the rest.
    if (!_rest) _rest = camera->position();
    const int shake = ++_started;
    for (float t = 0; t < 1; t += engine::Time::unscaledDeltaTime() * rate) {
        if (!camera) co_return;
        camera->position(*_rest + engine::Vector3(engine::Random::Range(-reach, reach), 0,
                                                  engine::Random::Range(-reach, reach)));
        co_await engine::NextFrame();
    }
    if (shake != _started) co_return;  // a later shake still runs and will put the camera back
    if (camera) camera->position(*_rest);
    _rest.reset();
}

}  // namespace velmora
