#pragma once
// A widget that raises onClick when a pointer goes down on it, not when it is released.

#include "engine/scene/event.h"
#include "engine/ui/event_system.h"
#include "widgets/element.h"

namespace Morvane {

class MVNButton : public MVNElement, public engine::IPointerDownHandler {
public:
    engine::Event<> m_onClick;

    engine::Event<>& onClick() { return m_onClick; }
    void OnPointerDown(engine::PointerEventData& /*data*/) override { m_onClick.Invoke(); }
};

}  // namespace Morvane
