#pragma once
// An invisible area that catches pointers: a text graphic whose text stays empty, so it draws nothing while
// its rectangle is still hit. It raises onPointerDown when a pointer goes down over it and onPointerUp when
// that pointer is released.

#include "engine/scene/event.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace Morvane {

class MVNRaycaster : public engine::Text,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    engine::Event<> m_onPointerDown;
    engine::Event<> m_onPointerUp;

    engine::Event<>& onPointerDown() { return m_onPointerDown; }
    engine::Event<>& onPointerUp() { return m_onPointerUp; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    /// Raises onPointerUp from code, as if a pointer had been released over the area.
    void Press() { m_onPointerUp.Invoke(); }
    /// Nobody is told of later pointers until listeners are added again.
    void RemoveListeners();
};

}  // namespace Morvane
