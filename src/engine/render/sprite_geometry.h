// The ways of laying a sprite over a rectangle, shared by world sprites and interface images. Each adds white vertices
// to a mesh; colour comes from the Paint. An empty sprite gives the same shapes, to be drawn in a flat colour.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

// Where a fill begins: the side that a bar grows from, or the direction in which a dial's hand starts.
enum class FillOrigin { Left, Right, Bottom, Top };

namespace SpriteGeometry {

void AddSimple(Mesh& mesh, const Sprite& sprite, const Rect& area);

// `scale` is the length of one art unit in the units of `area`. Borders shrink where they would not fit.
void AddSliced(Mesh& mesh, const Sprite& sprite, const Rect& area, float scale = 1, bool fillCenter = true);

// Repeats the sprite from the lower left corner, moved by `offset` tiles.
void AddTiled(Mesh& mesh, const Sprite& sprite, const Rect& area, float scale = 1, Vector2 offset = {});

// The first `amount` (0 to 1) of the picture. With a `scale` above 0 the picture is sliced before it is cut.
void AddLinearFill(Mesh& mesh, const Sprite& sprite, const Rect& area, float amount,
                   FillOrigin origin = FillOrigin::Left, float scale = 0);

// A sector of `amount` (0 to 1) of a full turn about the centre.
void AddRadialFill(Mesh& mesh, const Sprite& sprite, const Rect& area, float amount,
                   FillOrigin origin = FillOrigin::Top, bool clockwise = true);

// The largest rectangle of the sprite's shape inside `area`; `alignment` shares out the room left over.
Rect FitInside(const Sprite& sprite, const Rect& area, Vector2 alignment = Vector2(0.5f));

// Where the four grid lines of a sliced sprite fall on each axis. A `scale` of 0 stretches the sprite evenly.
struct Slices {
    Slices(const Sprite& sprite, const Rect& area, float scale);

    // The point of the sprite, as Sprite::AlphaAt takes it, that is drawn at a point of the area.
    Vector2 ToSprite(Vector2 point) const;

    std::array<Vector2, 4> positions;
    std::array<Vector2, 4> fractions; // of the sprite's size
};

} // namespace SpriteGeometry
