// The game's window, with an OpenGL ES 3.0 context that is current for as long as it lives.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device_screen.h"

struct SDL_Window;

// Reads "540x1170". Throws std::invalid_argument for any other form, or a side too small to play on or too large to
// draw.
PixelSize ParseWindowSize(std::string_view text);

// A small window on the desktop with the message and an OK button, which waits until it is closed. Without a display
// it shows nothing and returns at once. It tells of a failure: SIGINT, SIGTERM or SIGHUP while it stands end the
// program at once, with EXIT_FAILURE.
void ShowMessageWindow(const std::string& title, const std::string& message);

// The size of a window at the screen's corner across which a message window, centred and a third of the way down,
// stands so over `window`, moved onto `screen` as far as it fits there: all in the screen's coordinates.
PixelSize MessageStandInSize(PixelRect window, PixelRect screen);

class DesktopWindow : public DeviceScreen {
public:
    struct Options {
        std::string title;
        std::optional<PixelSize> size; // by default a portrait window that fits the display
        bool offscreen = false;        // needs no display, and shows nothing
    };

    // Throws std::runtime_error when there is no display or no OpenGL ES 3.0.
    explicit DesktopWindow(const Options& options);
    ~DesktopWindow() override;

    PixelSize Size() const override;
    PixelRect SafeArea() const override;
    float DotsPerInch() const override;
    int RefreshRate() const override;
    void SetKeepAwake(bool keepAwake) override;
    // As `ShowMessageWindow`, over the game's window.
    void ShowMessage(const std::string& message) override;
    bool IsPointerVisible() const override;
    void SetPointerVisible(bool visible) override;

    // The size in the desktop's own units, which are larger than pixels on a dense display.
    PixelSize SizeInPoints() const;

    // From a picture file. One that cannot be read leaves the desktop's own icon.
    void SetIcon(const std::filesystem::path& picture);

    // Shows what has been drawn.
    void Present();

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        ~Video();
    };

    std::string title;
    bool offscreen;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};
