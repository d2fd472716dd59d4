// A node's layer decides who draws it; a renderer's sorting layer decides what it is drawn over.
#pragma once

#include <cstdint>

namespace Layers {

inline constexpr int world = 0;
inline constexpr int portrait = 1; // figures that a private camera draws into a texture
inline constexpr int background = 2;
inline constexpr int ui = 5; // screen canvases, and the figures and particles among them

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
inline constexpr int developer = 5;
inline constexpr int system = 6; // in front of the suspended game

} // namespace SortingLayers
