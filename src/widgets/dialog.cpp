#include "widgets/dialog.h"

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "utility/misc/loop_hooks.h"

namespace Morvane {

namespace {

engine::Ref<MVNDialog>& Registered() {
    static engine::Ref<MVNDialog> instance;
    return instance;
}

const Gadrin::LoopHooks kHooks({.atShutdown = [] { Registered().Reset(); }});

}  // namespace

MVNDialog* MVNDialog::instance() {
    return Registered().get();
}

void MVNDialog::Init(MVNCanvas* canvas) {
    if (m_initialized) return;
    if (!Registered()) Registered() = this;
    m_resetPositionOnLoad = true;
    MVNScreen::Init(canvas);
    if (engine::Button* okay = m_okayButton.get()) okay->onClick.AddListener(this, &MVNDialog::Hide);
    if (Registered().get() == this) Hide();
}

void MVNDialog::Open(std::string message) {
    if (engine::Text* text = m_messageText.get()) text->text(std::move(message));
    Show();
}

}  // namespace Morvane
