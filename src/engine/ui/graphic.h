#pragma once
// The base of everything the interface draws. A graphic builds its mesh in its rectangle's coordinates only
// when it changed (its settings, its rectangle or its canvas), and the interface copies that mesh into the
// overlay each frame, tinted by the colour, the cross-fade and the groups above. A graphic with
// raycastTarget set catches pointers over its rectangle.

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/graphics/overlay.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;
class RectTransform;
class Texture2D;

/// Quads in a rectangle's local coordinates, built by a graphic.
struct UIMesh {
    struct Quad {
        const Texture2D* texture = nullptr;
        OverlayVertex corners[4];  ///< lower left, upper left, upper right, lower right (or any convex four)
    };
    std::vector<Quad> quads;

    void AddRect(const Texture2D* texture, Rect position, Rect uv,
                 Color32 color = Color32(255, 255, 255, 255));
    void AddQuad(const Texture2D* texture, const OverlayVertex (&corners)[4]);
    void AddTriangle(const Texture2D* texture, const OverlayVertex& a, const OverlayVertex& b,
                     const OverlayVertex& c);
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    ~Graphic() override;

    /// The cross-fade's current tint, multiplied into the colour when drawn.
    Color rendererColor() const { return _tint; }
    void rendererColor(Color value);
    /// Fades the tint to `target` over `duration` seconds (of real time when `ignoreTimeScale`); at once
    /// when the duration is 0 or the graphic is not active.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    RectTransform& rectTransform() const;
    /// The nearest canvas above, or nullptr.
    Canvas* canvas() const;
    /// The mesh is built again before it is next drawn.
    void SetVerticesDirty() { _meshValid = false; }
    /// Whether a screen point falls on this graphic: inside its rectangle, by default.
    virtual bool Raycast(Vector2 screenPoint) const;

    void OnDisable() override;

protected:
    Graphic() = default;
    Graphic(const Graphic& other);
    /// Builds the mesh in rectangle coordinates; `pixelsPerUnit` is the canvas's scale.
    virtual void Populate(UIMesh& mesh, float pixelsPerUnit) = 0;
    template <typename T>
    void Set(T& field, const T& value) {
        if (field != value) {
            field = value;
            SetVerticesDirty();
        }
    }

private:
    friend class UIModule;
    struct Fade {
        Color from, to;
        float duration = 0, elapsed = 0;
        bool ignoreTimeScale = true;
        bool active = false;
    };
    /// Advances the cross-fade; false once it is over.
    bool StepFade(float scaledDelta, float realDelta);
    /// A quad of the screen mesh as the overlay takes it: tinted, with its bounds for clipping.
    struct DrawnQuad {
        const Texture2D* texture = nullptr;
        OverlayVertex corners[4];
        Rect bounds;
    };
    /// The mesh in screen pixels, rebuilt when stale.
    const std::vector<UIMesh::Quad>& ScreenMesh();
    /// The screen mesh tinted by `tint`, made again only when the mesh or the tint changed: most of the
    /// interface stands still from frame to frame.
    const std::vector<DrawnQuad>& DrawnMesh(Color tint);

    Color _tint = Color::white();
    Fade _fade;
    std::vector<UIMesh::Quad> _screen;
    bool _meshValid = false;
    std::uint32_t _versionSeen = 0;
    std::uint32_t _builds = 0;  ///< of the screen mesh
    std::vector<DrawnQuad> _drawn;
    bool _drawnValid = false;
    std::uint32_t _drawnBuild = 0;
    Color _drawnTint;
};

}  // namespace engine
