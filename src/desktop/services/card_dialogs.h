#pragma once
// Dialogs on the desktop: a modal card over the game, in the game's own fonts, that takes all input while
// the loop goes on. The card shows the open dialog's title, message and buttons as the game gave them; a
// press runs that button's action next frame and opens the next dialog waiting, if any. Each dialog is also
// written to the log as it opens.

#include <deque>

#include "desktop/services/card.h"
#include "engine/services/dialogs.h"

namespace velmora::desktop {

class CardDialogs : public engine::Dialogs {
public:
    void Show(engine::Dialog dialog) override;
    /// Makes the card again when it went missing, or when the dialog came before the scene.
    void Poll() override;
    /// On the topmost card, the back key answers the open dialog as its negative button does, or as its
    /// only button when it has one.
    bool Back() override;

    /// The dialog the card shows, or nullptr.
    const engine::Dialog* open() const { return _queue.empty() ? nullptr : &_queue.front(); }
    /// The player pressed a button of the open dialog: its action runs next frame, and the next dialog opens.
    /// Pressing the negative button of a one-button dialog, or with none open, does nothing.
    void Press(bool positive);

private:
    /// Writes the front dialog to the log and shows its card.
    void Open();
    void Build();

    std::deque<engine::Dialog> _queue;
    Card _card;
};

}  // namespace velmora::desktop
