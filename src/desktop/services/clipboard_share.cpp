/*
 * Tries the clipboard first, because the notice and the card mention the text only when that copy
 * worked. The picture's path is reported either way. The card's button and the back key both end
 * in CloseCard.
 */
#include "desktop/services/clipboard_share.h"

#include <SDL.h>

#include "engine/base/log.h"

namespace velmora::desktop {

ClipboardShare::ClipboardShare(Copier copy) : _copy(std::move(copy)) {
    // SDL returns 0 on success, which becomes the true that ShareImage expects.
    if (!_copy) _copy = [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; };
}

void ClipboardShare::ShareImage(std::string imagePath, std::string subject, std::string text) {
    // An empty text leaves what the player had on the clipboard.
    bool copied = !text.empty() && _copy(text);
    if (!text.empty() && !copied) engine::Log::Warning("share: the text could not go to the clipboard");
    _notice = subject + ": the picture is saved at " + imagePath;
    if (copied) _notice += ", and the text is on the clipboard";
    engine::Log::Info("share: {}", _notice);

    _card = Card("Share");
    _card.Title(subject);
    _card.Message(Card::Say("The picture is saved at"));
    _card.Note(imagePath);
    if (copied) _card.Message(Card::Say("The text is on the clipboard, ready to paste."));
    _card.Buttons({{Card::Say("CLOSE"), [this] { CloseCard(); }}});
    _card.Fit();
}

bool ClipboardShare::Back() {
    // With another card above this one, the back key is declined and the card stays.
    if (!_card.onTop()) return false;
    CloseCard();
    return true;
}

}  // namespace velmora::desktop
