#pragma once
// Sharing on the desktop: the text goes to the clipboard, and a notice tells where the picture is. The card
// that shows the notice over the game is drawn by the interface; until it is, the notice goes to the log.

#include <functional>
#include <string>

#include "engine/services/share.h"

namespace velmora::desktop {

class ClipboardShare : public engine::Share {
public:
    using Copier = std::function<bool(const std::string& text)>;

    /// `copy` puts text on the clipboard; by default through SDL, which needs its video subsystem.
    explicit ClipboardShare(Copier copy = {});

    void ShareImage(std::string imagePath, std::string subject, std::string text) override;
    /// What the card says about the last share; empty before one.
    const std::string& notice() const { return _notice; }

private:
    Copier _copy;
    std::string _notice;
};

}  // namespace velmora::desktop
