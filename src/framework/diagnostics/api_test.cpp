/*
 * Times small engine operations by running each one `repetitions` times within the scope of a
 * timer. RunNow covers the calls and the events; the look-ups and the vectors have to be started
 * on their own.
 */
#include "framework/diagnostics/api_test.h"

#include "engine/events/event.h"
#include "engine/scene/node.h"
#include "framework/time/api_timer.h"

template <class Operation>
void APITest::Measure(std::string label, Operation operation) {
    const ApiTimer timer(std::move(label));
    for (int i = 0; i < repetitions; ++i) operation();
}

void APITest::RunNow() {
    TestFunctionCalls();
    TestEvents();
}

void APITest::TestFunctionCalls() {
    Measure("Call Me", [this] { CallMe(); });
}

void APITest::TestEvents() {
    Event<> plain;
    Event<int> withValue;
    // The events outlive a round, so the second round adds its listeners to those of the first.
    for (const std::string count : {"1", "2"}) {
        plain.AddListener(this, &APITest::CallMe);
        withValue.AddListener(this, &APITest::CallMeWith);
        Measure("Event " + count + " listener", [&] { plain.Invoke(); });
        Measure("Event " + count + " int listener", [&] { withValue.Invoke(1); });
    }
}

void APITest::TestComponentLookUps() {
    const Ref<APITest> cached = this;
    Measure("Component look-up", [this] { GetNode().Get<APITest>()->CallMe(); });
    Measure("Cached component", [&] { cached->CallMe(); });
}

void APITest::TestVectors() {
    // Reading the volatile `sink` keeps the compiler from working the vector out beforehand. With
    // a sink of 1 the length is about 3.74, so the first test stores 0.
    const auto vector = [this] { return Vector3(static_cast<float>(sink), 2, 3); };
    Measure("Vector length", [&] { sink = glm::length(vector()) > 4; });
    Measure("Vector normalisation", [&] { sink = Math::Normalized(vector()).x > 0.5f; });
}
