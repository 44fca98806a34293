#pragma once
// The debug lines waiting to be drawn; the graphics module drops the expired ones after each frame.

#include <vector>

#include "engine/base/color.h"
#include "engine/base/vector3.h"

namespace engine::detail {

struct DebugLine {
    Vector3 start, end;
    Color color;
    double until;  ///< real time; lines of no duration last one drawn frame
    bool drawn = false;
};

std::vector<DebugLine>& debugLines();
void ExpireDebugLines(double now);

}  // namespace engine::detail
