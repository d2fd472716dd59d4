// Colours from hexadecimal numbers.
#pragma once

#include <cstdint>

#include "engine/math/color.h"

namespace ColorHex {

constexpr Color FromHexRGB(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

constexpr Color FromHexRGBA(std::uint32_t rgba) {
    // The low byte is the alpha and the shift leaves the other three: 0xff000080 gives 0xff0000
    // with 128/255, about 0.5.
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

} // namespace ColorHex
