/*
 * Builds the mesh that shows a sprite, or a plain white area without one, inside a rectangle.
 * Populate picks the route from the type and the sprite: one stretched rectangle, up to nine
 * border cells, or a part cut by the fill amount. Positions are in the rectangle's own units, and
 * filled shapes work out texture coordinates beside them, so a cut hides part of the picture
 * instead of squeezing it. Vertices are left white here, because DrawnMesh multiplies the tint in
 * afterwards.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/base/mathf.h"
#include "engine/graphics/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

namespace engine {

namespace {

/// The texture coordinates of a point of `area`, mapped onto `uv`.
Vector2 UvAt(Vector2 point, Rect area, Rect uv) {
    // An area with no width or height gives 0 here instead of a division by zero.
    float u = area.width != 0 ? (point.x - area.x) / area.width : 0;
    float v = area.height != 0 ? (point.y - area.y) / area.height : 0;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

/// Where a ray from `from` (inside or on the edge of `area`) leaves it.
Vector2 ExitPoint(Vector2 from, Vector2 direction, Rect area) {
    // Each edge the ray moves towards gives a distance, and the nearest one wins. The 1e-6 margin
    // matters when `from` lies on an edge: the cosine of 90 degrees comes out as a tiny negative
    // number, and without the margin a ray going straight up the left edge would stop at distance
    // 0.
    float distance = Mathf::Infinity;
    if (direction.x > 1e-6f) distance = std::min(distance, (area.xMax() - from.x) / direction.x);
    if (direction.x < -1e-6f) distance = std::min(distance, (area.xMin() - from.x) / direction.x);
    if (direction.y > 1e-6f) distance = std::min(distance, (area.yMax() - from.y) / direction.y);
    if (direction.y < -1e-6f) distance = std::min(distance, (area.yMin() - from.y) / direction.y);
    return from + direction * std::max(distance, 0.0f);
}

Vector2 Direction(float degrees) {
    return {std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)};
}

}  // namespace

// Clamping comes before the comparison in Set, so giving 1.5 to an image that is already full does
// not rebuild its mesh.
void Image::fillAmount(float value) {
    Set(_fillAmount, Mathf::Clamp01(value));
}

// Sprite pixels per canvas unit. A sprite of 200 pixels per unit under a reference of 100 gives 2,
// so 64 of its pixels span 32 units. The reference stays 100 without a canvas or a scaler.
float Image::SpritePixelsPerUnit() const {
    float reference = 100;
    if (Canvas* owner = canvas()) {
        if (auto* scaler = owner->GetComponent<CanvasScaler>()) reference = scaler->referencePixelsPerUnit;
    }
    float own = _sprite != nullptr ? _sprite->pixelsPerUnit : 100;
    return reference > 0 ? own / reference : 1;
}

void Image::SetNativeSize() {
    if (_sprite == nullptr) return;
    RectTransform& rect = rectTransform();
    // The anchors are brought together first, so that sizeDelta is the whole size and not an
    // amount added to a stretched one.
    rect.anchorMax(rect.anchorMin());
    rect.sizeDelta(_sprite->rect.size() / SpritePixelsPerUnit());
    SetVerticesDirty();
}

Rect Image::DrawingRect() const {
    Rect area = rectTransform().rect();
    // The height checks also keep the two ratios below from dividing by zero.
    if (!_preserveAspect || _sprite == nullptr || _sprite->rect.height <= 0 || area.height <= 0) return area;
    float spriteRatio = _sprite->rect.width / _sprite->rect.height;
    float areaRatio = area.width / area.height;
    Vector2 pivot = rectTransform().pivot();
    // The side that is too long shrinks and the pivot shares out the space left over. A 2:1 sprite
    // in a 100 by 100 area becomes 50 high; with pivot.y at 0.5 it moves up by 25, with 0 it stays
    // at the bottom.
    if (spriteRatio > areaRatio) {
        float height = area.width / spriteRatio;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    } else {
        float width = area.height * spriteRatio;
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    }
    return area;
}

void Image::Populate(UIMesh& mesh, float /*pixelsPerUnit*/) {
    const Texture2D* texture = _sprite != nullptr ? _sprite->texture : nullptr;
    Rect uv = _sprite != nullptr ? _sprite->uv() : Rect(0, 0, 1, 1);
    if (_type == Type::Sliced && _sprite != nullptr && _sprite->hasBorder()) {
        PopulateSliced(mesh, rectTransform().rect());
    } else if (_type == Type::Filled) {
        PopulateFilled(mesh, DrawingRect());
    } else {
        // A Sliced image without a border ends up here too, stretched over the full rectangle
        // whatever preserveAspect says.
        mesh.AddRect(texture, _type == Type::Sliced ? rectTransform().rect() : DrawingRect(), uv);
    }
}

// Needs a sprite; Populate checks that before calling.
void Image::PopulateSliced(UIMesh& mesh, Rect area) const {
    const Sprite& sprite = *_sprite;
    float unitsPerPixel = 1 / SpritePixelsPerUnit();
    float left = sprite.border.left * unitsPerPixel, right = sprite.border.right * unitsPerPixel;
    float bottom = sprite.border.bottom * unitsPerPixel, top = sprite.border.top * unitsPerPixel;
    // Borders wider than the rectangle shrink together, so the corners meet rather than overlap.
    if (left + right > area.width && left + right > 0) {
        // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5. The middle column
        // is then empty and gets skipped below.
        float scale = area.width / (left + right);
        left *= scale;
        right *= scale;
    }
    if (bottom + top > area.height && bottom + top > 0) {
        float scale = area.height / (bottom + top);
        bottom *= scale;
        top *= scale;
    }
    float xs[4] = {area.xMin(), area.xMin() + left, area.xMax() - right, area.xMax()};
    float ys[4] = {area.yMin(), area.yMin() + bottom, area.yMax() - top, area.yMax()};
    Rect uv = sprite.uv();
    // Texture coordinates are fractions of the whole texture, so the borders are divided by its
    // size and not by the sprite's. They use the unscaled border, so a shrunken corner still shows
    // all of its picture.
    float tw = sprite.texture != nullptr ? static_cast<float>(sprite.texture->width()) : sprite.rect.width;
    float th = sprite.texture != nullptr ? static_cast<float>(sprite.texture->height()) : sprite.rect.height;
    float us[4] = {uv.xMin(), uv.xMin() + sprite.border.left / tw, uv.xMax() - sprite.border.right / tw,
                   uv.xMax()};
    float vs[4] = {uv.yMin(), uv.yMin() + sprite.border.bottom / th, uv.yMax() - sprite.border.top / th,
                   uv.yMax()};
    // Room for all nine cells at once: a bar that widens from nothing keeps its mesh as it gains cells.
    mesh.quads.reserve(mesh.quads.size() + 9);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !_fillCenter) continue;
            Rect cell = Rect::MinMaxRect(xs[column], ys[row], xs[column + 1], ys[row + 1]);
            if (cell.width <= 0 || cell.height <= 0) continue;
            mesh.AddRect(sprite.texture, cell,
                         Rect::MinMaxRect(us[column], vs[row], us[column + 1], vs[row + 1]));
        }
    }
}

void Image::PopulateFilled(UIMesh& mesh, Rect area) const {
    if (_fillAmount <= 0) return;
    const Texture2D* texture = _sprite != nullptr ? _sprite->texture : nullptr;
    Rect uv = _sprite != nullptr ? _sprite->uv() : Rect(0, 0, 1, 1);
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        Rect part = area;
        Rect partUv = uv;
        float* position[2] = {&part.x, &part.y};
        float* length[2] = {&part.width, &part.height};
        float* uvPosition[2] = {&partUv.x, &partUv.y};
        float* uvLength[2] = {&partUv.width, &partUv.height};
        // Filling 0.25 of a width of 200 from the right moves x by 150 and leaves a width of 50.
        // The move has to come before the lengths are cut, as it needs the full length.
        float cut = 1 - _fillAmount;
        if (_fillOrigin == 1) {  // from the right or the top
            *position[axis] += *length[axis] * cut;
            *uvPosition[axis] += *uvLength[axis] * cut;
        }
        *length[axis] *= _fillAmount;
        *uvLength[axis] *= _fillAmount;
        mesh.AddRect(texture, part, partUv);
        return;
    }

    // Radial fills: a fan from the centre of the sweep along the rectangle's edge. The sweep covers the
    // quadrant, half or whole turn that faces away from the origin; clockwise starts from its
    // anticlockwise end.
    float total = 360;
    Vector2 centre = area.center();
    float facing = 90;  // the direction the covered part faces from the centre, in degrees
    if (_fillMethod == FillMethod::Radial90) {
        total = 90;
        // Indexed by Origin90: from the bottom left corner the quadrant faces up and to the right,
        // at 45 degrees.
        static constexpr float kFacing[4] = {45, -45, -135, 135};
        const Vector2 corners[4] = {
            area.min(), {area.xMin(), area.yMax()}, area.max(), {area.xMax(), area.yMin()}};
        int origin = std::clamp(_fillOrigin, 0, 3);
        centre = corners[origin];
        facing = kFacing[origin];
    } else if (_fillMethod == FillMethod::Radial180) {
        total = 180;
        static constexpr float kFacing[4] = {90, 0, -90, 180};
        const Vector2 edges[4] = {{centre.x, area.yMin()},
                                  {area.xMin(), centre.y},
                                  {centre.x, area.yMax()},
                                  {area.xMax(), centre.y}};
        int origin = std::clamp(_fillOrigin, 0, 3);
        centre = edges[origin];
        facing = kFacing[origin];
    } else {
        // The sweep starts pointing at the origin's side and, for a full turn, the "half" faces all ways.
        static constexpr float kStart[4] = {-90, 0, 90, 180};
        // Half a turn is added here and taken off again in `start`, so the sweep begins exactly at
        // kStart.
        facing = kStart[std::clamp(_fillOrigin, 0, 3)] + (_fillClockwise ? -180.0f : 180.0f);
    }
    float sign = _fillClockwise ? -1.0f : 1.0f;
    // A clockwise quadrant from the bottom left starts at 45 + 45 = 90 degrees, straight up; an
    // amount of 0.5 then sweeps 45 degrees down from there.
    float start = facing - sign * total * 0.5f;
    float sweep = total * _fillAmount;

    // Boundary points: where the sweep begins and ends, and every corner strictly between.
    struct Stop {
        float along;
        Vector2 point;
    };
    std::vector<Stop> stops{{0, ExitPoint(centre, Direction(start), area)},
                            {sweep, ExitPoint(centre, Direction(start + sign * sweep), area)}};
    for (Vector2 corner :
         {area.min(), Vector2(area.xMin(), area.yMax()), area.max(), Vector2(area.xMax(), area.yMin())}) {
        Vector2 toCorner = corner - centre;
        // For Radial90 one corner is the centre itself and has no direction.
        if (toCorner.sqrMagnitude() < 1e-8f) continue;
        float angle = std::atan2(toCorner.y, toCorner.x) * Mathf::Rad2Deg;
        // Degrees travelled from the start in the sweep's direction, wrapped into one turn.
        // Clockwise from 90, a corner at 45 degrees is 45 along. Corners beyond the sweep, or
        // practically on one of its ends, are left out.
        float along = Mathf::Repeat(sign * (angle - start), 360);
        if (along > 1e-4f && along < sweep - 1e-4f) stops.push_back({along, corner});
    }
    // Both ends were added before the corners, so the stops must be put in order of travel or the
    // triangles would overlap.
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) { return a.along < b.along; });
    OverlayVertex middle{centre, UvAt(centre, area, uv), Color32(255, 255, 255, 255)};
    // Between neighbouring stops the edge is straight, so one triangle for each pair covers the
    // shape exactly.
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        OverlayVertex a{stops[i].point, UvAt(stops[i].point, area, uv), Color32(255, 255, 255, 255)};
        OverlayVertex b{stops[i + 1].point, UvAt(stops[i + 1].point, area, uv), Color32(255, 255, 255, 255)};
        mesh.AddTriangle(texture, middle, a, b);
    }
}

}  // namespace engine
