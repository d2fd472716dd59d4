/*
 * Submits simple sprites directly and builds a mesh for sliced and tiled ones, all with the base
 * paint changed to the sprite's texture and tint.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite_geometry.h"
#include "engine/scene/node.h"

Rect SpriteRenderer::LocalBounds() const {
    return drawMode == DrawMode::Simple ? sprite.WorldBounds() : Rect::FromSize(-sprite.Pivot() * size, size);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    Paint paint = BasePaint();
    paint.texture = sprite.GetTexture();
    paint.color = paint.color * color;
    // Normal counts as no choice, and leaves the material's blend in place.
    if (blend != BlendMode::Normal) paint.blend = blend;
    if (drawMode == DrawMode::Simple) return list.DrawSprite(sprite, GetNode().WorldMatrix(), paint);

    const float scale = 1 / sprite.UnitsPerWorldUnit();
    mesh.Clear();
    if (drawMode == DrawMode::Sliced) {
        SpriteGeometry::AddSliced(mesh, sprite, LocalBounds(), scale);
    } else {
        const Vector2 offset = SharedMaterial() ? SharedMaterial()->TextureOffset() : Vector2();
        // A texture offset moves the place that is read, while AddTiled moves the tiles, hence the
        // minus: 0.25 along x starts the area a quarter into the sprite.
        SpriteGeometry::AddTiled(mesh, sprite, LocalBounds(), scale, -offset);
    }
    list.Draw(mesh, GetNode().WorldMatrix(), paint);
}
