/*
 * Queues dialogs and shows the front one as a card. The front stays queued until Press answers it,
 * so Poll can rebuild a lost card from it.
 */
#include "desktop/services/card_dialogs.h"

#include "engine/base/log.h"

namespace velmora::desktop {

void CardDialogs::Show(engine::Dialog dialog) {
    _queue.push_back(std::move(dialog));
    if (_queue.size() == 1) Open();
}

void CardDialogs::Poll() {
    if (!_queue.empty() && !_card.isOpen()) Build();
}

bool CardDialogs::Back() {
    if (_queue.empty() || !_card.onTop()) return false;
    // With a negative button this is Press(false), otherwise Press(true).
    Press(!_queue.front().negative);
    return true;
}

void CardDialogs::Press(bool positive) {
    if (_queue.empty()) return;
    engine::Dialog& dialog = _queue.front();
    if (!positive && !dialog.negative) return;
    // Copied before the pop, which destroys the dialog that holds it.
    std::function<void()> action = positive ? dialog.positive.pressed : dialog.negative->pressed;
    _queue.pop_front();
    _card.Close();
    if (action) engine::Services::Answer(std::move(action));
    if (!_queue.empty()) Open();
}

void CardDialogs::Open() {
    const engine::Dialog& dialog = _queue.front();
    engine::Log::Info("dialog: {} {} [{}]{}", dialog.title, dialog.message, dialog.positive.label,
                      dialog.negative ? " [" + dialog.negative->label + "]" : "");
    // Poll calls Build directly, so a card made again is not logged twice.
    Build();
}

void CardDialogs::Build() {
    const engine::Dialog& dialog = _queue.front();
    _card = Card("Dialog");
    _card.Title(dialog.title);
    // Without a title, the message is set at the title's size.
    _card.Message(dialog.message, dialog.title.empty());
    std::vector<Card::Button> buttons;
    if (dialog.negative) buttons.push_back({dialog.negative->label, [this] { Press(false); }, false});
    buttons.push_back({dialog.positive.label, [this] { Press(true); }});
    _card.Buttons(buttons);
    _card.Fit();
}

}  // namespace velmora::desktop
