#pragma once
// A debug mover of a camera with the arrow keys.

#include "engine/base/color.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"

namespace velmora {

/// Slides its object in x with the left and right arrow keys, with inertia. The hint text and its style are
/// kept for a debug overlay; the engine has no immediate-mode drawing, so nothing shows them.
class CameraMovement : public engine::Component {
public:
    static constexpr float kMaxSpeed = 10;
    static constexpr float kMinX = -34;
    static constexpr float kMaxX = 33;
    static constexpr const char* kHint = "Use LEFT and RIGHT arrow to move with the camera.";

    /// How the hint is drawn: a band across the top of the screen.
    struct TextStyle {
        int fontSize = 0;
        engine::Color textColor = engine::Color::white();
        bool topCentre = false;
    };

    float m_CameraSpeed = 0;
    engine::Vector3 m_CameraPosition{0, 0, -2.5f};
    TextStyle m_Style;

    void Start() override;  ///< font size 32, white, top centre
    void Update() override;
};

}  // namespace velmora
