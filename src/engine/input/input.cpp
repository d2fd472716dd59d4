/*
 * Gathers raw platform events into a picture of the current frame, which the functions of Input
 * read. In the input phase, InputState appends new events to a queue, starts a fresh FrameInput
 * and applies events until one is refused. Position, held pointer and held keys last from frame to
 * frame, while phase, movement, wheel, pressed and released keys and keystrokes start anew.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>

#include "engine/core/application.h"
#include "engine/render/graphics.h"
#include "platform/platform.h"

namespace {

// What lasts for one frame only.
struct FrameInput {
    PointerPhase phase = PointerPhase::None;
    Vector2 delta;
    Vector2 wheel;
    std::set<Key> pressedKeys;
    std::set<Key> releasedKeys;
    std::vector<Input::Keystroke> keystrokes;
};

class InputState : public System {
public:
    void Run(FramePhase phase) override {
        if (phase != FramePhase::Input) return;
        for (RawInputEvent& event : App().GetPlatform().Input().TakeEvents()) pending.push_back(std::move(event));

        // A pointer still held from an earlier frame starts out as Stationary, and an event may
        // then replace that.
        frame = {.phase = held ? PointerPhase::Stationary : PointerPhase::None};
        // Stops at the first refused event, so whatever came after it, keys and text included,
        // also waits and the order is kept. A down and an up arriving together give Began in this
        // frame and Ended in the next.
        while (!pending.empty() && std::visit([this](const auto& event) { return Apply(event); }, pending.front())) {
            pending.pop_front();
        }
    }

    FrameInput frame;
    Vector2 position;
    bool held = false;
    std::set<Key> heldKeys;

private:
    // A frame has one phase, so an event that would give it a second is refused and waits for the next frame.
    bool Apply(const RawPointerEvent& event) {
        using Action = RawPointerEvent::Action;
        const bool lifts = event.action == Action::Up || event.action == Action::Cancel;
        const bool undecided = frame.phase == PointerPhase::None || frame.phase == PointerPhase::Stationary;
        // After Began, Ended or Cancelled every further pointer event waits. After Moved, more
        // moves are merged, but a lift is put off.
        if (!undecided && (frame.phase != PointerPhase::Moved || lifts)) return false;

        // Runs before held is set, so the jump to a new touch doesn't count as Moved. A cancel
        // leaves the position as it was.
        if (event.action != Action::Cancel) MoveTo(Graphics::WindowToScreen({event.x, event.y}));
        if (event.action == Action::Down && !held) {
            held = true;
            frame.phase = PointerPhase::Began;
            // Drops the distance from the last known position to the touch, which would otherwise
            // look like a drag.
            frame.delta = {};
        } else if (lifts && held) {
            held = false;
            frame.phase = event.action == Action::Up ? PointerPhase::Ended : PointerPhase::Cancelled;
        }
        return true;
    }

    bool Apply(const RawWheelEvent& event) {
        frame.wheel += Vector2(event.x, event.y);
        return true;
    }

    bool Apply(const RawKeyEvent& event) {
        if (event.down) {
            // A repeated key down finds the key already held and adds only a keystroke. A key that
            // goes down and up within one frame is in both the pressed and the released set, yet
            // no longer held.
            if (heldKeys.insert(event.key).second) frame.pressedKeys.insert(event.key);
            frame.keystrokes.emplace_back(event.key);
        } else if (heldKeys.erase(event.key)) {
            frame.releasedKeys.insert(event.key);
        }
        return true;
    }

    bool Apply(const RawTextEvent& event) {
        frame.keystrokes.emplace_back(event.text);
        return true;
    }

    void MoveTo(Vector2 target) {
        // An event at the same position leaves the phase Stationary.
        if (held && target != position) frame.phase = PointerPhase::Moved;
        frame.delta += target - position;
        position = target;
    }

    std::deque<RawInputEvent> pending;
};

const InputState& State() {
    return App().Local<InputState>();
}

} // namespace

namespace Input {

void Listen() {
    State();
}

PointerPhase Phase() {
    return State().frame.phase;
}

Vector2 PointerPosition() {
    return State().position;
}

Vector2 PointerDelta() {
    return State().frame.delta;
}

bool PointerPressed() {
    return Phase() == PointerPhase::Began;
}

bool PointerHeld() {
    return State().held;
}

bool PointerReleased() {
    return Phase() == PointerPhase::Ended || Phase() == PointerPhase::Cancelled;
}

Vector2 Wheel() {
    return State().frame.wheel;
}

bool KeyPressed(Key key) {
    return State().frame.pressedKeys.contains(key);
}

bool KeyHeld(Key key) {
    return State().heldKeys.contains(key);
}

bool KeyReleased(Key key) {
    return State().frame.releasedKeys.contains(key);
}

// The list is replaced in the next input phase, so copy what has to last longer.
const std::vector<Keystroke>& Keystrokes() {
    return State().frame.keystrokes;
}

} // namespace Input
