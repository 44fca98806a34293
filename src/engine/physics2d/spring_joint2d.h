#pragma once
// A 2D joint that keeps its anchors a distance apart, softly or rigidly.

#include "engine/physics2d/joint2d.h"

namespace engine {

/// Pulls the anchors toward `distance` apart like a spring: `frequency` oscillations a second, damped by
/// `dampingRatio` (0 none, 1 critical). A frequency of 0 holds them at the distance rigidly.
class SpringJoint2D final : public Joint2D {
public:
    SpringJoint2D() : Joint2D(false) {}

    float distance() const { return _distance; }
    /// At least 0.005.
    void distance(float value);
    bool autoConfigureDistance() const { return _autoConfigureDistance; }
    /// When on, the distance is how far apart the anchors are in the world.
    void autoConfigureDistance(bool value);
    float frequency() const { return _frequency; }
    void frequency(float value);
    float dampingRatio() const { return _dampingRatio; }
    void dampingRatio(float value);

protected:
    void Configure(bool bodiesChanged) override;

private:
    friend class detail::World2D;

    float _distance = 1;
    float _frequency = 1;
    float _dampingRatio = 0;
    bool _autoConfigureDistance = true;
};

}  // namespace engine
