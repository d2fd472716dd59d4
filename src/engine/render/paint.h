// How a mesh is coloured when it is drawn.
#pragma once

#include "engine/math/color.h"

class Texture;

// Opaque is for pictures without transparency: it replaces what lies behind, which software drawing does much faster
// than blending. A fade or an alpha below one blends as Normal.
enum class BlendMode { Normal, Additive, Opaque };

// Changes to the texture's colours, made before the colour multiply.
struct ColorEffects {
    // At 1 the picture is grey, times the tint and the brightness.
    float desaturation = 0;
    Color desaturatedTint = Color::White();
    float desaturatedBrightness = 1;
    // The picture fades to this colour by the colour's alpha, and keeps its shape.
    Color flash = Color::Clear();

    bool IsActive() const { return desaturation > 0 || flash.a > 0; }
    bool operator==(const ColorEffects&) const = default;
};

struct Paint {
    const Texture* texture = nullptr; // null is plain white; must live until the frame is drawn
    Color color = Color::White();     // multiplies the vertices' colours
    BlendMode blend = BlendMode::Normal;
    ColorEffects effects;
    // Reads the texture's alpha as a signed distance that grows inwards, and fills what lies inside each vertex's
    // `edge`, smoothed over one screen pixel.
    bool distanceField = false;
};
