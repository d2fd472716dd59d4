/*
 * Turns pointer and key releases into calls of IGoDirection::Go. HandleInput records where the
 * pointer went down, and on release TakeSwipe compares that point with the present one; a movement
 * that is too short counts as no swipe. Both ways end in Send, which drops Invalid and does
 * nothing until Setup has named a receiver.
 */
#include "game/developer/direction_controller.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "platform/device_screen.h"
#include "platform/platform.h"

namespace {

constexpr float centimetresPerInch = 2.54f;

Direction DirectionOfReleasedKey() {
    const auto released = [](Key arrow, Key letter) { return Input::KeyReleased(arrow) || Input::KeyReleased(letter); };
    // When several keys are released in one frame the first match wins, so left and up together
    // give Left.
    if (released(Key::Left, Key::A)) return Direction::Left;
    if (released(Key::Right, Key::D)) return Direction::Right;
    if (released(Key::Up, Key::W)) return Direction::Up;
    if (released(Key::Down, Key::S)) return Direction::Down;
    return Direction::Invalid;
}

} // namespace

void DirectionController::HandleInput() {
    RefreshDragThreshold();
    if (Input::PointerPressed()) {
        longPress.Start();
        lastMousePos = Input::PointerPosition();
    } else if (Input::PointerReleased()) {
        const Direction swipe = TakeSwipe();
        if (swipe == Direction::Invalid) longPress.Stop();
        Send(swipe);
    } else if (!Input::PointerHeld()) {
        // Keys count only in frames without a pointer press, hold or release.
        Send(DirectionOfReleasedKey());
    }
}

void DirectionController::RefreshDragThreshold(bool force) {
    const DeviceScreen& screen = App().GetPlatform().Screen();
    const auto width = static_cast<float>(Graphics::ScreenSize().x);
    if (width == ScreenWidth && !force) return;
    ScreenWidth = width;
    minDrag = dragWidthCM * (width / screen.DotsPerInch() * centimetresPerInch);
}

Direction DirectionController::TakeSwipe() {
    const Vector2 position = Input::PointerPosition();
    const Vector2 movement = position - std::exchange(lastMousePos, position);
    const Vector2 size = glm::abs(movement);
    if (std::max(size.x, size.y) <= minDrag) return Direction::Invalid;
    // A diagonal tie goes to the vertical: (20, -20) gives Down, while (-30, 20) gives Left, if
    // they are long enough.
    if (size.x > size.y) return movement.x < 0 ? Direction::Left : Direction::Right;
    return movement.y < 0 ? Direction::Down : Direction::Up;
}

void DirectionController::Send(Direction direction) {
    if (direction == Direction::Invalid || !controlled) return;
    controlled->Go(direction);
    hasMoved = true;
}
