#pragma once
// The sun: a directional light shining along its object's forward axis, with soft shadows on the surfaces
// that receive them. The first enabled one lights the scene; the ambient light is in RenderSettings.

#include "engine/base/color.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"

namespace engine {

enum class LightShadows { None, Soft };

class Light : public Component {
public:
    Color color = Color::white();
    float intensity = 1;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 0.55f;  ///< 0: no darkening, 1: only ambient light in the shadow

    /// The direction the light travels, in world space.
    Vector3 direction() const;
    /// The light that shines on the scene now, or nullptr.
    static Light* sun();

    void OnEnable() override;
    void OnDisable() override;
};

namespace RenderSettings {
/// The light that reaches every surface from all sides.
Color ambientLight();
void ambientLight(Color value);
}  // namespace RenderSettings

}  // namespace engine
