/*
 * Keeps an editable line of characters with a caret and an anchor, and shows it through a separate
 * text component. The decoded characters are the master copy: edits change them, then Changed
 * encodes the UTF-8 text again, refreshes the display and may notify listeners. Caret and anchor
 * are indices into those characters, and the range between them is the selection. Selecting the
 * object gives it focus, without which keys, drags and blinking do nothing. InputCaret reads this
 * state and the text's layout to draw the selection or the caret.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/graphics/font.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

void InputField::text(std::string value) {
    // The old text is compared with what was really stored. With a limit of 3, setting "abcd" over
    // "abc" changes nothing and sends no event.
    std::string before = _text;
    SetTextWithoutNotify(std::move(value));
    if (_text != before) onValueChanged.Invoke(_text);
}

void InputField::SetTextWithoutNotify(std::string value) {
    _characters = DecodeUtf8(value);
    // The limit counts characters, not UTF-8 bytes; 0 or less means no limit.
    if (characterLimit > 0 && _characters.size() > static_cast<std::size_t>(characterLimit))
        _characters.resize(static_cast<std::size_t>(characterLimit));
    int count = static_cast<int>(_characters.size());
    // A shorter text pulls both indices back to its end, as later edits use them as positions
    // without checking.
    _caret = std::min(_caret, count);
    _anchor = std::min(_anchor, count);
    Changed(false);
}

void InputField::caretPosition(int value) {
    _caret = _anchor = std::clamp(value, 0, static_cast<int>(_characters.size()));
    UpdateDisplay();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateDisplay();
}

void InputField::OnDisable() {
    // Losing focus this way still sends onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ActivateInputField() {
    // A second call while focused returns here, so it leaves the caret where it is.
    if (_focused || !isActiveAndEnabled() || !IsInteractable()) return;
    _focused = true;
    _caret = _anchor = static_cast<int>(_characters.size());
    _blinkTime = 0;
    _caretVisible = true;
    EnsureCaretGraphic();
    UpdateDisplay();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event is sent, so a listener that deactivates the field again returns at
    // the check above and onEndEdit is not sent twice.
    _focused = false;
    _anchor = _caret;
    UpdateDisplay();
    onEndEdit.Invoke(_text);
}

void InputField::OnSelect() {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);  // selects this object, which focuses it
    if (!_focused) return;
    // Gaining focus put the caret at the end of the text; the press now moves it to the pointer.
    // With shift held the anchor stays, which extends the selection.
    _caret = CaretAt(data.position);
    if (!Input::GetKey(KeyCode::LeftShift)) _anchor = _caret;
    _blinkTime = 0;
    _caretVisible = true;
    UpdateDisplay();
}

void InputField::OnDrag(PointerEventData& data) {
    if (!_focused) return;
    // The anchor stays where the press left it, so the drag selects from there to the pointer.
    _caret = CaretAt(data.position);
    UpdateDisplay();
}

void InputField::ProcessKeys() {
    if (!_focused) return;
    int count = static_cast<int>(_characters.size());
    int low = std::min(_caret, _anchor), high = std::max(_caret, _anchor);
    bool shift = Input::GetKey(KeyCode::LeftShift);
    int caretBefore = _caret, anchorBefore = _anchor;

    // Select all takes the place of typing in this frame, so the A is not inserted as well.
    if (Input::GetKey(KeyCode::LeftControl) && Input::GetKeyDown(KeyCode::A)) {
        _anchor = 0;
        _caret = count;
    } else {
        std::u32string typed;
        for (char32_t c : DecodeUtf8(Input::inputString())) {
            // Drops control characters such as backspace and line breaks; the keys that matter are
            // handled below.
            if (c >= 0x20 && c != 0x7F) typed.push_back(c);
        }
        if (!typed.empty()) Insert(typed);
    }
    // Typing or selecting all may have changed the text and both indices, so the values are read
    // again.
    count = static_cast<int>(_characters.size());
    low = std::min(_caret, _anchor);
    high = std::max(_caret, _anchor);
    // With "abcd" and the caret at 2, Backspace erases the b and leaves the caret at 1, while
    // Delete erases the c and leaves it at 2.
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        if (low != high)
            Erase(low, high);
        else if (_caret > 0)
            Erase(_caret - 1, _caret);
    } else if (Input::GetKeyDown(KeyCode::Delete)) {
        if (low != high)
            Erase(low, high);
        else if (_caret < count)
            Erase(_caret, _caret + 1);
    }
    // Without shift, a selection collapses to one of its sides instead of moving by one: for 2 to
    // 5, left goes to 2 and right to 5. With shift the anchor stays and the selection grows or
    // shrinks.
    auto move = [&](int to, int collapsed) {
        _caret = !shift && low != high ? collapsed : std::clamp(to, 0, count);
        if (!shift) _anchor = _caret;
    };
    if (Input::GetKeyDown(KeyCode::LeftArrow)) move(_caret - 1, low);
    if (Input::GetKeyDown(KeyCode::RightArrow)) move(_caret + 1, high);
    if (Input::GetKeyDown(KeyCode::Home)) move(0, 0);
    if (Input::GetKeyDown(KeyCode::End)) move(count, count);
    // Moving the caret or selecting all does not pass through Changed, so the display is refreshed
    // here.
    if (_caret != caretBefore || _anchor != anchorBefore) {
        _blinkTime = 0;
        _caretVisible = true;
        UpdateDisplay();
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
        // An onEndEdit listener may already have selected another object, which must keep the
        // focus.
        if (EventSystem::currentSelectedGameObject() == &object())
            EventSystem::SetSelectedGameObject(nullptr);
    }
}

void InputField::Insert(std::u32string_view typed) {
    int low = std::min(_caret, _anchor), high = std::max(_caret, _anchor);
    // The selection is replaced, so its characters do not count against the limit. With a limit of
    // 5 and "bc" selected in "abcde", 3 are kept and 2 fit: typing "xyz" gives "axyde" with the
    // caret at 3.
    std::size_t kept = _characters.size() - static_cast<std::size_t>(high - low);
    std::size_t room = characterLimit > 0 && static_cast<std::size_t>(characterLimit) > kept
                           ? static_cast<std::size_t>(characterLimit) - kept
                           : (characterLimit > 0 ? 0 : std::numeric_limits<std::size_t>::max());
    std::u32string_view taken = typed.substr(0, std::min(room, typed.size()));
    if (taken.empty() && low == high) return;
    _characters.replace(static_cast<std::size_t>(low), static_cast<std::size_t>(high - low), taken);
    _caret = _anchor = low + static_cast<int>(taken.size());
    _blinkTime = 0;
    _caretVisible = true;
    Changed(true);
}

// Callers pass a range inside the text with `from` not above `to`.
void InputField::Erase(int from, int to) {
    _characters.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    _caret = _anchor = from;
    _blinkTime = 0;
    _caretVisible = true;
    Changed(true);
}

void InputField::Changed(bool notify) {
    // Encoded first, so that the display and the listeners both see the new text.
    _text = EncodeUtf8(_characters);
    UpdateDisplay();
    if (notify) onValueChanged.Invoke(_text);
}

void InputField::UpdateDisplay() {
    if (Text* shown = textComponent.get()) {
        // One asterisk for each character keeps caret positions in the shown text equal to those
        // in the real one.
        shown->text(contentType == ContentType::Password ? std::string(_characters.size(), '*') : _text);
        // A caret move can leave the text as it was, so the caret's mesh is marked dirty
        // separately.
        if (auto* caret = shown->GetComponent<InputCaret>()) caret->SetVerticesDirty();
    }
    if (Graphic* hint = placeholder.get()) hint->enabled(_characters.empty());
}

void InputField::Blink(float realDelta) {
    if (!_focused || caretBlinkRate <= 0) return;
    _blinkTime += realDelta;
    // A rate of 2 gives a period of 0.5 seconds, with the caret shown for the first 0.25.
    float period = 1 / caretBlinkRate;
    bool visible = std::fmod(_blinkTime, period) < period * 0.5f;
    // The mesh is rebuilt only when the caret flips, not every frame.
    if (visible == _caretVisible) return;
    _caretVisible = visible;
    if (Text* shown = textComponent.get()) {
        if (auto* caret = shown->GetComponent<InputCaret>()) caret->SetVerticesDirty();
    }
}

int InputField::CaretAt(Vector2 screenPoint) {
    Text* shown = textComponent.get();
    if (shown == nullptr) return static_cast<int>(_characters.size());
    const TextLayout& layout = shown->layout();
    // Layout positions count from the rectangle's lower left corner.
    Vector2 local = shown->rectTransform().ScreenToLocal(screenPoint) - shown->rectTransform().rect().min();
    int line = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        // The last line whose top is not below the point wins. With tops at 60, 40 and 20, a
        // height of 35 picks the second line; a point above them all keeps the first.
        if (local.y <= layout.lines[i].top) line = static_cast<int>(i);
    }
    int best = static_cast<int>(_characters.size());
    float bestDistance = std::numeric_limits<float>::max();
    // Takes the nearest caret stop on that line, the earlier one on a tie. The second bound keeps
    // the result a valid index into the characters.
    for (std::size_t i = 0; i < layout.carets.size() && i <= _characters.size(); ++i) {
        if (layout.carets[i].line != line) continue;
        float distance = std::fabs(layout.carets[i].x - local.x);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void InputField::EnsureCaretGraphic() {
    Text* shown = textComponent.get();
    if (shown == nullptr) return;
    auto* caret = shown->GetComponent<InputCaret>();
    // Added to the text's own object, so both share a rectangle, and reused at the next focus.
    if (caret == nullptr) caret = &shown->object().Add<InputCaret>();
    caret->field = this;
}

void InputCaret::Populate(UIMesh& mesh, float /*pixelsPerUnit*/) {
    InputField* owner = field.get();
    if (owner == nullptr || !owner->_focused) return;
    Text* shown = owner->textComponent.get();
    // If the field was given another text component, the caret left on the old one draws nothing.
    if (shown == nullptr || shown->object().handle() != object().handle()) return;
    const TextLayout& layout = shown->layout();
    if (layout.carets.empty() || layout.lines.empty()) return;
    Vector2 origin = rectTransform().rect().min();
    int last = static_cast<int>(layout.carets.size()) - 1;
    // Clamped because the layout may hold fewer stops than the field has characters.
    int low = std::clamp(std::min(owner->_caret, owner->_anchor), 0, last);
    int high = std::clamp(std::max(owner->_caret, owner->_anchor), 0, last);
    if (low != high) {
        Color32 tint(owner->selectionColor);
        for (const TextLine& line : layout.lines) {
            // Cuts the selection to this line's characters. For 3 to 9 over lines of 5 and 6
            // characters, the first gets 3 to 5 and the second 5 to 9.
            int from = std::max(low, line.firstCharacter);
            int to = std::min(high, line.firstCharacter + line.characterCount);
            if (from >= to) continue;
            float x0 = layout.carets[static_cast<std::size_t>(from)].x;
            float x1 = layout.carets[static_cast<std::size_t>(to)].x;
            mesh.AddRect(nullptr,
                         Rect(origin.x + x0, origin.y + line.top - line.height, x1 - x0, line.height),
                         Rect(0, 0, 1, 1), tint);
        }
        return;
    }
    // Checked after the selection, which therefore does not blink.
    if (!owner->_caretVisible) return;
    const CaretStop& stop =
        layout.carets[static_cast<std::size_t>(owner->_caret <= last ? owner->_caret : last)];
    const TextLine& line = layout.lines[static_cast<std::size_t>(
        std::clamp(stop.line, 0, static_cast<int>(layout.lines.size()) - 1))];
    float width = owner->caretWidth;
    mesh.AddRect(
        nullptr,
        Rect(origin.x + stop.x - width * 0.5f, origin.y + line.top - line.height, width, line.height),
        Rect(0, 0, 1, 1), Color32(owner->caretColor));
}

}  // namespace engine
