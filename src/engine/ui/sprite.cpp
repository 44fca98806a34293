#include "engine/ui/sprite.h"

#include "engine/graphics/texture.h"

namespace engine {

Sprite::~Sprite() = default;

std::unique_ptr<Sprite> Sprite::Create(const Texture2D* texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Border border) {
    auto sprite = std::make_unique<Sprite>();
    sprite->texture = texture;
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->border = border;
    if (texture != nullptr) sprite->name = texture->name;
    return sprite;
}

std::unique_ptr<Sprite> Sprite::LoadSvg(const std::string& path, int width, int height, Border border) {
    std::unique_ptr<Texture2D> texture = Texture2D::LoadSvg(path, width, height);
    if (texture == nullptr) return nullptr;
    // Others see it as const: it is only drawn once made. An icon may wait long for its screen, or never
    // show: until it is drawn its pixels stay in its file.
    texture->pixelsMayGo = true;
    texture->LeavePixelsToFile();
    Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    auto sprite = Create(texture.get(), whole, whole.size() * 0.5f, 100, border);
    sprite->_owned = std::move(texture);
    return sprite;
}

Rect Sprite::uv() const {
    if (texture == nullptr || texture->width() == 0 || texture->height() == 0) return Rect(0, 0, 1, 1);
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return Rect(rect.x / w, rect.y / h, rect.width / w, rect.height / h);
}

}  // namespace engine
