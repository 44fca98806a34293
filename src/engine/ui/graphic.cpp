#include "engine/ui/graphic.h"

#include "engine/base/log.h"
#include "engine/base/mathf.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"

namespace engine {

void UIMesh::AddRect(const Texture2D* texture, Rect position, Rect uv, Color32 color) {
    Quad quad;
    quad.texture = texture;
    quad.corners[0] = {position.min(), uv.min(), color};
    quad.corners[1] = {{position.xMin(), position.yMax()}, {uv.xMin(), uv.yMax()}, color};
    quad.corners[2] = {position.max(), uv.max(), color};
    quad.corners[3] = {{position.xMax(), position.yMin()}, {uv.xMax(), uv.yMin()}, color};
    quads.push_back(quad);
}

void UIMesh::AddQuad(const Texture2D* texture, const OverlayVertex (&corners)[4]) {
    Quad quad;
    quad.texture = texture;
    for (int i = 0; i < 4; ++i) quad.corners[i] = corners[i];
    quads.push_back(quad);
}

void UIMesh::AddTriangle(const Texture2D* texture, const OverlayVertex& a, const OverlayVertex& b,
                         const OverlayVertex& c) {
    // The overlay draws quads as two triangles sharing the first corner; repeating the last corner leaves
    // the second one empty.
    OverlayVertex corners[4] = {a, b, c, c};
    AddQuad(texture, corners);
}

Graphic::Graphic(const Graphic& other)
    : Component(other), color(other.color), raycastTarget(other.raycastTarget), _tint(other._tint) {}

Graphic::~Graphic() = default;

RectTransform& Graphic::rectTransform() const {
    auto* rect = transform().As<RectTransform>();
    if (rect == nullptr)
        Fatal("the graphic on " + object().name + " needs an object made with a RectTransform");
    return *rect;
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::rendererColor(Color value) {
    _tint = value;
    _fade.active = false;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    Color goal = target;
    if (!useRGB) goal = _tint.WithAlpha(target.a);
    if (!useAlpha) goal.a = _tint.a;
    if (goal == _tint) {
        _fade.active = false;
        return;
    }
    UIModule* module = UIModule::current();
    if (duration <= 0 || !isActiveAndEnabled() || module == nullptr) {
        rendererColor(goal);
        return;
    }
    _fade = {_tint, goal, duration, 0, ignoreTimeScale, true};
    module->StartFade(*this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(Color::white().WithAlpha(alpha), duration, ignoreTimeScale, true, false);
}

bool Graphic::StepFade(float scaledDelta, float realDelta) {
    if (!_fade.active) return false;
    _fade.elapsed += _fade.ignoreTimeScale ? realDelta : scaledDelta;
    float t = Mathf::Clamp01(_fade.elapsed / _fade.duration);
    _tint = Color::LerpUnclamped(_fade.from, _fade.to, t);
    if (t >= 1) _fade.active = false;
    return _fade.active;
}

void Graphic::OnDisable() {
    // A fade cut short by deactivation ends where it was going, as a finished one would.
    if (_fade.active) rendererColor(_fade.to);
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    return rectTransform().ContainsScreenPoint(screenPoint);
}

const std::vector<UIMesh::Quad>& Graphic::ScreenMesh() {
    RectTransform& rect = rectTransform();
    if (_meshValid && _versionSeen == rect.layoutVersion()) return _screen;
    Canvas* owner = canvas();
    // Built in the last mesh's storage: texts that change every frame rebuild without allocating.
    UIMesh mesh;
    mesh.quads.swap(_screen);
    mesh.quads.clear();
    Populate(mesh, owner != nullptr ? owner->scaleFactor() : 1.0f);
    const Matrix4x4& toScreen = rect.localToWorldMatrix();
    for (UIMesh::Quad& quad : mesh.quads) {
        for (OverlayVertex& corner : quad.corners)
            corner.position = toScreen.MultiplyPoint3x4(corner.position);
    }
    _screen.swap(mesh.quads);
    _meshValid = true;
    _versionSeen = rect.layoutVersion();
    ++_builds;
    return _screen;
}

const std::vector<Graphic::DrawnQuad>& Graphic::DrawnMesh(Color tint) {
    const std::vector<UIMesh::Quad>& screen = ScreenMesh();
    // Compared channel by channel and exactly: what is kept is what would be made again.
    const bool sameTint =
        tint.r == _drawnTint.r && tint.g == _drawnTint.g && tint.b == _drawnTint.b && tint.a == _drawnTint.a;
    if (_drawnValid && _drawnBuild == _builds && sameTint) return _drawn;
    // A white tint gives every corner its own colour back; most graphics have one.
    const bool tinted = tint.r != 1 || tint.g != 1 || tint.b != 1 || tint.a != 1;
    // As much room as the screen mesh keeps, so that a mesh growing into its room grows this copy too.
    _drawn.reserve(screen.capacity());
    _drawn.resize(screen.size());
    for (std::size_t q = 0; q < screen.size(); ++q) {
        const UIMesh::Quad& quad = screen[q];
        DrawnQuad& drawn = _drawn[q];
        drawn.texture = quad.texture;
        Vector2 low = quad.corners[0].position, high = low;
        for (int i = 0; i < 4; ++i) {
            drawn.corners[i] = quad.corners[i];
            if (tinted) drawn.corners[i].color = Color32(Color(quad.corners[i].color) * tint);
            low = Vector2::Min(low, drawn.corners[i].position);
            high = Vector2::Max(high, drawn.corners[i].position);
        }
        drawn.bounds = Rect::MinMaxRect(low.x, low.y, high.x, high.y);
    }
    _drawnValid = true;
    _drawnBuild = _builds;
    _drawnTint = tint;
    return _drawn;
}

}  // namespace engine
