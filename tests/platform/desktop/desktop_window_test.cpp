#include "platform/desktop/desktop_window.h"

#include <gmock/gmock.h>

namespace {

struct MessagePlace {
    const char* what;
    PixelRect window;
    PixelRect screen;
    PixelRect expected; // the message window of 534 by 187 pixels
};

} // namespace

// SDL centres a message window across the window it stands over, a third of the way down: over the stand-in at the
// screen's corner, it stands over the game's window, which is moved onto the screen where it lies partly off it.
TEST(MessageWindowPlace, StandsOverTheGameWindowAndOnTheScreen) {
    const PixelRect screen{0, 0, 1200, 1280};
    const PixelRect right{1920, 0, 1200, 1280}; // a second display beside the first
    const MessagePlace places[] = {
        {"a phone's shape", {330, 55, 540, 1170}, screen, {333, 382, 534, 187}},
        {"a tablet's shape", {216, 128, 768, 1024}, screen, {333, 407, 534, 187}},
        {"at the screen's corner", {0, 0, 540, 1170}, screen, {3, 327, 534, 187}},
        {"near the right edge", {900, 55, 540, 1170}, screen, {663, 382, 534, 187}},
        {"off the screen", {1300, 55, 540, 1170}, screen, {663, 382, 534, 187}},
        {"above and left of the screen", {-200, -50, 540, 1170}, screen, {3, 327, 534, 187}},
        {"taller than the screen", {330, -100, 540, 1500}, screen, {333, 364, 534, 187}},
        {"on the second display", {2250, 55, 540, 1170}, right, {2253, 382, 534, 187}},
    };
    for (const MessagePlace& place : places) {
        SCOPED_TRACE(place.what);
        const PixelSize standIn = MessageStandInSize(place.window, place.screen);
        const PixelRect message{(standIn.width - 534) / 2, (standIn.height - 187) / 3, 534, 187};
        EXPECT_EQ(message, place.expected);
    }
}
