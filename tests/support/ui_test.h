// A fixture with a screen canvas on a screen of the reference size, so that a canvas unit is a pixel.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

class UiTest : public EngineTest {
protected:
    using Action = RawPointerEvent::Action;

    // A place given in pixels from the lower left corner.
    static Place Box(Vector2 min, Vector2 size) { return Place::At(Anchor::bottomLeft, min, size); }

    // Takes one frame.
    void Pointer(Action action, Vector2 at) {
        platform.Input().Push(RawPointerEvent{action, at.x, at.y});
        Step();
    }

    void Tap(Vector2 at) {
        Pointer(Action::Down, at);
        Pointer(Action::Up, at);
    }

    // Presses and moves, and keeps the pointer down.
    void Pull(Vector2 from, Vector2 to, int frames = 10) {
        Pointer(Action::Down, from);
        for (int i = 1; i <= frames; ++i) {
            Pointer(Action::Move, Math::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        }
    }

    Node& root = Node::Create("Canvas");
    Canvas& canvas = root.Add<Canvas>();
};

// For a `Rect`, to a twentieth of a unit.
MATCHER_P4(IsBox, x, y, width, height, "") {
    *result_listener << "which is " << arg.min.x << ", " << arg.min.y << ", " << arg.Width() << " by " << arg.Height();
    return glm::distance(Vector4(arg.min, arg.Size()), Vector4(x, y, width, height)) < 0.05f;
}
