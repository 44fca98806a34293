/*
 * Integrates a speed into its own stored position and writes that to the transform every frame, so
 * moves made by others are overwritten.
 */
#include "core/debug/camera_movement.h"

#include "engine/base/mathf.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace velmora {

void CameraMovement::Start() {
    m_Style.fontSize = 32;
    m_Style.textColor = engine::Color::white();
    m_Style.topCentre = true;
}

void CameraMovement::Update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    // Friction grows with speed: a held key adds 10 a second, so the speed settles near 10 / 1.5,
    // about 6.7. Left wins when both keys are down.
    m_CameraSpeed -= 1.5f * m_CameraSpeed * dt;
    if (engine::Input::GetKey(engine::KeyCode::LeftArrow))
        m_CameraSpeed = std::max(m_CameraSpeed - 10 * dt, -kMaxSpeed);
    else if (engine::Input::GetKey(engine::KeyCode::RightArrow))
        m_CameraSpeed = std::min(m_CameraSpeed + 10 * dt, kMaxSpeed);
    m_CameraPosition.x = engine::Mathf::Clamp(m_CameraPosition.x + m_CameraSpeed * dt, kMinX, kMaxX);
    transform().position(m_CameraPosition);
}

}  // namespace velmora
