#pragma once
// A message screen with an okay button that hides it. The first dialog initialised becomes the instance
// that code opens; it starts hidden. Later dialogs are plain screens with an okay button.

#include <string>

#include "widgets/screen.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Morvane {

class MVNDialog : public MVNScreen {
public:
    engine::Ref<engine::Button> m_okayButton;
    engine::Ref<engine::Text> m_messageText;

    /// The first dialog initialised, or nullptr.
    static MVNDialog* instance();

    using MVNScreen::Init;
    /// Always resets to the canvas's origin; the instance hides itself.
    void Init(MVNCanvas* canvas) override;
    /// Shows the message.
    void Open(std::string message);
};

}  // namespace Morvane
