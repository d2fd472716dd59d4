#include "engine/input/input.h"

#include "support/engine_test.h"

namespace {

using Action = RawPointerEvent::Action;
using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    InputTest() { Input::Listen(); }
};

TEST_F(InputTest, AGestureWithinOneFrameKeepsEveryPhaseAndItsPlace) {
    for (const RawPointerEvent event : std::initializer_list<RawPointerEvent>{{Action::Move, 1, 1},
                                                                              {Action::Down, 10, 0},
                                                                              {Action::Move, 20, 0},
                                                                              {Action::Move, 30, 0},
                                                                              {Action::Up, 30, 0},
                                                                              {Action::Down, 50, 0},
                                                                              {Action::Cancel, 0, 0},
                                                                              {Action::Up, 50, 0}}) {
        platform.Input().Push(event);
    }
    std::vector<std::tuple<PointerPhase, float, float, bool>> frames;
    for (int i = 0; i < 6; ++i) {
        Step();
        frames.emplace_back(Input::Phase(), Input::PointerPosition().x, Input::PointerDelta().x, Input::PointerHeld());
    }
    using enum PointerPhase;
    using std::tuple;
    EXPECT_THAT(frames,
                ElementsAre(tuple(Began, 10, 0, true), tuple(Moved, 30, 20, true), tuple(Ended, 30, 0, false),
                            tuple(Began, 50, 0, true), tuple(Cancelled, 50, 0, false), tuple(None, 50, 0, false)));
}

TEST_F(InputTest, PressesLastOneFrameAndRepeatsOnlyType) {
    platform.Input().Push(RawKeyEvent{Key::Left});
    platform.Input().Push(RawTextEvent{"é"});
    platform.Input().Push(RawPointerEvent{Action::Down});
    Step();
    EXPECT_TRUE(Input::KeyPressed(Key::Left) && Input::PointerPressed());
    EXPECT_THAT(Input::Keystrokes(), ElementsAre(Input::Keystroke(Key::Left), Input::Keystroke("é")));

    platform.Input().Push(RawKeyEvent{Key::Left, true, true});
    Step();
    EXPECT_FALSE(Input::KeyPressed(Key::Left));
    EXPECT_TRUE(Input::KeyHeld(Key::Left));
    EXPECT_EQ(Input::Keystrokes().size(), 1u);
    EXPECT_EQ(Input::Phase(), PointerPhase::Stationary);

    platform.Input().Push(RawKeyEvent{Key::Left, false});
    Step();
    EXPECT_TRUE(Input::KeyReleased(Key::Left) && !Input::KeyHeld(Key::Left));
}

} // namespace
