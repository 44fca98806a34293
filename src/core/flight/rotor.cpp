/*
 * Turns the transform by rate times frame time, so the speed is independent of the frame rate:
 * 0.02 s gives 24 degrees.
 */
#include "core/flight/rotor.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace velmora {

void Rotor::Start() {
    _transform = engine::Ref<engine::Transform>(transform());
}

void Rotor::Update() {
    _transform->Rotate(engine::Vector3::up(), kSpinRate * static_cast<float>(engine::Time::deltaTime()));
}

}  // namespace velmora
