// Raw events from the player and the system. The mouse and the first finger are one pointer.
#pragma once

#include <string>
#include <variant>
#include <vector>

// Positions are screen pixels, from the bottom left corner with y up. A mouse also moves while it is not down.
struct RawPointerEvent {
    enum class Action { Down, Move, Up, Cancel };

    Action action = Action::Move;
    float x = 0;
    float y = 0;
};

// In notches; y is positive away from the player.
struct RawWheelEvent {
    float x = 0;
    float y = 0;
};

// clang-format off
enum class Key {
    None, Backspace, Delete, Tab, Return, Escape, Space, Left, Right, Up, Down, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

struct RawKeyEvent {
    Key key = Key::None;
    bool down = true;
    bool repeat = false;
};

// Typed characters in UTF-8, sent only while text input is on.
struct RawTextEvent {
    std::string text;
};

using RawInputEvent = std::variant<RawPointerEvent, RawWheelEvent, RawKeyEvent, RawTextEvent>;

enum class LifecycleEvent { Paused, Resumed, FocusLost, FocusGained, LowMemory, QuitRequested };

class InputSource {
public:
    virtual ~InputSource() = default;

    // Each gives what happened since it was last called, oldest first. The engine's input takes the first kind, and
    // the main loop the second.
    virtual std::vector<RawInputEvent> TakeEvents() = 0;
    virtual std::vector<LifecycleEvent> TakeLifecycleEvents() = 0;

    // On while a text field is being edited; a phone shows its keyboard.
    virtual void SetTextInput(bool on) = 0;
};
