// Turns a clip's calls into events, for listeners elsewhere in the scene.
#pragma once

#include "engine/events/event.h"
#include "engine/scene/node.h"

class AnimationEvent : public Component {
public:
    void EventA() { eventA.Invoke(); }
    void EventB() { eventB.Invoke(); }
    void EventC() { eventC.Invoke(); }
    void EventD() { eventD.Invoke(); }

    void Close() {
        onClose.Invoke();
        GetNode().SetActive(false);
    }

    Event<> onClose;
    Event<> eventA;
    Event<> eventB;
    Event<> eventC;
    Event<> eventD;
};
