// Components that route a value to events.
#pragma once

#include "engine/scene/component.h"
#include "framework/events/typed_events.h"

// Splits one call into separate events: a flag picks one of two, while a score position raises its
// place and then its amount.
class BooleanEventHandler : public Component {
public:
    void OnTrue() { onTrue.Invoke(); }
    void OnFalse() { onFalse.Invoke(); }
    void Handle(bool value) { value ? OnTrue() : OnFalse(); }

    Event<> onTrue;
    Event<> onFalse;
};

class PostionEventHandler : public Component {
public:
    // Listeners get the shifted point: (1, 2, 0) with offset (0, 1, 0) arrives as (1, 3, 0).
    void SetPosition(Vector3 position) { onPosition.Invoke(position + offset); }

    void SetPosition(const ScorePosition& score) {
        SetPosition(score.position);
        onInt.Invoke(score.amount);
    }

    Vector3Event onPosition;
    IntEvent onInt;
    Vector3 offset;
};
