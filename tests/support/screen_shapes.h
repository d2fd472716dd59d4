// The shapes of screen that the layout checks set a page out on: the tallest phones', the usual ones and a tablet's.
#pragma once

#include "platform/device_screen.h"

inline constexpr PixelSize everyShapeOfScreen[] = {{540, 1260}, {540, 1170}, {720, 1280}, {768, 1024}};
