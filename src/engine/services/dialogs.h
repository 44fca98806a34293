#pragma once
// Modal alerts over the game: a title, a message and one or two buttons, each with its own action. The loop
// goes on while one is open; the player's press runs that button's action on the main thread in a later
// frame.

#include <functional>
#include <optional>
#include <string>

#include "engine/services/service.h"

namespace engine {

struct DialogButton {
    std::string label;
    std::function<void()> pressed;  ///< may be empty
};

struct Dialog {
    std::string title;
    std::string message;
    DialogButton positive;
    std::optional<DialogButton> negative;  ///< none: a one-button dialog
};

class Dialogs : public Service {
public:
    /// Opens `dialog`. Dialogs opened while one is open wait for it to be answered, in order.
    virtual void Show(Dialog dialog) = 0;
};

namespace Services {
Dialogs& dialogs();
}

}  // namespace engine
