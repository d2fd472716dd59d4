/*
 * Feeds raw pointer, key and text events to the scripted platform and checks what the game reads
 * from Input after a Step. Pointer events pushed together may be spread over several frames, so
 * that no phase is lost. Other tests limit the window's shape and check that pointer positions and
 * the safe area are given relative to the viewport, not to the window.
 */
#include "engine/input/input.h"

#include "engine/render/graphics.h"
#include "engine/ui/safe_area.h"
#include "support/engine_test.h"

namespace {

using Action = RawPointerEvent::Action;
using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    InputTest() { Input::Listen(); }
};

TEST_F(InputTest, AGestureWithinOneFrameKeepsEveryPhaseAndItsPlace) {
    // The hover before the press takes no frame of its own, and the moves to 20 and 30 merge into
    // one with a delta of 20. Press, release and cancel each take a frame. The cancel's own 0, 0
    // is ignored in favour of the last place, 50, and the release after it yields no phase, so the
    // sixth frame shows None.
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

TEST(ViewportTest, AWindowOutsideTheShapesGetsTheNearestCentred) {
    constexpr float narrowest = 9.0f / 21;
    constexpr float widest = 3.0f / 4;
    // Shapes are width over height. 1200 by 800 is too wide, so the width becomes 800 * 3 / 4 =
    // 600, with 300 left at either side; 400 by 1200 is too narrow, so the height becomes 400 * 21
    // / 9, cut to 933.
    const std::pair<PixelSize, PixelRect> cases[] = {
        {{540, 1170}, {0, 0, 540, 1170}},    {{768, 1024}, {0, 0, 768, 1024}},  {{1200, 800}, {300, 0, 600, 800}},
        {{1920, 1080}, {555, 0, 810, 1080}}, {{400, 1200}, {0, 133, 400, 933}},
    };
    for (const auto& [window, viewport] : cases) {
        EXPECT_EQ(FitShape(window, narrowest, widest), viewport) << window.width << " by " << window.height;
    }
}

TEST_F(InputTest, ATouchOnALetterboxedWindowLandsInTheViewportAndTheSafeAreaStaysInside) {
    platform.Screen().size = {1200, 800};
    platform.Screen().topInset = 40;
    App().Local<Graphics>().LimitShape(9.0f / 21, 3.0f / 4, Color::Black());
    EXPECT_EQ(Graphics::ScreenSize(), Vector2Int(600, 800));
    // The viewport is 600 wide and starts at x 300, so 310 in the window is 10 inside it.
    platform.Input().Push(RawPointerEvent{Action::Down, 310, 20});
    Step();
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
    EXPECT_EQ(Graphics::ScreenToWindow(Input::PointerPosition()), Vector2(310, 20));
    // The inset takes 40 of 800 pixels from the top: 1 - 0.05 = 0.95.
    EXPECT_EQ(SafeArea::Anchors(), (Rect{{0, 0}, {1, 0.95f}}));

    platform.Screen().size = {400, 1200};
    // Here the viewport begins 133 pixels down, clear of the 40 pixel inset, so all of it is
    // usable.
    EXPECT_EQ(SafeArea::Anchors(), (Rect{{0, 0}, {1, 1}}));
}

TEST_F(InputTest, PressesLastOneFrameAndRepeatsOnlyType) {
    platform.Input().Push(RawKeyEvent{Key::Left});
    platform.Input().Push(RawTextEvent{"é"});
    platform.Input().Push(RawPointerEvent{Action::Down});
    Step();
    EXPECT_TRUE(Input::KeyPressed(Key::Left) && Input::PointerPressed());
    EXPECT_THAT(Input::Keystrokes(), ElementsAre(Input::Keystroke(Key::Left), Input::Keystroke("é")));

    // The flags are down and repeat: a repeat types again but does not count as a new press.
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
