// For recording the game: a hand in place of the system's pointer, which leaves a ring where it presses. Positions are
// canvas units from the middle of the screen.
#pragma once

#include <vector>

#include "engine/events/event.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

class Animator;
class CursorHandController;

class CursorCircle : public Component {
public:
    // Called at the end of its animation, which frees it for the next press.
    void Deactivate();
};

class CursorCircleController : public Component {
public:
    // Null while all are in use.
    CursorCircle* GetCircle() const;
    void ShowCircle(Vector2 position) const;

    std::vector<Ref<CursorCircle>> circles;
};

class CursorHand : public Component {
public:
    void Touch();

    Ref<Animator> animator;
    Ref<CursorHandController> controller;
    Event<> onTouch;
    Event<> onRelease;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    Vector2 PointerOnCanvas() const;

    bool isPressed = false;
};

class CursorHandController : public Component {
public:
    void ShowCircle(Vector2 position) const;

    Ref<CursorHand> hand;
    Ref<CursorCircleController> circleController;
    bool useTouchCircles = true;

private:
    void OnCreated() override;
    void OnUpdate() override;
    // The system's pointer comes back whenever the hand stops following it.
    void OnDisabled() override;
    void OnPause(bool paused) override;
};
