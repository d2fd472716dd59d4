#include "app/main_loop.h"

#include <chrono>
#include <thread>

#include "engine/core/application.h"
#include "platform/desktop/desktop_window.h"

using std::chrono::steady_clock;

namespace {

// Often enough to notice a return or a quit without a visible delay.
constexpr int backgroundFrameRate = 10;

int FrameRate(const Application& app, const DeviceScreen& screen) {
    if (app.IsInBackground()) return backgroundFrameRate;
    return screen.TargetFrameRate() > 0 ? screen.TargetFrameRate() : screen.RefreshRate();
}

} // namespace

void RunMainLoop(Application& app, DesktopWindow& window) {
    auto lastFrame = steady_clock::now();
    auto nextFrame = lastFrame;
    while (true) {
        const auto now = steady_clock::now();
        app.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        if (app.HasQuit()) return;
        if (!app.IsInBackground()) window.Present();

        // Counting from the last deadline keeps oversleeping from adding up; a late frame is not made up for.
        const auto period = steady_clock::duration(std::chrono::seconds(1)) / FrameRate(app, window);
        nextFrame = std::max(nextFrame + period, steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}
