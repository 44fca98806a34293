/*
 * Clamps the spring's settings and hands changes on through Retune; the distance is either set by
 * hand or measured from the anchors in Configure.
 */
#include "engine/physics2d/spring_joint2d.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"

namespace engine {

void SpringJoint2D::distance(float value) {
    // Checked before the clamp, because std::max would let a NaN through.
    if (Refused(std::isfinite(value), "distance")) return;
    _distance = std::max(value, 0.005f);
    _autoConfigureDistance = false;
    Retune();
}

void SpringJoint2D::autoConfigureDistance(bool value) {
    _autoConfigureDistance = value;
    if (value && isActiveAndEnabled()) {
        Configure(false);
        Rebuild();
    }
}

void SpringJoint2D::frequency(float value) {
    if (Refused(std::isfinite(value), "frequency")) return;
    _frequency = std::max(value, 0.0f);
    Retune();
}

void SpringJoint2D::dampingRatio(float value) {
    if (Refused(std::isfinite(value), "damping ratio")) return;
    _dampingRatio = std::clamp(value, 0.0f, 1.0f);
    Retune();
}

void SpringJoint2D::Configure(bool bodiesChanged) {
    // The base goes first, then the anchors are measured: 3 across and 4 up gives 5, coinciding
    // anchors give 0.005.
    Joint2D::Configure(bodiesChanged);
    if (_autoConfigureDistance)
        _distance = std::max((WorldAnchor() - WorldConnectedAnchor()).magnitude(), 0.005f);
}

}  // namespace engine
