#pragma once
// A one-line text entry. Pressing it takes the keyboard's focus and places the caret; typed text comes from
// the input's text of the frame, and Backspace, Delete, the arrows (with Shift to select), Home, End and
// Return edit and move. Password fields show one '*' a character and keep the text out of every log.
// Return or pressing elsewhere ends the edit.

#include <string>

#include "engine/base/color.h"
#include "engine/scene/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IDragHandler, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, Password };

    /// Shows the text (or the mask); the caret is drawn over it.
    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    /// The most characters (code points) the text may hold; 0 for no limit.
    int characterLimit = 0;
    Color caretColor{0.196f, 0.196f, 0.196f, 1};
    Color selectionColor{0.659f, 0.808f, 1, 0.753f};
    float caretBlinkRate = 0.85f;  ///< blinks a second, in real time
    float caretWidth = 2;
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    const std::string& text() const { return _text; }
    /// Replaces the text (cut to the limit; invalid UTF-8 becomes U+FFFD); raises onValueChanged.
    void text(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool isFocused() const { return _focused; }
    /// In characters; the selection runs from the anchor to the caret.
    int caretPosition() const { return _caret; }
    void caretPosition(int value);
    void ActivateInputField();
    void DeactivateInputField();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

private:
    friend class UIModule;
    friend class InputCaret;
    void ProcessKeys();
    void Blink(float realDelta);
    void Insert(std::u32string_view typed);
    void Erase(int from, int to);
    void Changed(bool notify);
    void UpdateDisplay();
    int CaretAt(Vector2 screenPoint);
    void EnsureCaretGraphic();

    std::string _text;
    std::u32string _characters;
    bool _focused = false;
    int _caret = 0;
    int _anchor = 0;
    float _blinkTime = 0;
    bool _caretVisible = true;
};

/// Draws an input field's caret and selection in its text's rectangle; added to the text's object.
class InputCaret : public Graphic {
public:
    Ref<InputField> field;
    InputCaret() { raycastTarget = false; }

protected:
    void Populate(UIMesh& mesh, float pixelsPerUnit) override;
};

}  // namespace engine
