// The quads of a laid-out text. All its shadows are drawn first, then all its outlines, then its letters, so that no
// outline covers a neighbour. Colours are given when drawing: fading a text rebuilds nothing.
#pragma once

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/paint.h"
#include "engine/text/text_style.h"

class DrawList;
struct PlacedGlyph;
struct TextLayout;
struct Typesetter;

class TextMesh {
public:
    TextMesh() = default;
    TextMesh(const TextLayout& layout, const TextStyle& style, Typesetter& typesetter);

    // The paint's colour is that of the letters outside <color> tags; everything else takes only its alpha.
    void Draw(DrawList& list, const Matrix4& localToWorld, const Paint& paint) const;

private:
    // In drawing order.
    enum class Layer { Shadow, Outline, Letters, ColoredLetters, Sprites };

    struct Part {
        Layer layer;
        const Texture* texture;
        Mesh mesh;
    };

    void AddGlyph(const PlacedGlyph& placed, const TextStyle& style, Typesetter& typesetter);
    void AddSprite(const PlacedGlyph& placed, const Typesetter& typesetter);
    Mesh& MeshFor(Layer layer, const Texture* texture);

    std::vector<Part> parts;
};
