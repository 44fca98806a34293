#pragma once
// The root of an interface: a screen-space overlay that sizes its rectangle to the screen divided by its
// scale factor, so that everything below it lays out in canvas units and draws in screen pixels. The
// scaler, when present, chooses that factor.

#include "engine/base/vector2.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

class Canvas : public Component {
public:
    /// Canvases draw in this order, lowest first, and the last drawn is hit first.
    int sortingOrder = 0;

    RectTransform& rectTransform() const;
    /// Screen pixels per canvas unit.
    float scaleFactor() const { return _scaleFactor; }
    /// Not under another canvas: this one lays out and draws its subtree.
    bool isRootCanvas() const;
    /// Follows the screen's size and the scaler; cheap when neither changed.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    float _scaleFactor = 1;
    Vector2 _screenSeen;
};

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// The factor of ConstantPixelSize.
    float scaleFactor = 1;
    /// The screen size the layout was designed for, in ScaleWithScreenSize.
    Vector2 referenceResolution{800, 600};
    /// 0 scales with the width, 1 with the height, between mixes them logarithmically.
    float matchWidthOrHeight = 0;
    /// Sprite pixels per canvas unit at a sprite's own pixels per unit of 100.
    float referencePixelsPerUnit = 100;

    float ScaleFor(Vector2 screenSize) const;
};

}  // namespace engine
