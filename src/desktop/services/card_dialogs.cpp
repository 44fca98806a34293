#include "desktop/services/card_dialogs.h"

#include "engine/base/log.h"

namespace velmora::desktop {

void CardDialogs::Show(engine::Dialog dialog) {
    _queue.push_back(std::move(dialog));
    if (_queue.size() == 1) Announce();
}

void CardDialogs::Press(bool positive) {
    if (_queue.empty()) return;
    engine::Dialog& dialog = _queue.front();
    if (!positive && !dialog.negative) return;
    std::function<void()> action = positive ? dialog.positive.pressed : dialog.negative->pressed;
    _queue.pop_front();
    if (action) engine::Services::Answer(std::move(action));
    if (!_queue.empty()) Announce();
}

void CardDialogs::Announce() const {
    const engine::Dialog& dialog = _queue.front();
    engine::Log::Info("dialog: {} {} [{}]{}", dialog.title, dialog.message, dialog.positive.label,
                      dialog.negative ? " [" + dialog.negative->label + "]" : "");
}

}  // namespace velmora::desktop
