#pragma once
// Dialogs on the desktop: a modal card over the game, in the game's own fonts, that takes all input while
// the loop goes on. This part keeps the open dialog and those waiting, and answers the presses; the card
// itself is drawn by the interface, which calls Press. Until that card exists, an open dialog is only
// written to the log and cannot be answered by the player.

#include <deque>

#include "engine/services/dialogs.h"

namespace velmora::desktop {

class CardDialogs : public engine::Dialogs {
public:
    void Show(engine::Dialog dialog) override;

    /// The dialog the card shows, or nullptr.
    const engine::Dialog* open() const { return _queue.empty() ? nullptr : &_queue.front(); }
    /// The player pressed a button of the open dialog: its action runs next frame, and the next dialog opens.
    /// Pressing the negative button of a one-button dialog, or with none open, does nothing.
    void Press(bool positive);

private:
    void Announce() const;

    std::deque<engine::Dialog> _queue;
};

}  // namespace velmora::desktop
