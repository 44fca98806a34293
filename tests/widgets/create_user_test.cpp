/*
 * Checks the length rules for user names and passwords, then works the whole create-user form with
 * simulated clicks and keys. The fixture's Boot builds three validated fields and a button, links
 * them to the form, initialises and shows it, and collects each submitted user. Enter types into a
 * field and ends the edit, which brings up the verdict. Messages and icons fade over half a
 * second, so tests run the game for 0.6 s before expecting a full or a zero alpha.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_fixture.h"
#include "support/log_capture.h"
#include "widget_fixture.h"
#include "widgets/create_user_screen.h"

using namespace engine;
using namespace Morvane;
using velmora::testing::LogCapture;
using velmora::testing::Rasterise;
using velmora::testing::WidgetTest;

namespace {

TEST(Validators, LengthsCountUtf16UnitsAndShortOnesSayWhy) {
    struct Case {
        const char* text;
        int units;
    };
    // The lengths are neither bytes nor characters. The four-byte sequence is one character that
    // needs a surrogate pair, so it counts 2 and is too short alone, but reaches 3 with the "a".
    // The byte FF can't occur in UTF-8 and counts as one unit, so "a", FF, "b" makes 3. The
    // literals are split because a hex escape takes in every hex digit that follows: "\x80a" would
    // be read as one escape.
    for (Case c : {Case{"", 0}, Case{"ab", 2}, Case{"abc", 3}, Case{"日本", 2}, Case{"日本語", 3},
                   Case{"\xF0\x9F\x98\x80", 2},
                   Case{"\xF0\x9F\x98\x80"
                        "a",
                        3},
                   Case{"a\xFF"
                        "b",
                        3}}) {
        EXPECT_EQ(Utf16Length(c.text), c.units) << c.text;
        Validator name = MVNCreateUserScreen::GetUsernameValidator(c.text);
        Validator password = MVNCreateUserScreen::GetPasswordValidator(c.text);
        EXPECT_EQ(name.isValid, c.units >= 3) << c.text;
        EXPECT_EQ(password.isValid, c.units >= 3) << c.text;
        EXPECT_EQ(name.errorMessage, c.units >= 3 ? "" : "User name should be at least 3 characters long!");
        EXPECT_EQ(password.errorMessage,
                  c.units >= 3 ? "" : "Password should be at least 3 characters long!");
    }
}

/// The form over the whole canvas: fields for the user name (centre y 762), the password (612) and its
/// confirmation (462), each with its message below and its success icon at its right, and the create button
/// (262).
class CreateUser : public WidgetTest {
protected:
    struct Field {
        Ref<MVNValidationField> field;
        Ref<InputField> input;
        Ref<Text> shown, error;
        Ref<Image> icon;
        float y;
    };

    void Boot() {
        WidgetTest::Boot([&](Scene& scene, RectTransform& rootRect) {
            RectTransform& rect = Make(scene, "Form", rootRect);
            rect.object().Add<Image>().color = Color(0.16f, 0.18f, 0.24f, 1);
            form = rect.object().Add<MVNCreateUserScreen>();
            Label(scene, rect, "Create a user", {0, 400}, 36, Color::white());
            name = MakeField(scene, rect, "User name", 250);
            password = MakeField(scene, rect, "Password", 100);
            confirm = MakeField(scene, rect, "Confirm", -50);
            RectTransform& button =
                Make(scene, "Create", rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -250}, {220, 64});
            button.object().Add<Image>().color = Color(0.25f, 0.6f, 0.35f, 1);
            create = button.object().Add<Button>();
            Label(scene, button, "Create", {}, 28, Color::white());
            // The form reaches its parts through these links, so they are set while the scene is
            // built, before Init.
            form->m_elements.m_userNameField = name.field.get();
            form->m_elements.m_passwordField = password.field.get();
            form->m_elements.m_passwordConfirmField = confirm.field.get();
            form->m_elements.m_createButton = create.get();
        });
        form->Init();
        // Hidden first, so that the Show below is a real change of visibility and the tests begin
        // with a freshly shown form.
        form->HideImmediately();
        form->Show();
        form->onUserCreated().AddListener(
            std::function<void(std::string, std::string)>([this](std::string user, std::string secret) {
                created.push_back({user, secret});
            }));
    }
    static Text& Label(Scene& scene, Transform& parent, const std::string& text, Vector2 at, int size,
                       Color color) {
        Text& label =
            Make(scene, text, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {400, 50}).object().Add<Text>();
        label.text(text);
        label.font("Lato Black");
        label.fontSize(size);
        label.color = color;
        label.alignment(TextAnchor::MiddleCenter);
        // Keeps the text from taking presses aimed at what lies beneath it, such as the create
        // button.
        label.raycastTarget = false;
        return label;
    }
    static Field MakeField(Scene& scene, Transform& parent, const std::string& hint, float y) {
        Field made;
        // y is an offset from the canvas centre at 512, while clicks need a canvas position: 250
        // becomes 762.
        made.y = 512 + y;
        RectTransform& rect = Make(scene, hint, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {400, 60});
        rect.object().Add<Image>();
        // Stretched over the field with a negative size, the text is inset by 12 at each side and
        // 6 above and below: 376 x 48 inside 400 x 60.
        RectTransform& textRect = Make(scene, "Text", rect, {0, 0}, {1, 1}, {}, {-24, -12});
        made.shown = textRect.object().Add<Text>();
        made.shown->font("Lato Black");
        made.shown->fontSize(26);
        made.shown->alignment(TextAnchor::MiddleLeft);
        Text& placeholder = Make(scene, "Hint", rect, {0, 0}, {1, 1}, {}, {-24, -12}).object().Add<Text>();
        placeholder.text(hint);
        placeholder.font("Lato Black");
        placeholder.fontSize(26);
        placeholder.alignment(TextAnchor::MiddleLeft);
        placeholder.color = Color(0.6f, 0.6f, 0.6f, 1);
        made.input = rect.object().Add<InputField>();
        made.input->textComponent = made.shown.get();
        made.input->placeholder = &placeholder;
        made.error = &Label(scene, rect, "", {0, -48}, 20, Color(1, 0.45f, 0.4f, 1));
        // The 50-high box that Label makes would reach from -73 up to -23 and overlap the field,
        // whose lower edge is at -30. At 30 high it ends at -33, and the extra width gives long
        // messages room.
        made.error->rectTransform().sizeDelta({520, 30});
        // Anchored to the middle of the field's right edge, 30 further out: 230 to the right of
        // the field's centre.
        RectTransform& iconRect = Make(scene, "Icon", rect, {1, 0.5f}, {1, 0.5f}, {30, 0}, {36, 36});
        made.icon = iconRect.object().Add<Image>();
        made.icon->color = Color(0.3f, 0.85f, 0.4f, 1);
        // Sits on the same object as the InputField, so switching that object off and on reaches
        // both.
        made.field = rect.object().Add<MVNValidationField>();
        made.field->m_errorText = made.error.get();
        made.field->m_successIcon = made.icon.get();
        return made;
    }
    /// Clicks the field, types and ends the edit with Return.
    void Enter(const Field& field, std::string_view text) {
        Click({288, field.y});
        Type(text);
        Key(KeyCode::Return);
    }
    // The fade shows in the renderer's colour; the colour given in MakeField is the graphic's own
    // tint.
    float errorAlpha(const Field& f) const { return f.error->rendererColor().a; }
    float iconAlpha(const Field& f) const { return f.icon->rendererColor().a; }

    Ref<MVNCreateUserScreen> form;
    Field name, password, confirm;
    Ref<Button> create;
    std::vector<std::pair<std::string, std::string>> created;
};

}  // namespace

TEST_F(CreateUser, AFieldShowsItsVerdictWhenItsEditingEnds) {
    Boot();
    Enter(name, "ab");
    EXPECT_EQ(name.error->text(), "User name should be at least 3 characters long!");
    game->Run(0.6);
    EXPECT_EQ(errorAlpha(name), 1);
    EXPECT_EQ(iconAlpha(name), 0);
    Enter(name, "c");  // the caret goes to the end: "abc"
    EXPECT_EQ(name.input->text(), "abc");
    // Halfway through the fade the message must still be partly visible, which tells a fade from a
    // sudden switch. The 0.35 s that follow bring the total to 0.6 s, past its end.
    game->Run(0.25);
    EXPECT_GT(errorAlpha(name), 0) << "fading over half a second";
    game->Run(0.35);
    EXPECT_EQ(errorAlpha(name), 0);
    EXPECT_EQ(iconAlpha(name), 1);
}

TEST_F(CreateUser, TheConfirmationMustMatchAValidPassword) {
    Boot();
    Enter(password, "Secret 1");
    // Differs from the password in its last character alone, a letter l for the digit 1.
    Enter(confirm, "Secret l");
    EXPECT_EQ(confirm.error->text(), "Passwords do not match!");
    Click({288, password.y});
    // Six of the eight characters go, leaving "Se", one short of the minimum.
    for (int i = 0; i < 6; ++i) Key(KeyCode::Backspace);
    Key(KeyCode::Return);
    EXPECT_EQ(password.input->text(), "Se");
    // Runs the confirmation's check again, now against "Se". The texts differ as well, yet the
    // message is about the password: its validity is judged before the match.
    confirm.field->Check();
    EXPECT_EQ(confirm.error->text(), "Invalid password!");
    EXPECT_EQ(password.error->text(), "Password should be at least 3 characters long!");
}

TEST_F(CreateUser, TheCreateButtonFollowsTheFieldsAndAPressHandsOverTheUserOnce) {
    Boot();
    // In place before the first press, so the search for the password further down covers the log
    // of the whole exchange.
    LogCapture log;
    Click({288, 262});
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(form->isVisible()) << "a press with invalid fields leaves the form open";
    EXPECT_EQ(name.error->text(), "User name should be at least 3 characters long!") << "and shows why";
    // Both password fields are empty and so equal, but an invalid password can't be confirmed.
    EXPECT_EQ(confirm.error->text(), "Invalid password!");
    Enter(name, "Zoë 😀");
    Enter(password, "p4ss wörd");
    EXPECT_FALSE(create->interactable());
    Click({288, 262});
    EXPECT_TRUE(created.empty()) << "a non-interactable button ignores the press";
    // Typed without Return, so the edit is still open while the button is checked after each piece
    // of text.
    Click({288, confirm.y});
    Type("p4ss wör");
    EXPECT_FALSE(create->interactable());
    Type("d");
    EXPECT_TRUE(create->interactable()) << "every edit re-checks, before the editing ends";
    game->Run(0.6);
    EXPECT_EQ(iconAlpha(confirm), 1) << "once ready the form shows every field's verdict";
    // "p4ss wörd" has nine characters but ten bytes in UTF-8, so nine stars show that the mask
    // doesn't count bytes.
    EXPECT_EQ(confirm.shown->text(), "*********") << "one mask a character";
    EXPECT_EQ(password.shown->text(), "*********");

    Click({288, 262});
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].first, "Zoë 😀");
    EXPECT_EQ(created[0].second, "p4ss wörd");
    EXPECT_FALSE(form->object().activeSelf()) << "hidden";
    for (const LogCapture::Line& line : log.lines()) EXPECT_EQ(line.text.find("p4ss"), std::string::npos);

    form->Show();
    EXPECT_EQ(name.input->text(), "") << "every showing starts empty";
    // Alphas aren't negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(errorAlpha(name) + iconAlpha(name), 0);
    EXPECT_FALSE(create->interactable());
}

TEST_F(CreateUser, ReenablingAFieldClearsItAtOnce) {
    Boot();
    Enter(name, "ab");
    game->Run(0.6);
    // No frame runs between this and the checks, so an alpha of 0 can't be the result of a fade.
    name.field->object().SetActive(false);
    name.field->object().SetActive(true);
    EXPECT_EQ(name.input->text(), "");
    EXPECT_EQ(errorAlpha(name), 0);
    EXPECT_EQ(iconAlpha(name), 0);
}

TEST_F(CreateUser, APictureOfTheFormWithItsMessages) {
    Boot();
    Enter(name, "Al");
    Enter(password, "hunter2");
    Enter(confirm, "hunter3");
    game->Run(0.6);
    auto picture = Rasterise(overlay(), 576, 1024);
    Keep(*picture, "create_user_form");
    EXPECT_EQ(name.error->text(), "User name should be at least 3 characters long!");
    EXPECT_EQ(confirm.error->text(), "Passwords do not match!");
    EXPECT_EQ(iconAlpha(password), 1);
    // 288 + 200 + 30 is the centre of the icon: canvas centre, half the field's width, then the
    // icon's offset. The other pixel is in the same column near the canvas edge, where just the
    // form's background is drawn.
    EXPECT_NE(picture->GetPixel(288 + 200 + 30, static_cast<int>(password.y)),
              picture->GetPixel(288 + 200 + 30, 5))
        << "the success icon is drawn";
}
