#include "desktop/services/card_art.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/texture.h"
#include "engine/ui/sprite.h"

namespace velmora::desktop {

namespace {

constexpr const char* kAssetPath = "desktop/services/card art";
constexpr float kSpritePixelsPerUnit = CardArt::kPixelsPerUnit * 100;  // at the scaler's reference of 100

/// A white texture whose alpha is `coverage` of each pixel's centre. Only drawn, never read: its pixels may
/// leave for the atlas's copy.
template <typename F>
std::unique_ptr<engine::Texture2D> Paint(int width, int height, F coverage) {
    auto texture = std::make_unique<engine::Texture2D>(width, height);
    texture->pixelsMayGo = true;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float alpha =
                std::clamp(coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 0.0f, 1.0f);
            texture->SetPixel(x, y,
                              engine::Color32(255, 255, 255, static_cast<std::uint8_t>(alpha * 255 + 0.5f)));
        }
    }
    texture->Apply();
    return texture;
}

/// One pixel of smooth edge around a shape given by its signed distance (negative inside).
float Edge(float distance) {
    return 0.5f - distance;
}

/// Signed distance from a rounded box centred in a `size` square texture, `inset` pixels from its sides.
float RoundedBox(float x, float y, float size, float inset, float radius) {
    float half = size * 0.5f - inset;
    float qx = std::fabs(x - size * 0.5f) - (half - radius);
    float qy = std::fabs(y - size * 0.5f) - (half - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

}  // namespace

CardArt::~CardArt() = default;

const CardArt& CardArt::Get() {
    if (auto* made = engine::Assets::Load<CardArt>(kAssetPath)) return *made;
    auto art = std::unique_ptr<CardArt>(new CardArt());
    CardArt& result = *art;
    auto keep = [&](std::unique_ptr<engine::Texture2D> texture, float border) {
        float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
        auto sprite = engine::Sprite::Create(texture.get(), engine::Rect(0, 0, w, h), {w * 0.5f, h * 0.5f},
                                             kSpritePixelsPerUnit, {border, border, border, border});
        result._textures.push_back(std::move(texture));
        return sprite;
    };
    constexpr float px = kPixelsPerUnit;

    // The panel: corners of kPanelRadius, with a few pixels of flat middle to stretch.
    float radius = kPanelRadius * px;
    float panelSize = 2 * radius + 16;
    result._panel =
        keep(Paint(static_cast<int>(panelSize), static_cast<int>(panelSize),
                   [&](float x, float y) { return Edge(RoundedBox(x, y, panelSize, 1, radius)); }),
             radius + 4);

    // The shadow: the same box, fading out over kShadowBlur on both sides of its edge.
    float blur = kShadowBlur * px;
    float shadowSize = panelSize + 2 * blur;
    result._shadow = keep(Paint(static_cast<int>(shadowSize), static_cast<int>(shadowSize),
                                [&](float x, float y) {
                                    float d = RoundedBox(x, y, shadowSize, blur + 1, radius);
                                    float t = std::clamp((blur - d) / (2 * blur), 0.0f, 1.0f);
                                    return t * t * (3 - 2 * t);
                                }),
                          radius + blur + 4);

    // The rhombus: bottom and top edges flat, the sides leaning right by kButtonSlant.
    float height = kButtonHeight * px, slant = kButtonSlant * px;
    float width = 2 * slant + 24;
    float length = std::hypot(slant, height - 2);
    auto rhombus = [=](float x, float y) {
        float bottom = 1 - y, top = y - (height - 1);
        float left = ((x - 1) * -(height - 2) + (y - 1) * slant) / length;
        float right = ((x - (width - 1 - slant)) * (height - 2) - (y - 1) * slant) / length;
        return Edge(std::max({bottom, top, left, right}));
    };
    auto rhombusTexture = Paint(static_cast<int>(width), static_cast<int>(height), rhombus);
    float w = width, h = height;
    result._rhombus =
        engine::Sprite::Create(rhombusTexture.get(), engine::Rect(0, 0, w, h), {w * 0.5f, h * 0.5f},
                               kSpritePixelsPerUnit, {slant + 6, 0, slant + 6, 0});
    result._textures.push_back(std::move(rhombusTexture));

    // The ring: 128 units across, 11 units thick.
    float ringSize = 256, thickness = 22;
    float middle = ringSize * 0.5f - 4 - thickness * 0.5f;
    result._ring = keep(Paint(static_cast<int>(ringSize), static_cast<int>(ringSize),
                              [&](float x, float y) {
                                  float r = std::hypot(x - ringSize * 0.5f, y - ringSize * 0.5f);
                                  return Edge(std::fabs(r - middle) - thickness * 0.5f);
                              }),
                        0);

    engine::Assets::Add(kAssetPath, std::move(art));
    return result;
}

}  // namespace velmora::desktop
