// What the player is doing in this frame. The mouse and the first finger are one pointer, whose positions are screen
// pixels from the bottom left corner. A press and its release never fall in one frame, however quick the tap.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/math/vector.h"
#include "platform/input_source.h"

// None while nothing touches the screen, which includes a hovering mouse.
enum class PointerPhase { None, Began, Moved, Stationary, Ended, Cancelled };

namespace Input {

// Starts reading the device, from the next frame on. Every other function here implies it.
void Listen();

PointerPhase Phase();
Vector2 PointerPosition();
// The movement since the last frame; zero in the frame of a press.
Vector2 PointerDelta();

// The pointer went down in this frame; is down; or went up or was cancelled in this frame.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

// In notches; y is positive away from the player.
Vector2 Wheel();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);

// This frame's key presses, repeats included, and typed texts, in the order they came.
using Keystroke = std::variant<Key, std::string>;
const std::vector<Keystroke>& Keystrokes();

} // namespace Input
