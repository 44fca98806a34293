#pragma once
// An event object that owners expose as a field: listeners are called in the order they were added, the
// same listener added twice is called twice, and removing one takes away its last added occurrence. Two
// listeners are equal when target and method are; a closure is removed by the number AddListener returned.
//
//     Gadrin::Events::GameEvent<std::string> onSwitch;
//     onSwitch.AddListener(this, &CharacterMenu::Show);
//     onSwitch.RaiseEvent(productId);

#include <utility>

#include "engine/scene/event.h"

namespace Gadrin::Events {

template <typename... Args>
class GameEvent final : private engine::Event<Args...> {
    using Base = engine::Event<Args...>;

public:
    using Base::AddListener;
    using Base::RemoveAllListeners;
    using Base::RemoveListener;

    /// Calls every listener with the arguments; nothing without listeners.
    void RaiseEvent(Args... args) { Base::Invoke(std::forward<Args>(args)...); }
};

}  // namespace Gadrin::Events
