#pragma once
// Mouse, touches, keys and axes as the game reads them. The platform (or a test) feeds events between frames;
// the input module makes them visible at the start of the next frame. Every press and release is seen by
// exactly one frame and, read inside a physics step, by exactly one step, even when its frame has none.
// Read inside a step, the pointer stands where it was at that step's time within the frame, on the way from
// where the frame before left it (or where it was pressed) to where this frame finds it; so the steps of a
// frame share its movement by the time each covers, and a drag moves the same per step at any frame rate.

#include <string>
#include <string_view>

#include "engine/base/vector2.h"
#include "engine/base/vector3.h"
#include "engine/scene/module.h"

namespace engine {

enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    Delete,
    Tab,
    LeftControl,
    LeftShift,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Home,
    End,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;       ///< screen pixels from the bottom left; where it began in the frame it begins
    Vector2 deltaPosition;  ///< since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

namespace Input {

bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
/// Screen pixels from the bottom left; z is 0. Inside a physics step, where the pointer was at the step's
/// time.
Vector3 mousePosition();
/// Where the pointer was when `button` was last pressed, and when it was last released; a press and release
/// between two frames keep both places.
Vector3 mousePressPosition(int button);
Vector3 mouseReleasePosition(int button);
Vector2 mouseScrollDelta();
bool mousePresent();

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
/// Text typed this frame, as UTF-8.
const std::string& inputString();

/// "Horizontal" and "Vertical" (arrows, A and D, W and S, smoothed), "Mouse X" and "Mouse Y" (the mouse's
/// movement this frame), "Mouse ScrollWheel". 0 for other names.
float GetAxis(std::string_view name);
/// The same without smoothing: -1, 0 or 1 for the keys.
float GetAxisRaw(std::string_view name);

int touchCount();
/// The i-th touch of this frame; the touch is a copy.
Touch GetTouch(int index);
bool touchSupported();

// Feeding, by the platform or a test. Positions are screen pixels from the bottom left.
void FeedMouseMove(Vector2 position);
void FeedMouseButton(int button, bool pressed);
void FeedScroll(Vector2 delta);
void FeedKey(KeyCode key, bool pressed);
void FeedText(std::string_view utf8);
void FeedTouch(int fingerId, Vector2 position, TouchPhase phase);
void SetTouchSupported(bool supported);

}  // namespace Input

/// Drives the input state through the frame; the first module of every boot.
class InputModule : public Module {
public:
    InputModule();
    ~InputModule() override;
    void BeginFrame() override;
    void BeginStep(float frameShare) override;
    void EndStep() override;
};

}  // namespace engine
