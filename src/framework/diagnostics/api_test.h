// A developer's stopwatch for the engine's basic operations, to run on a device. It logs the time of each.
#pragma once

#include <string>

#include "engine/scene/component.h"

class APITest : public Component {
public:
    static constexpr int NUMBER = 100'000'000;

    // Function calls and events.
    void RunNow();

    void TestFunctionCalls();
    void TestEvents();
    void TestComponentLookUps();
    void TestVectors();

    int repetitions = NUMBER;

private:
    template <class Operation>
    void Measure(std::string label, Operation operation);

    void CallMe() { CallMeWith(1); }
    void CallMeWith(int value) { sink = value; }

    volatile int sink = 0; // keeps the measured work from being optimised away
};
