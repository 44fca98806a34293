#pragma once
// A strip through a list of points, as wide and coloured as asked from its start to its end, facing the
// camera. Debug lines are one-pixel lines for a frame or for a while, drawn by every camera.

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/vector3.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace engine {

class LineRenderer : public Component {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;  ///< false: the points move with the object
    bool loop = false;
    float startWidth = 1, endWidth = 1;
    Color startColor = Color::white(), endColor = Color::white();
    std::shared_ptr<Material> material;

    void OnEnable() override;
    void OnDisable() override;
};

namespace Debug {
/// A line seen for `duration` seconds of real time, or for the next frame drawn when 0.
void DrawLine(Vector3 start, Vector3 end, Color color = Color::white(), float duration = 0);
}  // namespace Debug

}  // namespace engine
