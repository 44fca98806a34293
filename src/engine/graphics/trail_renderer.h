#pragma once
// A ribbon left behind a moving object: points are dropped as it moves and fade out `time` seconds (game
// time) later. Width and colour run from the head (0) to the tail (1). All trails draw in one batched call.

#include <memory>
#include <vector>

#include "engine/base/animation_curve.h"
#include "engine/base/vector3.h"
#include "engine/graphics/gradient.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace engine {

class TrailRenderer : public Component {
public:
    struct Point {
        Vector3 position;
        double time = 0;
    };

    float time = 5;
    AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1);
    float widthMultiplier = 1;
    Gradient colorGradient;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    std::shared_ptr<Material> material;  ///< nullptr: plain colour, alpha blended

    /// Forgets every point, so that a jump draws no streak.
    void Clear() { _points.clear(); }
    /// The dropped points, oldest first; the object's own position follows them while emitting.
    const std::vector<Point>& points() const { return _points; }
    int positionCount() const { return static_cast<int>(_points.size()); }

    /// Drops a point when the object has moved far enough, and forgets old ones; called each frame.
    void Advance(double now);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Reserve();

    std::vector<Point> _points;
    /// Whether the points stand in the order of their times, as a clock that only goes on drops them: then
    /// the faded ones lead the list.
    bool _ordered = true;
};

}  // namespace engine
