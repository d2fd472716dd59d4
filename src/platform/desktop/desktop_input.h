// Turns the window's events into the game's raw input. SDL reports the first finger as the left mouse button.
#pragma once

#include "platform/input_source.h"

class DesktopWindow;
union SDL_Event;

class DesktopInput : public InputSource {
public:
    // Where the window's SIGINT and SIGTERM are quits, SIGHUP is one too.
    explicit DesktopInput(const DesktopWindow& window);
    DesktopInput(const DesktopInput&) = delete;
    ~DesktopInput() override;

    std::vector<RawInputEvent> TakeEvents() override;
    // Also reads the system's queue for both kinds of event, so the main loop calls it first in each frame.
    std::vector<LifecycleEvent> TakeLifecycleEvents() override;
    void SetTextInput(bool on) override;

private:
    void Translate(const SDL_Event& event);
    void TranslateWindowEvent(int kind);
    void SetInBackground(bool background);
    void MovePointer(int x, int y);
    void ReportPointer(RawPointerEvent::Action action);
    void EndPress(RawPointerEvent::Action how);

    const DesktopWindow& window;
    std::vector<RawInputEvent> events;
    std::vector<LifecycleEvent> lifecycleEvents;
    RawPointerEvent pointer;
    bool pressed = false;
    bool inBackground = false;
    bool handlesHangUp = false;
};
