/*
 * Drives an input field as a player would: a small scene is booted, then pointer, key and text
 * events are fed in and frames are stepped, and the tests read back the field, the visible text
 * and the overlay. Listeners added by the fixture append to changes and ends, so a test can check
 * which events fired and in what order as well as the final text. A field takes typing only after
 * a click has focused it. Expected lengths and caret positions count characters, not UTF-8 bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/log_capture.h"
#include "ui_fixture.h"

using namespace engine;
using velmora::testing::UiTest;

namespace {

/// A field at (100..400, 500..560) with its text inset by 10 and a placeholder.
class Field : public UiTest {
protected:
    void Boot(InputField::ContentType type = InputField::ContentType::Standard, int limit = 0) {
        UiTest::Boot([&](Scene& scene, RectTransform& root) {
            RectTransform& rect = Make(scene, "Field", root, {0, 0}, {0, 0}, {100, 500}, {300, 60}, {0, 0});
            rect.object().Add<Image>();
            RectTransform& label = Make(scene, "Text", rect, {0, 0}, {1, 1}, {}, {-20, -20});
            shown = label.object().Add<Text>();
            shown->fontSize(24);
            RectTransform& hintRect = Make(scene, "Placeholder", rect, {0, 0}, {1, 1}, {}, {-20, -20});
            hint = hintRect.object().Add<Text>();
            hint->text("Name");
            field = rect.object().Add<InputField>();
            field->textComponent = shown.get();
            field->placeholder = hint.get();
            field->contentType = type;
            field->characterLimit = limit;
        });
        // The build callback assigns field, so listeners can be attached only once UiTest::Boot
        // has returned. changes and ends therefore record nothing from the first frame.
        field->onValueChanged.AddListener(
            std::function<void(std::string)>([this](std::string v) { changes.push_back(v); }));
        field->onEndEdit.AddListener(
            std::function<void(std::string)>([this](std::string v) { ends.push_back(v); }));
    }
    void Type(std::string_view text) {
        Input::FeedText(text);
        Step();
    }
    // Press and release fall in separate frames, so one call steps twice. A modifier that must
    // stay down across several keys is fed directly instead, as the shift selection does.
    void Key(KeyCode key) {
        Input::FeedKey(key, true);
        Step();
        Input::FeedKey(key, false);
        Step();
    }
    Ref<InputField> field;
    Ref<Text> shown, hint;
    std::vector<std::string> changes, ends;
};

}  // namespace

TEST_F(Field, PressingFocusesTypingInsertsAtTheCaretAndBackspaceAndDeleteErase) {
    Boot();
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "an unfocused field takes no typing";
    Click({250, 530});
    ASSERT_TRUE(field->isFocused());
    Type("héllo");
    EXPECT_EQ(field->text(), "héllo");
    EXPECT_EQ(shown->text(), "héllo");
    EXPECT_FALSE(hint->enabled()) << "the placeholder hides once there is text";
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "héll");
    Key(KeyCode::Home);
    Key(KeyCode::Delete);
    EXPECT_EQ(field->text(), "éll") << "a two-byte character is erased whole";
    Key(KeyCode::RightArrow);
    Type("日本");
    EXPECT_EQ(field->text(), "é日本ll");
    // Delete left the caret at 0, the right arrow moved it to 1, and two typed characters make it
    // 3. Counted in bytes it would be 8.
    EXPECT_EQ(field->caretPosition(), 3);
    Key(KeyCode::End);
    // Shift stays down over both arrow presses, so the selection grows from the end back over
    // "ll".
    Input::FeedKey(KeyCode::LeftShift, true);
    Key(KeyCode::LeftArrow);
    Key(KeyCode::LeftArrow);
    Input::FeedKey(KeyCode::LeftShift, false);
    Type("X");
    EXPECT_EQ(field->text(), "é日本X") << "typing replaces the selection";
    EXPECT_EQ(changes, (std::vector<std::string>{"héllo", "héll", "éll", "é日本ll", "é日本X"}))
        << "one change for each frame's typing";
    EXPECT_TRUE(ends.empty());
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"é日本X"}));
}

TEST_F(Field, PasswordsShowOneMaskCharacterEachAndNeverReachTheLog) {
    velmora::testing::LogCapture log;
    Boot(InputField::ContentType::Password);
    Click({250, 530});
    // The two escaped bytes encode one character, so these seven bytes must show as six mask
    // characters.
    Type("s3cr\xC3\xA9t");
    EXPECT_EQ(field->text(), "s3cr\xC3\xA9t");
    EXPECT_EQ(shown->text(), "******");
    Step(3);
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("s3cr"), std::string::npos) << line.text;
    }
}

TEST_F(Field, TheLimitCountsCharactersAndPressingElsewhereEndsTheEdit) {
    Boot(InputField::ContentType::Standard, 4);
    Click({250, 530});
    Type("ab");
    // The limit of 4 leaves two places, so the first two characters go in and the third is
    // dropped.
    Type("日本語");
    EXPECT_EQ(field->text(), "ab日本");
    field->text("\xFFxyz12");
    EXPECT_EQ(field->text(), "\xEF\xBF\xBDxyz") << "invalid bytes become U+FFFD, and the limit holds";
    Click({20, 20});  // off the field
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(Field, PressingInTheTextPlacesTheCaretAndTheCaretIsDrawnOverTheText) {
    Boot();
    field->text("abcdef");
    Click({250, 530});
    ASSERT_TRUE(field->isFocused());
    const TextLayout& layout = shown->layout();
    float left = shown->rectTransform().worldRect().xMin();
    // Press between c and d.
    float between = left + (layout.carets[3].x + layout.carets[2].x) * 0.5f + 1;
    // The point lies in the right half of c, so the nearer caret is the one after it. If c ran
    // from 20 to 32, between would be 27 and the press would land at 30.
    Click({between + (layout.carets[3].x - layout.carets[2].x) * 0.25f, 530});
    EXPECT_EQ(field->caretPosition(), 3);
    Step();
    // The caret is a plain quad whose centre is at the caret's x.
    bool found = false;
    for (const OverlayCommand& command : overlay().commands) {
        if (command.texture != nullptr) continue;
        for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 6) {
            const OverlayVertex& a = overlay().vertices[overlay().indices[i]];
            const OverlayVertex& c = overlay().vertices[overlay().indices[i + 2]];
            // Indices i and i + 2 give opposite corners of a quad. The width limit keeps a wide
            // plain quad, such as a background, from passing for the caret.
            if (c.position.x - a.position.x < 3 &&
                std::abs((a.position.x + c.position.x) / 2 - (left + layout.carets[3].x)) < 0.01f)
                found = true;
        }
    }
    EXPECT_TRUE(found);
}
