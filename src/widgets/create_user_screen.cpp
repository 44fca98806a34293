#include "widgets/create_user_screen.h"

#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"

namespace Morvane {

namespace {
constexpr int kShortest = 3;
}

MVNValidationField* MVNCreateUserScreen::Elements::passwordField() const {
    return m_passwordField.get();
}
MVNValidationField* MVNCreateUserScreen::Elements::userNameField() const {
    return m_userNameField.get();
}
engine::Button* MVNCreateUserScreen::Elements::createButton() const {
    return m_createButton.get();
}
MVNValidationField* MVNCreateUserScreen::Elements::passwordConfirmField() const {
    return m_passwordConfirmField.get();
}

Validator MVNCreateUserScreen::GetUsernameValidator(const std::string& userName) {
    if (Utf16Length(userName) < kShortest) return {false, "User name should be at least 3 characters long!"};
    return Validator(true);
}

Validator MVNCreateUserScreen::GetPasswordValidator(const std::string& password) {
    if (Utf16Length(password) < kShortest) return {false, "Password should be at least 3 characters long!"};
    return Validator(true);
}

Validator MVNCreateUserScreen::GetConfirmPasswordValidator(const std::string& passwordConfirm) {
    MVNValidationField& password = *m_elements.m_passwordField;
    if (!password.isValid()) return {false, "Invalid password!"};
    if (passwordConfirm != password.inputField()->text()) return {false, "Passwords do not match!"};
    return Validator(true);
}

void MVNCreateUserScreen::Init(MVNCanvas* canvas) {
    if (m_initialized) return;
    MVNScreen::Init(canvas);
    MVNValidationField& userName = *m_elements.m_userNameField;
    MVNValidationField& password = *m_elements.m_passwordField;
    MVNValidationField& confirm = *m_elements.m_passwordConfirmField;
    for (MVNValidationField* field : {&password, &confirm, &userName}) field->Init();
    password.validator = &MVNCreateUserScreen::GetPasswordValidator;
    confirm.validator = [form = engine::Ref<MVNCreateUserScreen>(this)](const std::string& text) {
        return form ? form->GetConfirmPasswordValidator(text) : Validator(false);
    };
    userName.validator = &MVNCreateUserScreen::GetUsernameValidator;
    // Both passwords show masks, which also keeps them out of every log line.
    password.inputField()->contentType = engine::InputField::ContentType::Password;
    confirm.inputField()->contentType = engine::InputField::ContentType::Password;
    for (MVNValidationField* field : {&password, &confirm, &userName}) Follow(*field);
    if (engine::Button* create = m_elements.createButton())
        create->onClick.AddListener(this, &MVNCreateUserScreen::OnCreateButtonPressed);
}

void MVNCreateUserScreen::Follow(MVNValidationField& field) {
    field.inputField()->onValueChanged.AddListener(this, &MVNCreateUserScreen::OnFieldEditEnd);
}

void MVNCreateUserScreen::Show() {
    ClearInputs();
    CheckInputs();
    MVNScreen::Show();
}

void MVNCreateUserScreen::ClearInputs() {
    m_elements.m_passwordConfirmField->Clear();
    m_elements.m_passwordField->Clear();
    m_elements.m_userNameField->Clear();
}

void MVNCreateUserScreen::CheckInputs() {
    for (MVNValidationField* field :
         {m_elements.userNameField(), m_elements.passwordField(), m_elements.passwordConfirmField()}) {
        if (!field->inputField()->text().empty()) field->Check();
    }
}

bool MVNCreateUserScreen::IsReadyToSubmit() {
    return m_elements.m_userNameField->isValid() && m_elements.m_passwordConfirmField->isValid() &&
           m_elements.m_passwordField->isValid();
}

void MVNCreateUserScreen::OnFieldEditEnd(std::string /*text*/) {
    bool ready = IsReadyToSubmit();
    if (ready) CheckInputs();
    if (engine::Button* create = m_elements.createButton()) create->interactable(ready);
}

void MVNCreateUserScreen::OnCreateButtonPressed() {
    m_elements.m_userNameField->Check();
    m_elements.m_passwordField->Check();
    m_elements.m_passwordConfirmField->Check();
    if (!IsReadyToSubmit()) return;
    Hide();
    m_onUserCreated.Invoke(m_elements.m_userNameField->inputField()->text(),
                           m_elements.m_passwordField->inputField()->text());
}

}  // namespace Morvane
