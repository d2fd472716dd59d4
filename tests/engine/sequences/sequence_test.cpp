/*
 * Runs coroutine sequences on a host component and reads what they did from a string of letters.
 * The helper sequences note a letter before or after each wait, so a missing letter shows where a
 * sequence was cut off. A handle tells whether a sequence still runs, and frameLocal tells whether
 * its coroutine frame has been freed. The tests cover timing, nesting, stopping and exceptions.
 */
#include "engine/sequences/sequence.h"

#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

template <class Condition>
concept Awaitable = requires(Condition&& condition) {
    Until(std::forward<Condition>(condition));
};

// A std::function has to be named and passed as an lvalue, while a function pointer may be a
// temporary. The captureless lambdas below are passed directly.
static_assert(Awaitable<bool (*)()> && Awaitable<std::function<bool()>&>);
static_assert(!Awaitable<std::function<bool()>>, "the compiler would destroy this temporary twice");

class SequenceTest : public EngineTest {
protected:
    // Notes 'a', waits, notes 'b'.
    Sequence Around(Wait wait) {
        trace += 'a';
        co_await wait;
        trace += 'b';
    }

    // Waits a frame, does `act`, notes 'x', and notes 'y' if it survives another wait.
    Sequence Acting(std::function<void()> act) {
        // The coroutine frame holds the sole owning pointer, so the weak `frameLocal` expires
        // exactly when the frame is destroyed.
        const auto local = std::make_shared<char>('x');
        frameLocal = local;
        co_await NextFrame();
        act();
        // Reads from the frame after `act`, which may have stopped this very sequence: the frame
        // must outlive the call, up to the next wait.
        trace += *local;
        // The condition already holds, so a sequence that has not been stopped goes on to 'y'
        // without losing a frame.
        co_await Until([] { return true; });
        trace += 'y';
    }

    Sequence Nesting(Sequence inner) {
        co_await inner;
        trace += '!';
    }

    Sequence Awaiting(SequenceHandle other) {
        co_await other;
        trace += '!';
    }

    int FramesUntilDone(const SequenceHandle& handle) {
        int frames = 0;
        // The limit turns a sequence that never ends into a wrong count instead of a hanging test.
        for (; handle.IsRunning() && frames < 1000; ++frames) Step();
        return frames;
    }

    // The host sits under a parent so that a test can also deactivate it from above.
    static Component& NewHost() { return Node::Create("parent").AddChild("host").Add<Component>(); }

    Ref<Component> host = NewHost();
    std::weak_ptr<char> frameLocal;
    std::string trace;
};

} // namespace

TEST_F(SequenceTest, RunsAtOnceAndWaitsAsLongAsItIsTold) {
    Time::SetScale(2);
    // The first two cases read the running frame count, so they must stay first: three frames
    // bring it to 3, two more to 5. Half a second takes 30 frames unscaled, but 15 at time scale
    // 2. A wait of 0 seconds still takes a frame.
    const std::pair<Wait, int> cases[] = {
        {Until([] { return Time::FrameCount() == 3; }), 3},
        {While([] { return Time::FrameCount() < 5; }), 2},
        {NextFrame(), 1},
        {EndOfFrame(), 1},
        {Seconds(0), 1},
        {Seconds(0.5f), 15},
        {UnscaledSeconds(0.5f), 30},
    };
    for (const auto& [wait, frames] : cases) {
        const SequenceHandle handle = host->StartSequence(Around(wait));
        EXPECT_EQ(trace, "a");
        EXPECT_EQ(FramesUntilDone(handle), frames);
        EXPECT_EQ(std::exchange(trace, {}), "ab");
    }
}

TEST_F(SequenceTest, StartedInAnUpdateItSeesTheEndOfThatFrameButNotASecondStep) {
    struct Starter : Component {
        void OnStart() override { start(); }
        std::function<void()> start;
    };
    host->GetNode().Add<Starter>().start = [this] {
        host->StartSequence(Around(NextFrame()));
        host->StartSequence(Around(EndOfFrame()));
    };
    Step();
    // Both sequences run to their wait inside the start call. EndOfFrame is over within the same
    // frame, whereas NextFrame is not satisfied by the rest of it.
    EXPECT_EQ(trace, "aab");
    Step();
    EXPECT_EQ(trace, "aabb");
}

TEST_F(SequenceTest, OneThatEndsInsideItsStartCallOrNeverStartsIsIdle) {
    // Start runs the sequence up to its first real wait. A condition that already holds is none,
    // so the outer sequence ends before the handle is returned.
    EXPECT_FALSE(host->StartSequence(Nesting(Around(Until([] { return true; })))).IsRunning());
    EXPECT_EQ(trace, "ab!");

    host->GetNode().SetActive(false);
    // On an inactive host not even the part before the first wait runs, so no further 'a' is
    // noted.
    EXPECT_FALSE(host->StartSequence(Around(NextFrame())).IsRunning());
    EXPECT_EQ(trace, "ab!");
}

TEST_F(SequenceTest, EndsWhenCutOffFromOutsideOrFromWithin) {
    SequenceHandle handle;
    const std::function<void()> cuts[] = {
        [&] { handle.Stop(); },
        [&] { host->StopAllSequences(); },
        [&] { host->GetNode().StopAllSequences(); },
        [&] { host->SetEnabled(false), host->SetEnabled(true); },
        [&] { host->GetNode().Parent()->SetActive(false); },
        [&] { host->GetNode().DestroyImmediate(); },
    };
    for (const std::function<void()>& cut : cuts) {
        for (const bool fromWithin : {false, true}) {
            // Each cut may disable or destroy its host, so every run gets a new one.
            host = NewHost();
            handle = host->StartSequence(Nesting(Acting(cut)));
            fromWithin ? Step() : cut();

            EXPECT_FALSE(handle.IsRunning());
            EXPECT_TRUE(frameLocal.expired());
            Step(2);
            // Cut from outside, the sequence is still in its first wait and notes nothing. Cut
            // from within, it reaches 'x' but not the next wait's 'y', nor the outer '!'. The
            // extra frames show that nothing resumes, even after the host is enabled again.
            EXPECT_EQ(std::exchange(trace, {}), fromWithin ? "x" : "");
        }
    }
}

TEST_F(SequenceTest, OneThatAsksToDestroyItsHostRunsToTheEndOfTheFrame) {
    const SequenceHandle sibling = host->StartSequence(Around(Seconds(1)));
    host->StartSequence(Acting([this] { host->GetNode().Destroy(); }));
    Step();
    // Destroy takes effect at the end of the frame, so 'x' and 'y' are both noted. The sibling
    // ends with the host, without its 'b'.
    EXPECT_EQ(trace, "axy");
    EXPECT_FALSE(sibling.IsRunning());
}

TEST_F(SequenceTest, WaitsForAnotherHostsSequenceHoweverThatEnds) {
    Component& other = NewHost();
    const SequenceHandle waiting = host->StartSequence(Awaiting(other.StartSequence(Around(Seconds(9)))));
    Step(5);
    EXPECT_TRUE(waiting.IsRunning());
    // Disabling the other host stops its sequence before 'b', yet that ending releases the waiter
    // too.
    other.SetEnabled(false);
    Step();
    EXPECT_EQ(trace, "a!");
}

TEST_F(SequenceTest, AnExceptionEndsItsSequenceAndNoOther) {
    const SequenceHandle nested = host->StartSequence(Nesting(Acting([] { throw std::runtime_error("in a step"); })));
    // The condition is false at frame 0, so the sequence gets past its start and the exception
    // comes from a later check of the wait.
    const auto faultyCondition = [] { return Time::FrameCount() > 0 ? throw std::runtime_error("in a wait") : false; };
    const SequenceHandle waiting = host->StartSequence(Around(Until(faultyCondition)));
    host->StartSequence(Around(NextFrame()));
    Step(2);

    EXPECT_THAT(TakeLoggedErrors(), ElementsAre("in a step", "in a wait"));
    EXPECT_FALSE(nested.IsRunning() || waiting.IsRunning());
    // The nested exception ends the outer sequence as well, hence no '!', and is logged once. The
    // lone 'b' is from the unaffected NextFrame sequence.
    EXPECT_EQ(trace, "aab");
}
