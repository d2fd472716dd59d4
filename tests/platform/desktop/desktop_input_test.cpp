/*
 * Pushes made-up SDL events into the queue and checks what DesktopInput turns them into. Lifecycle
 * events and pointer or key events are taken by separate calls, and taking the first kind must not
 * lose the second.
 */
#include "platform/desktop/desktop_input.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/desktop/desktop_window.h"

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::VariantWith;
using Action = RawPointerEvent::Action;

namespace {

auto IsPointer(Action action, auto x, auto y) {
    return VariantWith<RawPointerEvent>(FieldsAre(action, x, y));
}

class DesktopInputTest : public testing::Test {
protected:
    // SDL has one event queue for the whole process. The members are built before this body runs,
    // so it also clears what opening the window has queued.
    DesktopInputTest() { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

    static void Send(SDL_Event event) { SDL_PushEvent(&event); }

    static void SendButton(Uint32 type, Uint8 button, int x, int y) {
        Send({.button = {.type = type, .button = button, .x = x, .y = y}});
    }

    static void SendWindowEvent(Uint8 kind) { Send({.window = {.type = SDL_WINDOWEVENT, .event = kind}}); }

    DesktopWindow window{{.size = PixelSize{200, 400}, .offscreen = true}};
    DesktopInput input{window};
};

} // namespace

// SDL counts y from the top and the game from the bottom, at pixel centres: in a window 400 high,
// y 0 becomes 399.5 and y 399 becomes 0.5. The right button gives no event.
TEST_F(DesktopInputTest, TheLeftButtonIsThePointerWithYUp) {
    SendButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
    SendButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0);
    SendButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 399);
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_F12}}});

    input.TakeLifecycleEvents();
    EXPECT_THAT(input.TakeEvents(),
                ElementsAre(IsPointer(Action::Down, 10.5f, 399.5f), IsPointer(Action::Up, 10.5f, 0.5f),
                            VariantWith<RawKeyEvent>(FieldsAre(Key::F12, true, false))));
}

TEST_F(DesktopInputTest, MinimisingPausesOnceAndCancelsThePress) {
    SendButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    // Without a pause before it, a restored window must not report a resume.
    SendWindowEvent(SDL_WINDOWEVENT_RESTORED); // from being maximised
    EXPECT_THAT(input.TakeLifecycleEvents(), ElementsAre());
    input.TakeEvents();

    SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The press was already cancelled by the pause, so this late release must not follow as an Up.
    SendButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10);
    EXPECT_THAT(input.TakeLifecycleEvents(), ElementsAre(LifecycleEvent::Paused));

    SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_THAT(input.TakeLifecycleEvents(), ElementsAre(LifecycleEvent::Resumed));
    EXPECT_THAT(input.TakeEvents(), ElementsAre(IsPointer(Action::Cancel, _, _)));
}
