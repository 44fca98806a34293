#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/mathf.h"
#include "engine/scene/time.h"

namespace engine {

namespace {

constexpr int kButtons = 3;
constexpr int kKeys = static_cast<int>(KeyCode::Count);
/// How fast the smoothed axes follow their keys, in units a second.
constexpr float kAxisSensitivity = 3.0f;
/// The mouse axes count pixels times this, as players of desktop games expect.
constexpr float kMouseAxisScale = 0.1f;

/// One switch: whether it is held, and the edges of this frame and of the next step.
struct Switch {
    bool held = false;
    bool queuedDown = false, queuedUp = false;  ///< fed since the last frame began
    bool frameDown = false, frameUp = false;
    bool stepDown = false, stepUp = false;  ///< kept until a step has seen them

    /// False when it changes nothing: a press while held, a release while up.
    bool Feed(bool pressed) {
        if (pressed == held && !(pressed ? queuedUp : queuedDown)) return false;
        held = pressed;
        (pressed ? queuedDown : queuedUp) = true;
        return true;
    }
    void BeginFrame() {
        frameDown = queuedDown;
        frameUp = queuedUp;
        stepDown = stepDown || queuedDown;
        stepUp = stepUp || queuedUp;
        queuedDown = queuedUp = false;
    }
    bool down() const { return Time::inFixedTimeStep() ? stepDown : frameDown; }
    bool up() const { return Time::inFixedTimeStep() ? stepUp : frameUp; }
    /// Pressed and released within one frame still reads as held for that frame.
    bool pressed() const { return held || down(); }
};

struct State {
    std::array<Switch, kButtons> buttons;
    std::array<Switch, kKeys> keys;
    Vector2 mouse, queuedMouse, mouseDelta;
    bool mouseMoved = false;
    /// Where this frame's movement of the pointer starts, and how far along it the running step reads.
    Vector2 stepFrom;
    float stepShare = 1;
    std::optional<Vector2> queuedPressAt;  ///< the pointer at the latest press fed since the last frame
    std::array<Vector2, kButtons> pressedAt, releasedAt;
    Vector2 scroll, queuedScroll;
    std::string text, queuedText;
    struct Finger {
        Touch touch;
        Vector2 queuedPosition;
        TouchPhase queuedPhase = TouchPhase::Stationary;
        bool fresh = false;
    };
    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    float horizontal = 0, vertical = 0;
    bool touchSupported = false;
};

State& state() {
    static State s;
    return s;
}

Switch* Button(int button) {
    return button >= 0 && button < kButtons ? &state().buttons[button] : nullptr;
}
Switch* Key(KeyCode key) {
    int index = static_cast<int>(key);
    return index > 0 && index < kKeys ? &state().keys[index] : nullptr;
}

float RawAxis(KeyCode negative, KeyCode alternateNegative, KeyCode positive, KeyCode alternatePositive) {
    float value = 0;
    if (Input::GetKey(negative) || Input::GetKey(alternateNegative)) value -= 1;
    if (Input::GetKey(positive) || Input::GetKey(alternatePositive)) value += 1;
    return value;
}

float Follow(float current, float target) {
    float step = kAxisSensitivity * Time::unscaledDeltaTime();
    if (target == 0 || (current != 0 && Mathf::Sign(current) != Mathf::Sign(target)))
        return Mathf::MoveTowards(current, 0, step);
    return Mathf::MoveTowards(current, target, step);
}

}  // namespace

namespace Input {

bool GetMouseButton(int button) {
    return Button(button) && Button(button)->pressed();
}
bool GetMouseButtonDown(int button) {
    return Button(button) && Button(button)->down();
}
bool GetMouseButtonUp(int button) {
    return Button(button) && Button(button)->up();
}
Vector3 mousePosition() {
    const State& s = state();
    if (!Time::inFixedTimeStep()) return s.mouse;
    return Vector2::Lerp(s.stepFrom, s.mouse, s.stepShare);
}
Vector3 mousePressPosition(int button) {
    return Button(button) ? state().pressedAt[static_cast<std::size_t>(button)] : Vector2::zero();
}
Vector3 mouseReleasePosition(int button) {
    return Button(button) ? state().releasedAt[static_cast<std::size_t>(button)] : Vector2::zero();
}
Vector2 mouseScrollDelta() {
    return state().scroll;
}
bool mousePresent() {
    return true;
}

bool GetKey(KeyCode key) {
    return Key(key) && Key(key)->pressed();
}
bool GetKeyDown(KeyCode key) {
    return Key(key) && Key(key)->down();
}
bool GetKeyUp(KeyCode key) {
    return Key(key) && Key(key)->up();
}
const std::string& inputString() {
    return state().text;
}

float GetAxis(std::string_view name) {
    if (name == "Horizontal") return state().horizontal;
    if (name == "Vertical") return state().vertical;
    return GetAxisRaw(name);
}

float GetAxisRaw(std::string_view name) {
    if (name == "Horizontal") return RawAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (name == "Vertical") return RawAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    if (name == "Mouse X") return state().mouseDelta.x * kMouseAxisScale;
    if (name == "Mouse Y") return state().mouseDelta.y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return state().scroll.y * kMouseAxisScale;
    return 0;
}

int touchCount() {
    return static_cast<int>(state().touches.size());
}
Touch GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return {};
    return state().touches[static_cast<std::size_t>(index)];
}
bool touchSupported() {
    return state().touchSupported;
}

void FeedMouseMove(Vector2 position) {
    state().queuedMouse = position;
    state().mouseMoved = true;
}
void FeedMouseButton(int button, bool pressed) {
    Switch* s = Button(button);
    if (!s || !s->Feed(pressed)) return;
    State& input = state();
    const Vector2 pointer = input.mouseMoved ? input.queuedMouse : input.mouse;
    const auto index = static_cast<std::size_t>(button);
    (pressed ? input.pressedAt : input.releasedAt)[index] = pointer;
    if (pressed) input.queuedPressAt = pointer;
}
void FeedScroll(Vector2 delta) {
    state().queuedScroll += delta;
}
void FeedKey(KeyCode key, bool pressed) {
    if (Switch* s = Key(key)) s->Feed(pressed);
}
void FeedText(std::string_view utf8) {
    state().queuedText += utf8;
}
void SetTouchSupported(bool supported) {
    state().touchSupported = supported;
}

void FeedTouch(int fingerId, Vector2 position, TouchPhase phase) {
    auto& fingers = state().fingers;
    auto at = std::find_if(fingers.begin(), fingers.end(),
                           [&](const auto& f) { return f.touch.fingerId == fingerId; });
    if (at == fingers.end()) {
        if (phase != TouchPhase::Began) return;
        State::Finger finger;
        finger.touch = {fingerId, position, {}, TouchPhase::Began};
        finger.queuedPosition = position;
        finger.queuedPhase = TouchPhase::Began;
        finger.fresh = true;
        fingers.push_back(finger);
        return;
    }
    at->queuedPosition = position;
    // A touch that begins and ends between two frames is still seen beginning, then ending.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled || at->queuedPhase != TouchPhase::Began) {
        at->queuedPhase = phase;
    }
}

}  // namespace Input

InputModule::InputModule() {
    state() = State{};
}

InputModule::~InputModule() {
    state() = State{};
}

void InputModule::BeginFrame() {
    State& s = state();
    for (Switch& button : s.buttons) button.BeginFrame();
    for (Switch& key : s.keys) key.BeginFrame();
    s.mouseDelta = s.mouseMoved ? s.queuedMouse - s.mouse : Vector2::zero();
    // Movement before a press is no part of a drag: the steps' pointer then sets out from the press.
    s.stepFrom = s.queuedPressAt.value_or(s.mouse);
    s.queuedPressAt.reset();
    s.stepShare = 1;
    if (s.mouseMoved) s.mouse = s.queuedMouse;
    s.mouseMoved = false;
    s.scroll = std::exchange(s.queuedScroll, Vector2::zero());
    s.text = std::exchange(s.queuedText, std::string());

    // Touches that ended last frame are gone; the others take what was fed since.
    std::erase_if(s.fingers, [](const State::Finger& f) {
        return f.touch.phase == TouchPhase::Ended || f.touch.phase == TouchPhase::Canceled;
    });
    s.touches.clear();
    for (State::Finger& finger : s.fingers) {
        Touch& touch = finger.touch;
        if (finger.fresh) {
            // A new touch shows where it began now, and where it went since (and its end) next frame.
            bool endsNextFrame =
                finger.queuedPhase == TouchPhase::Ended || finger.queuedPhase == TouchPhase::Canceled;
            if (!endsNextFrame) finger.queuedPhase = TouchPhase::Stationary;
            finger.fresh = false;
            touch.deltaPosition = Vector2::zero();
            touch.phase = TouchPhase::Began;
            s.touches.push_back(touch);
            continue;
        }
        TouchPhase phase = finger.queuedPhase;
        if (phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary)
            phase = finger.queuedPosition == touch.position ? TouchPhase::Stationary : TouchPhase::Moved;
        finger.queuedPhase = TouchPhase::Stationary;
        touch.deltaPosition = finger.queuedPosition - touch.position;
        touch.position = finger.queuedPosition;
        touch.phase = phase;
        s.touches.push_back(touch);
    }

    s.horizontal = Follow(s.horizontal, Input::GetAxisRaw("Horizontal"));
    s.vertical = Follow(s.vertical, Input::GetAxisRaw("Vertical"));
}

void InputModule::BeginStep(float frameShare) {
    state().stepShare = frameShare;
}

void InputModule::EndStep() {
    for (Switch& button : state().buttons) button.stepDown = button.stepUp = false;
    for (Switch& key : state().keys) key.stepDown = key.stepUp = false;
}

}  // namespace engine
