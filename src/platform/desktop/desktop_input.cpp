/*
 * Polls SDL's queue in TakeLifecycleEvents and sorts what it finds into two lists, input and
 * lifecycle, which each Take method hands over and empties. TakeEvents reads nothing from the
 * system itself, so it returns only what the last poll gathered. Window changes also end a press
 * in progress, and the pressed and inBackground flags keep ends and pauses from being reported
 * twice.
 */
#include "platform/desktop/desktop_input.h"

#include <csignal>
#include <utility>

#include <SDL.h>

#include "platform/desktop/desktop_window.h"

using Action = RawPointerEvent::Action;

namespace {

// Set in the signal handler and read in TakeLifecycleEvents. A handler may do very little, so it
// only raises this flag, whose type can be written in one step.
volatile std::sig_atomic_t isHungUp = 0;

extern "C" void NoteHangUp(int) {
    isHungUp = 1;
}

// Counts on Key listing its letters, digits and function keys in unbroken runs, as SDL does:
// SDLK_c is 2 past SDLK_a, which gives the key 2 past Key::A.
Key After(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

Key ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return After(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return After(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return After(Key::F1, code - SDLK_F1);

    // Both Enter keys map to Return, so the game cannot tell them apart.
    constexpr std::pair<SDL_Keycode, Key> namedKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_TAB, Key::Tab},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_SPACE, Key::Space},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
    };
    for (const auto& [namedCode, key] : namedKeys) {
        if (namedCode == code) return key;
    }
    // Translate drops these, so a key without a mapping never becomes a key event.
    return Key::None;
}

} // namespace

DesktopInput::DesktopInput(const DesktopWindow& window) : window(window) {
    // Where SDL makes a quit of SIGINT and SIGTERM, a closed terminal is the same orderly quit, which saves first. One
    // that the program was started to ignore stays ignored.
    if (SDL_GetHintBoolean(SDL_HINT_NO_SIGNAL_HANDLERS, SDL_FALSE)) return;
    struct sigaction hangUp {};
    hangUp.sa_handler = NoteHangUp;
    // System calls that the signal interrupts are resumed where possible, instead of failing with
    // EINTR.
    hangUp.sa_flags = SA_RESTART;
    sigemptyset(&hangUp.sa_mask);
    struct sigaction previous {};
    sigaction(SIGHUP, nullptr, &previous);
    // The handler replaces the default action only, and handlesHangUp tells the destructor whether
    // there is one to undo.
    handlesHangUp = previous.sa_handler == SIG_DFL && sigaction(SIGHUP, &hangUp, nullptr) == 0;
}

DesktopInput::~DesktopInput() {
    if (handlesHangUp) std::signal(SIGHUP, SIG_DFL);
}

std::vector<RawInputEvent> DesktopInput::TakeEvents() {
    return std::exchange(events, {});
}

std::vector<LifecycleEvent> DesktopInput::TakeLifecycleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
    if (isHungUp) {
        // Lowered before the quit is reported, so several signals between two polls make a single
        // request.
        isHungUp = 0;
        lifecycleEvents.push_back(LifecycleEvent::QuitRequested);
    }
    if (inBackground) {
        // No frame runs to take them, and they must not land on the game when it returns.
        std::erase_if(events, [](const RawInputEvent& event) {
            const auto* pointerEvent = std::get_if<RawPointerEvent>(&event);
            // Cancels are kept, so that a press the game saw begin is also seen to end.
            return !pointerEvent || pointerEvent->action != Action::Cancel;
        });
    }
    return std::exchange(lifecycleEvents, {});
}

void DesktopInput::SetTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopInput::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            MovePointer(event.motion.x, event.motion.y);
            ReportPointer(Action::Move);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            MovePointer(event.button.x, event.button.y);
            pressed = true;
            ReportPointer(Action::Down);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            MovePointer(event.button.x, event.button.y);
            // Reports nothing if the press was already cancelled, for instance when the focus was
            // lost with the button held.
            EndPress(Action::Up);
            break;
        case SDL_MOUSEWHEEL:
            events.push_back(RawWheelEvent{event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const Key key = ToKey(event.key.keysym.sym); key != Key::None) {
                events.push_back(RawKeyEvent{key, event.type == SDL_KEYDOWN, event.key.repeat != 0});
            }
            break;
        case SDL_TEXTINPUT:
            events.push_back(RawTextEvent{event.text.text});
            break;
        case SDL_WINDOWEVENT:
            TranslateWindowEvent(event.window.event);
            break;
        case SDL_APP_LOWMEMORY:
            lifecycleEvents.push_back(LifecycleEvent::LowMemory);
            break;
        case SDL_QUIT:
            lifecycleEvents.push_back(LifecycleEvent::QuitRequested);
            break;
    }
}

void DesktopInput::TranslateWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED:
            SetInBackground(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetInBackground(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The button may be let go over another window, which this one might never hear of.
            EndPress(Action::Cancel);
            lifecycleEvents.push_back(LifecycleEvent::FocusLost);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetInBackground(false); // some compositors never say that a window was restored
            lifecycleEvents.push_back(LifecycleEvent::FocusGained);
            break;
    }
}

void DesktopInput::SetInBackground(bool background) {
    // A repeated state is ignored, so a restore followed by a focus gain gives one Resumed.
    if (std::exchange(inBackground, background) == background) return;
    EndPress(Action::Cancel);
    lifecycleEvents.push_back(background ? LifecycleEvent::Paused : LifecycleEvent::Resumed);
}

// Turns SDL's points, counted from the top, into pixels counted from the bottom, taking the middle
// of the point. With 800x600 points on 1600x1200 pixels, (0, 0) becomes (1, 1199).
void DesktopInput::MovePointer(int x, int y) {
    const PixelSize pixels = window.Size();
    const PixelSize points = window.SizeInPoints();
    pointer.x = (x + 0.5f) * pixels.width / points.width;
    pointer.y = (points.height - y - 0.5f) * pixels.height / points.height;
}

// The position is the one last set by MovePointer, so a cancel is reported where the pointer was
// last seen.
void DesktopInput::ReportPointer(Action action) {
    pointer.action = action;
    events.push_back(pointer);
}

// Clears the flag as it tests it, so each press gets one Up or one Cancel, not both.
void DesktopInput::EndPress(Action how) {
    if (std::exchange(pressed, false)) ReportPointer(how);
}
