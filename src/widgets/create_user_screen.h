#pragma once
// A form that creates a user: a user name, a password and its confirmation, and a create button that is
// interactable only while all three are valid. Pressing it when they are hides the form and raises
// onUserCreated with the name and the password as typed. The form stores nothing, masks both passwords and
// never logs them; every Show starts it empty. Lengths count UTF-16 code units.

#include <string>

#include "engine/scene/event.h"
#include "widgets/screen.h"
#include "widgets/validation_field.h"

namespace engine {
class Button;
}

namespace Morvane {

/// The user name and the password.
using UserEventHandler = engine::Event<std::string, std::string>;

class MVNCreateUserScreen : public MVNScreen {
public:
    struct Elements {
        engine::Ref<MVNValidationField> m_passwordField;
        engine::Ref<MVNValidationField> m_userNameField;
        engine::Ref<engine::Button> m_createButton;
        engine::Ref<MVNValidationField> m_passwordConfirmField;

        MVNValidationField* passwordField() const;
        MVNValidationField* userNameField() const;
        engine::Button* createButton() const;
        MVNValidationField* passwordConfirmField() const;
        /// A hook for forms with more elements; nothing here.
        void Bind(MVNCreateUserScreen& /*screen*/) {}
    };

    Elements m_elements;
    UserEventHandler m_onUserCreated;

    Elements& elements() { return m_elements; }
    UserEventHandler& onUserCreated() { return m_onUserCreated; }
    bool allowUpdatingElements() const override { return false; }

    static Validator GetUsernameValidator(const std::string& userName);
    static Validator GetPasswordValidator(const std::string& password);
    /// Valid when the password is and the confirmation equals it exactly.
    Validator GetConfirmPasswordValidator(const std::string& passwordConfirm);

    using MVNScreen::Init;
    /// Gives the fields their validators and follows their every edit and the create button.
    void Init(MVNCanvas* canvas) override;
    /// Empty, then shown.
    void Show() override;
    virtual void BindElements() { m_elements.Bind(*this); }

    void ClearInputs();
    /// Shows the verdict of every field that holds text.
    void CheckInputs();
    bool IsReadyToSubmit();
    void OnFieldEditEnd(std::string text);
    void OnCreateButtonPressed();

private:
    void Follow(MVNValidationField& field);
};

}  // namespace Morvane
