// The surface that the game is shown on. Lengths are real pixels, from the bottom left corner with y up.
#pragma once

#include <string>

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

class DeviceScreen {
public:
    virtual ~DeviceScreen() = default;

    // Never empty. It can change between frames.
    virtual PixelSize Size() const = 0;
    // The part that no notch or system bar covers.
    virtual PixelRect SafeArea() const = 0;
    virtual float DotsPerInch() const = 0;
    virtual int RefreshRate() const = 0;

    virtual void SetKeepAwake(bool keepAwake) = 0;

    // Tells the player what cannot wait, in a window of the system's over the game with an OK button, and returns
    // once it is closed.
    virtual void ShowMessage(const std::string& message) = 0;

    // The system's mouse pointer, while it is over the game.
    virtual bool IsPointerVisible() const = 0;
    virtual void SetPointerVisible(bool visible) = 0;

    // Frames a second that the main loop keeps to; zero or less means the refresh rate.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

private:
    int targetFrameRate = 0;
};
