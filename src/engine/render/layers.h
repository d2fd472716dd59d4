// A node's layer decides who draws it; a renderer's sorting layer decides what it is drawn over.
#pragma once

#include <cstdint>

namespace Layers {

inline constexpr int world = 0;
inline constexpr int portrait = 1; // figures that a private camera draws into a texture
inline constexpr int background = 2;
// Needs no camera. It is drawn last, over what the cameras drew, and its world units are the screen's pixels.
inline constexpr int screen = 5;

constexpr std::uint32_t Mask(int layer) {
    return 1u << layer;
}

} // namespace Layers

// Back to front.
namespace SortingLayers {

inline constexpr int background = -2;
inline constexpr int squares = -1;
inline constexpr int standard = 0;
inline constexpr int gameplay = 1;
inline constexpr int bench = 2;
inline constexpr int inGameUI = 3;
inline constexpr int ui = 4;

} // namespace SortingLayers
