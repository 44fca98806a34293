/*
 * Supports the interface tests with a scene builder and a small software renderer for overlays.
 * Boot starts a game with input and interface modules and a canvas, and Make adds rectangles
 * beneath it. Rasterise walks the commands in order and hands each triangle to FillTriangle, which
 * blends it over what is already there, so later commands cover earlier ones. OverlayArea measures
 * triangles without drawing them, and Keep can save a picture for viewing.
 */
#include "ui_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

using namespace engine;

namespace velmora::testing {

namespace {

// Gives twice the signed area of the triangle, positive when a, b, c turn counter-clockwise with y
// up. For (0,0), (2,0), (0,2) it is 4.
float Cross(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

void FillTriangle(Texture2D& target, const OverlayVertex& a, const OverlayVertex& b, const OverlayVertex& c,
                  const OverlayCommand& command) {
    float area = Cross(a.position, b.position, c.position);
    // A triangle with almost no area covers nothing and would make the weights below divide by
    // about zero.
    if (std::fabs(area) < 1e-6f) return;
    // The bounding box is cut to the target, so a triangle wholly outside leaves an empty range
    // and no pixel is touched.
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.position.x, b.position.x, c.position.x}))));
    int x1 = std::min(target.width() - 1,
                      static_cast<int>(std::ceil(std::max({a.position.x, b.position.x, c.position.x}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.position.y, b.position.y, c.position.y}))));
    int y1 = std::min(target.height() - 1,
                      static_cast<int>(std::ceil(std::max({a.position.y, b.position.y, c.position.y}))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Coverage and clipping are decided at the pixel's centre. With a clip starting at
            // 100, pixel 99 (centre 99.5) is out and pixel 100 is in.
            Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (command.clipped && !command.clip.Contains(p)) continue;
            // Each weight is the share of the area opposite its corner, and the three add up to 1.
            // Dividing by the signed area makes them positive inside for either winding.
            float wa = Cross(b.position, c.position, p) / area;
            float wb = Cross(c.position, a.position, p) / area;
            float wc = Cross(a.position, b.position, p) / area;
            if (wa < 0 || wb < 0 || wc < 0) continue;
            Color colour = Color(a.color) * wa + Color(b.color) * wb + Color(c.color) * wc;
            if (command.texture != nullptr) {
                Vector2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
                colour = colour * command.texture->GetPixelBilinear(uv.x, uv.y);
            }
            Color under = target.GetPixel(x, y);
            Color over = Color::LerpUnclamped(under, colour, colour.a);
            // The blend above also mixed the alphas, so alpha is set again by coverage: 0.5 over
            // 0.5 gives 0.75.
            over.a = std::min(1.0f, under.a + colour.a * (1 - under.a));
            target.SetPixel(x, y, over);
        }
    }
}

}  // namespace

std::unique_ptr<Texture2D> Rasterise(const OverlayList& overlay, int width, int height, Color32 background) {
    auto target = std::make_unique<Texture2D>(width, height);
    for (Color32& pixel : target->pixels()) pixel = background;
    for (const OverlayCommand& command : overlay.commands) {
        for (std::uint32_t i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3) {
            FillTriangle(*target, overlay.vertices[overlay.indices[i]],
                         overlay.vertices[overlay.indices[i + 1]], overlay.vertices[overlay.indices[i + 2]],
                         command);
        }
    }
    return target;
}

// Clip rectangles are ignored and overlapping triangles count each time. A 10 x 20 quad adds 100
// for each of its two triangles.
float OverlayArea(const OverlayList& overlay) {
    float total = 0;
    for (std::size_t i = 0; i + 2 < overlay.indices.size(); i += 3) {
        total += std::fabs(Cross(overlay.vertices[overlay.indices[i]].position,
                                 overlay.vertices[overlay.indices[i + 1]].position,
                                 overlay.vertices[overlay.indices[i + 2]].position)) *
                 0.5f;
    }
    return total;
}

// build and screen are captured by value, so the callbacks handed to the harness do not depend on
// this call's parameters. The closing step lets tests start from a scene that has run one frame.
void UiTest::Boot(Build build, Vector2 screen) {
    game = std::make_unique<Harness>(
        [this, build](Scene& scene) {
            SceneObject& root = scene.CreateObjectWith<RectTransform>("Canvas");
            canvas = root.Add<Canvas>();
            build(scene, static_cast<RectTransform&>(root.transform()));
        },
        std::vector<std::function<std::unique_ptr<Module>()>>{
            [] { return std::make_unique<InputModule>(); },
            [screen] { return std::make_unique<UIModule>(screen); }});
    Step();
}

RectTransform& UiTest::Make(Scene& scene, const std::string& name, Transform& parent, Vector2 anchorMin,
                            Vector2 anchorMax, Vector2 position, Vector2 size, Vector2 pivot) {
    auto& rect =
        static_cast<RectTransform&>(scene.CreateObjectWith<RectTransform>(name, &parent).transform());
    rect.anchorMin(anchorMin);
    rect.anchorMax(anchorMax);
    rect.pivot(pivot);
    // Size is relative to the anchors: between stretched anchors, -20 means 20 less than the
    // parent, or 10 on each side with a centred pivot.
    rect.sizeDelta(size);
    rect.anchoredPosition(position);
    return rect;
}

// Does nothing unless the environment variable names a folder. The folder must already exist,
// since an ofstream creates none.
void UiTest::Keep(const Texture2D& picture, const std::string& name) {
    const char* folder = std::getenv("VELMORA_UI_PICTURES");
    if (folder == nullptr || *folder == '\0') return;
    std::vector<unsigned char> png = picture.EncodeToPNG();
    // Binary mode keeps newline bytes inside the PNG data from being translated on Windows.
    std::ofstream out(std::string(folder) + "/" + name + ".png", std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace velmora::testing
