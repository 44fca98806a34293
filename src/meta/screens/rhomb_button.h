#pragma once
// The game's own push button.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/engine_types.h"
#include "engine/base/vector3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"
#include "engine/ui/event_system.h"

namespace velmora {

/// Shrinks while pressed and clicks on release, wherever the pointer is released; a press alone never
/// clicks. With a parameter set, the click goes to the text listeners only.
class RhombButton : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    static constexpr float kPressedScale = 0.8f;

    engine::Event<> m_clickEvent;
    engine::Event<const std::string&> m_clickEventParam;
    engine::Ref<engine::RectTransform> m_rectTransform;
    bool inited = false;
    bool animate = true;                   ///< pressing scales the button
    engine::Vector3 scale;                 ///< the rest scale, taken by Init
    std::optional<std::string> parameter;  ///< handed to the text listeners

    /// Once (when it wakes): an empty listener, the rectangle and the rest scale.
    void Init();
    engine::RectTransform* rect();
    /// The click listeners, for adding and removing.
    engine::Event<>& onClick() { return m_clickEvent; }
    template <typename T, typename M>
    void AddListener(T* target, M method) {
        m_clickEvent.AddListener(target, method);
    }
    void AddListener(void (*function)()) { m_clickEvent.AddListener(function); }
    int AddListener(std::function<void()> closure) { return m_clickEvent.AddListener(std::move(closure)); }
    /// A text listener, and the text it gets (the last call wins); nothing calls it.
    void AddButtonListener(std::function<void(const std::string&)> action, std::string text);
    void Press();  ///< a release without pointer data; nothing calls it

    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;

    void Awake() override;
};

}  // namespace velmora
