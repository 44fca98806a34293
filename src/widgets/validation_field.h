#pragma once
// An input field with a validator: when its editing ends it asks the validator about its text and shows
// either the validator's message or a success icon, each fading in over m_fadeSpeed seconds of real time.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "widgets/element.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

namespace Morvane {

struct Validator {
    bool isValid = false;
    std::string errorMessage;

    explicit Validator(bool valid) : isValid(valid) {}
    Validator(bool valid, std::string message) : isValid(valid), errorMessage(std::move(message)) {}
};

/// The length of a UTF-8 text in UTF-16 code units: characters beyond the basic plane count twice, and
/// each invalid sequence once.
int Utf16Length(std::string_view utf8);

class MVNValidationField : public MVNElement {
public:
    using ValidationHandler = std::function<Validator(const std::string& text)>;

    engine::Ref<engine::Text> m_errorText;
    engine::Ref<engine::Image> m_successIcon;
    /// Seconds each fade of the message and the icon takes.
    float m_fadeSpeed = 0.5f;
    /// Decides validity; a field without one is valid.
    ValidationHandler validator;

    /// The input field on this object.
    engine::InputField* inputField();
    /// Asks the validator about the current text, showing nothing.
    bool isValid();

    using MVNElement::Init;
    /// Follows the input field's end of editing, and starts empty.
    void Init(MVNCanvas* canvas) override;
    /// Shows the validator's verdict on `text`.
    virtual void OnEndEdit(std::string text);
    /// The verdict on the current text.
    void Check();
    /// Empty, with neither message nor icon.
    void Clear();
    /// Re-enabled after Init: empty again.
    void OnEnable() override;

private:
    Validator Validate(const std::string& text) const;

    engine::Ref<engine::InputField> m_inputField;
};

}  // namespace Morvane
