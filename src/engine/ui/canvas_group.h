#pragma once
// Settings for a whole subtree of the interface: its alpha multiplies into every graphic below, and it can
// make the subtree's controls non-interactive or let pointers pass through it.

#include "engine/scene/component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    /// Selectables below are disabled while this is false.
    bool interactable = true;
    /// Graphics below are hit by pointers only while this is true.
    bool blocksRaycasts = true;
    /// The groups above this one have no say below it.
    bool ignoreParentGroups = false;

    float alpha() const { return _alpha; }
    /// Clamped to 0..1.
    void alpha(float value);

private:
    float _alpha = 1;
};

/// Clips the graphics below to this object's rectangle (its screen-space bounding box).
class RectMask2D : public Component {};

}  // namespace engine
