/*
 * Forwards the engine's pointer callbacks to two events without arguments, so listeners learn that
 * a pointer acted but not where.
 */
#include "widgets/raycaster.h"

namespace Morvane {

void MVNRaycaster::OnPointerDown(engine::PointerEventData& /*data*/) {
    m_onPointerDown.Invoke();
}

void MVNRaycaster::OnPointerUp(engine::PointerEventData& /*data*/) {
    m_onPointerUp.Invoke();
}

void MVNRaycaster::RemoveListeners() {
    m_onPointerDown.RemoveAllListeners();
    m_onPointerUp.RemoveAllListeners();
}

}  // namespace Morvane
