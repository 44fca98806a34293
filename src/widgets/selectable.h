#pragma once
// Click to select: marks an image as selected by colour, by sprite, by an overlay image or by scale, in any
// combination, at once or (with animatedTransition) as a cross-fade in real time and a scale over game time.
// List holders carry one to show their item's selection.

#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/ui/event_system.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Morvane {

enum class SelectionMethod : std::uint32_t {
    None = 0,
    Color = 1,
    SpriteSwap = 2,
    OverlayObject = 4,
    Scale = 8
};
constexpr SelectionMethod operator|(SelectionMethod a, SelectionMethod b) {
    return static_cast<SelectionMethod>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr SelectionMethod operator&(SelectionMethod a, SelectionMethod b) {
    return static_cast<SelectionMethod>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

class MVNSelectable : public engine::Component, public engine::IPointerClickHandler {
public:
    struct SelectionSettings {
        SelectionMethod method = SelectionMethod::None;
        engine::Color selectedColor = engine::Color::green();
        engine::Color basicColor = engine::Color::white();
        const engine::Sprite* selectedSprite = nullptr;
        /// Shown (alpha 1) while selected, hidden (alpha 0) otherwise.
        engine::Ref<engine::Image> overlayImage;
        bool animatedTransition = false;
        float transitionDuration = 0.5f;  ///< seconds
        engine::Vector3 selectedScale{1.1f, 1.1f, 1.1f};
    };

    SelectionSettings m_selectionSettings;
    bool m_selectedByDefault = false;
    /// The image that shows the selection by colour, sprite and scale.
    engine::Ref<engine::Image> m_selectionImage;
    bool isSelected = false;

    /// Once, when the component wakes (or at the first selection before that): reads the image's sprite and
    /// scale as the unselected ones and shows the default selection.
    void Init();
    void Awake() override { Init(); }
    /// Shows the selection at once.
    virtual void SetSelectedImmediately(bool select);
    /// Shows the selection, animated with animatedTransition.
    virtual void Select(bool select);
    void Toggle();
    void OnPointerClick(engine::PointerEventData& data) override;
    bool HasMethod(SelectionMethod m) const { return (m_selectionSettings.method & m) == m; }
    /// The scale routine's step: n (clamped to 0..1) of the way to the current selection's scale.
    void ScaleTowards(float n);

private:
    void Apply(bool animated);

    const engine::Sprite* m_defaultSprite = nullptr;
    engine::Vector3 m_defaultScale = engine::Vector3::one();
    bool m_initialized = false;
};

}  // namespace Morvane
