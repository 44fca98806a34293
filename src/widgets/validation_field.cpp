/*
 * Runs the validator over the field's text and fades the message and the icon in opposite
 * directions. The end of an edit and Check both go through OnEndEdit, while isValid asks the same
 * validator without touching the display. Clear resets text and display without asking it, so an
 * empty field shows no error until it is next checked.
 */
#include "widgets/validation_field.h"

#include "engine/graphics/font.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace Morvane {

int Utf16Length(std::string_view utf8) {
    int units = 0;
    // The letter a followed by U+1F600 is 5 bytes of UTF-8 and counts 1 + 2 = 3.
    for (char32_t c : engine::DecodeUtf8(utf8)) units += c > 0xFFFF ? 2 : 1;
    return units;
}

engine::InputField* MVNValidationField::inputField() {
    if (!m_inputField) m_inputField = GetComponent<engine::InputField>();
    return m_inputField.get();
}

void MVNValidationField::Init(MVNCanvas* canvas) {
    // Running the rest twice would add the listener again and wipe what was typed.
    if (m_initialized) return;
    MVNElement::Init(canvas);
    m_inputField = GetComponent<engine::InputField>();
    if (engine::InputField* field = m_inputField.get())
        field->onEndEdit.AddListener(this, &MVNValidationField::OnEndEdit);
    Clear();
}

void MVNValidationField::OnEnable() {
    if (m_initialized) Clear();
}

Validator MVNValidationField::Validate(const std::string& text) const {
    // Calling an empty std::function throws, hence the test.
    return validator ? validator(text) : Validator(true);
}

bool MVNValidationField::isValid() {
    engine::InputField* field = inputField();
    return Validate(field != nullptr ? field->text() : std::string()).isValid;
}

void MVNValidationField::OnEndEdit(std::string text) {
    Validator result = Validate(text);
    // A valid result leaves the old message in place, so its words stay while it fades out.
    if (!result.isValid && m_errorText) m_errorText->text(result.errorMessage);
    if (engine::Text* error = m_errorText.get())
        error->CrossFadeAlpha(result.isValid ? 0.0f : 1.0f, m_fadeSpeed, true);
    if (engine::Image* icon = m_successIcon.get())
        icon->CrossFadeAlpha(result.isValid ? 1.0f : 0.0f, m_fadeSpeed, true);
}

void MVNValidationField::Check() {
    engine::InputField* field = inputField();
    OnEndEdit(field != nullptr ? field->text() : std::string());
}

void MVNValidationField::Clear() {
    if (engine::InputField* field = inputField()) field->text("");
    if (engine::Text* error = m_errorText.get()) error->CrossFadeAlpha(0, 0, true);
    if (engine::Image* icon = m_successIcon.get()) icon->CrossFadeAlpha(0, 0, true);
}

}  // namespace Morvane
