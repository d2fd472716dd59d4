/*
 * Checks who hears an event, in what order, and what changes made during a dispatch do. Listeners
 * append their label or the event's number to heard, so the resulting string is the order of the
 * calls. Raise invokes with 7 and empties that string, which lets each expectation stand for a
 * single dispatch.
 */
#include "engine/events/event.h"

#include "support/engine_test.h"

namespace {

struct Listener : Component {
    Listener(std::string& heard, char label) : heard(heard), label(label) {}

    void Hear() { heard += label; }
    void HearNumber(int number) { heard += std::to_string(number); }

    std::string& heard;
    char label;
};

class EventTest : public EngineTest {
protected:
    Listener& Subscribe(char label) {
        auto& listener = Node::Create("listener").Add<Listener>(heard, label);
        event.AddListener(&listener, &Listener::Hear);
        return listener;
    }

    std::string Raise() {
        event.Invoke(7);
        return std::exchange(heard, {});
    }

    Event<int> event;
    std::string heard;
};

} // namespace

TEST_F(EventTest, AListenerIsKnownByOwnerAndMethod) {
    Listener& a = Subscribe('a');
    Listener& b = Subscribe('b');
    event.AddListener(&a, &Listener::HearNumber);
    EXPECT_EQ(Raise(), "ab7");

    // Lazy adding moves a known pair of owner and method to the end, and keeps it single: ab7
    // becomes b7a even after two calls.
    event.AddLazyListener(&a, &Listener::Hear);
    event.AddLazyListener(&a, &Listener::Hear);
    EXPECT_EQ(Raise(), "b7a");

    // The pair of b and HearNumber was never added, so b must stay subscribed through Hear.
    event.RemoveListener(&b, &Listener::HearNumber);
    event.RemoveListener(&a, &Listener::HearNumber);
    EXPECT_EQ(Raise(), "ba");

    event.RemoveListeners(&b);
    EXPECT_EQ(Raise(), "a");
}

TEST_F(EventTest, ChangesDuringADispatch) {
    struct Case {
        const char* name;
        std::function<void(Listener&)> change;
        const char* thisDispatch;
        const char* nextDispatch;
    };
    const auto remove = [this](Listener& a) { event.RemoveListener(&a, &Listener::Hear); };
    // An added listener waits for the next dispatch and a destroyed one is skipped at once.
    // Removal alone, or a request for destruction alone, lets a be heard once more; both together
    // silence it immediately.
    const Case cases[] = {
        {"added", [this](Listener&) { Subscribe('c'); }, "ab", "abc"},
        {"removed", remove, "ab", "b"},
        {"moved to the end", [this](Listener& a) { event.AddLazyListener(&a, &Listener::Hear); }, "ab", "ba"},
        {"all removed", [this](Listener&) { event.RemoveAllListeners(); }, "ab", ""},
        {"destroyed", [](Listener& a) { a.GetNode().DestroyImmediate(); }, "b", "b"},
        {"asked to be destroyed", [](Listener& a) { a.GetNode().Destroy(); }, "ab", "b"},
        {"removed and asked to be destroyed", [&](Listener& a) { remove(a), a.GetNode().Destroy(); }, "b", "b"},
    };
    for (const Case& test : cases) {
        event.RemoveAllListeners();
        Listener* a = nullptr;
        // Runs before a and b, so the change happens inside the dispatch. The exchange clears a,
        // so the second Raise only shows the result. The listener refers to this round's
        // variables, which is why the next round begins by removing all listeners.
        event.AddListener([&] {
            if (a) test.change(*std::exchange(a, nullptr));
        });
        a = &Subscribe('a');
        Subscribe('b');

        EXPECT_EQ(Raise(), test.thisDispatch) << test.name;
        Step();
        EXPECT_EQ(Raise(), test.nextDispatch) << test.name;
    }
}

TEST_F(EventTest, ADispatchMayNestAndOutliveItsEvent) {
    auto sender = std::make_unique<Event<int>>();
    sender->AddListener([&](int depth) {
        // Depth 0 nests a dispatch in which depth 1 destroys the event while both are under way.
        // The second listener is still reached by the inner one, then by the outer one, giving 1
        // before 0.
        if (depth == 0) sender->Invoke(1);
        sender.reset();
    });
    sender->AddListener([&](int depth) { heard += std::to_string(depth); });
    sender->Invoke(0);
    EXPECT_EQ(heard, "10");
}

TEST_F(EventTest, OnlyTheEnginesDispatchSwallowsExceptions) {
    event.AddListener([] { throw std::runtime_error("broken"); });
    Subscribe('a');
    // The exception leaves Invoke before a is reached, whereas InvokeGuarded logs it and goes on.
    EXPECT_THROW(event.Invoke(0), std::runtime_error);
    EXPECT_EQ(heard, "");

    event.InvokeGuarded(0);
    EXPECT_EQ(heard, "a");
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre("broken"));
}
