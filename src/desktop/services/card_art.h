#pragma once
// The pictures the desktop's service cards are drawn with, made in code so that the cards need no files:
// a rounded panel and its soft shadow, a rhombus for buttons and a ring for the video's countdown. Drawn at
// two pixels a canvas unit with smooth edges, and made once a boot (the asset store lets them go at
// shutdown).

#include <memory>
#include <vector>

#include "engine/scene/assets.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace velmora::desktop {

class CardArt : public engine::Asset {
public:
    /// Texture pixels a canvas unit.
    static constexpr float kPixelsPerUnit = 2;
    static constexpr float kPanelRadius = 28;  ///< canvas units
    static constexpr float kShadowBlur = 18;   ///< canvas units beyond the panel's edge
    static constexpr float kButtonHeight = 96;
    static constexpr float kButtonSlant = 28;  ///< how far the top edge leans to the right

    /// This boot's pictures, made at the first call.
    static const CardArt& Get();

    ~CardArt() override;

    const engine::Sprite* panel() const { return _panel.get(); }
    /// Sliced the same way as the panel, but reaching kShadowBlur further on every side.
    const engine::Sprite* shadow() const { return _shadow.get(); }
    /// A parallelogram leaning right; sliced so that its ends keep their angle at any width.
    const engine::Sprite* rhombus() const { return _rhombus.get(); }
    const engine::Sprite* ring() const { return _ring.get(); }

private:
    CardArt() = default;

    std::vector<std::unique_ptr<engine::Texture2D>> _textures;
    std::unique_ptr<engine::Sprite> _panel, _shadow, _rhombus, _ring;
};

}  // namespace velmora::desktop
