#include "meta/screens/view_toggle.h"

#include "engine/scene/loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/selectable.h"

namespace velmora {

namespace {
// The shared record outlives no boot: tests boot twice in one process.
const bool resetAtShutdown = [] {
    engine::Loop::AtShutdown([] { ViewToggle::activeView = nullptr; });
    return true;
}();
}  // namespace

void ViewToggle::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener(this, &ViewToggle::OnClick);
}

void ViewToggle::OnClick() {
    view->SetActive(!view->activeSelf());
    bool open = view->activeSelf();
    if (open && activeView && activeView.get() != view.get()) activeView->SetActive(false);
    activeView = open ? view : nullptr;
}

}  // namespace velmora
