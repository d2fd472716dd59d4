// Turns a swipe, an arrow key or one of W, A, S and D into a direction, at the moment of release.
#pragma once

#include "framework/time/timer.h"
#include "game/root/game_behaviour.h"

enum class Direction { Left, Up, Right, Down, Invalid };

class IGoDirection {
public:
    virtual void Go(Direction direction) = 0;

protected:
    ~IGoDirection() = default;
};

class DirectionController : public GameBehaviour {
public:
    // It must outlive the calls to `HandleInput`.
    void Setup(IGoDirection& controlMe) { controlled = &controlMe; }
    // For the owner to call every frame.
    void HandleInput();
    // Call it, forced, after changing `dragWidthCM`.
    void RefreshDragThreshold(bool force = false);

    bool HasMoved() const { return hasMoved; }

    Timer longPress{0.3f};
    float dragWidthCM = 0.2f;

private:
    void OnInitialize() override { hasMoved = false; }

    Direction TakeSwipe();
    void Send(Direction direction);

    IGoDirection* controlled = nullptr;
    Vector2 lastMousePos;
    // Pixels.
    float ScreenWidth = 0;
    float minDrag = 0;
    bool hasMoved = false;
};
