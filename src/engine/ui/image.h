#pragma once
// A sprite drawn in a rectangle: stretched (Simple), nine-sliced by the sprite's border (Sliced), or cut
// to a fraction of itself (Filled): along an axis, or swept around a corner, an edge's middle or the
// centre. Without a sprite it is a plain colour.

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// fillOrigin values, by method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const Sprite* sprite() const { return _sprite; }
    void sprite(const Sprite* value) { Set(_sprite, value); }
    Type type() const { return _type; }
    void type(Type value) { Set(_type, value); }
    FillMethod fillMethod() const { return _fillMethod; }
    void fillMethod(FillMethod value) { Set(_fillMethod, value); }
    /// One of the origin enumerations of the fill method, as a number.
    int fillOrigin() const { return _fillOrigin; }
    void fillOrigin(int value) { Set(_fillOrigin, value); }
    float fillAmount() const { return _fillAmount; }
    /// Clamped to 0..1.
    void fillAmount(float value);
    bool fillClockwise() const { return _fillClockwise; }
    void fillClockwise(bool value) { Set(_fillClockwise, value); }
    bool fillCenter() const { return _fillCenter; }
    void fillCenter(bool value) { Set(_fillCenter, value); }
    /// Simple and Filled images keep the sprite's proportions, centred on the pivot.
    bool preserveAspect() const { return _preserveAspect; }
    void preserveAspect(bool value) { Set(_preserveAspect, value); }

    /// Sizes the rectangle to the sprite's pixels in canvas units.
    void SetNativeSize();

protected:
    void Populate(UIMesh& mesh, float pixelsPerUnit) override;

private:
    Rect DrawingRect() const;
    float SpritePixelsPerUnit() const;
    void PopulateSliced(UIMesh& mesh, Rect area) const;
    void PopulateFilled(UIMesh& mesh, Rect area) const;

    const Sprite* _sprite = nullptr;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    bool _fillCenter = true;
    bool _preserveAspect = false;
};

}  // namespace engine
