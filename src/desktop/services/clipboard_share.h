#pragma once
// Sharing on the desktop: the text goes to the clipboard, and a card over the game says where the picture
// is, until the player closes it. The notice is also written to the log.

#include <functional>
#include <string>

#include "desktop/services/card.h"
#include "engine/services/share.h"

namespace velmora::desktop {

class ClipboardShare : public engine::Share {
public:
    using Copier = std::function<bool(const std::string& text)>;

    /// `copy` puts text on the clipboard; by default through SDL, which needs its video subsystem.
    explicit ClipboardShare(Copier copy = {});

    /// A second share replaces the card of the first.
    void ShareImage(std::string imagePath, std::string subject, std::string text) override;
    /// What the card says about the last share; empty before one.
    const std::string& notice() const { return _notice; }
    bool cardOpen() const { return _card.isOpen(); }
    /// The card's button.
    void CloseCard() { _card.Close(); }
    /// On the topmost card, the back key closes it.
    bool Back() override;

private:
    Copier _copy;
    std::string _notice;
    Card _card;
};

}  // namespace velmora::desktop
