// What one camera sees in one frame. Renderers submit meshes back to front; the list projects them, drops those out of
// sight, and gathers the rest into as few draw calls as leave the picture the same.
#pragma once

#include <span>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/mesh.h"
#include "engine/render/paint.h"
#include "engine/render/sprite.h"

// A sprite whose alpha limits what is drawn.
struct ShapeMask {
    Sprite sprite; // an empty one is a plain rectangle
    Rect area;
    float sliceScale = 0;  // as in SpriteGeometry::AddSliced; 0 stretches the sprite evenly
    bool inverted = false; // cuts the shape out, and keeps everything round it
};

class DrawList {
public:
    // Empties the list for a target of the given size in pixels.
    void Begin(const Matrix4& worldToClip, Vector2Int targetSize);

    void Draw(const Mesh& mesh, const Matrix4& localToWorld, const Paint& paint);
    void DrawQuad(const Rect& area, const Rect& uv, const Matrix4& localToWorld, const Paint& paint);
    // At its size in world units, with its pivot at the origin. The paint's texture is not used.
    void DrawSprite(const Sprite& sprite, const Matrix4& localToWorld, Paint paint = {});

    // Stretches a texture over the whole target.
    void Cover(const Texture& texture);

    // Limits drawing to the upright box on the screen that holds the rectangle. Clips nest.
    void PushClip(const Rect& area, const Matrix4& localToWorld);
    // Inside another shape mask, the outer one only clips to its box.
    void PushMask(const ShapeMask& mask, const Matrix4& localToWorld);
    // Ends the latest clip or mask.
    void Pop();

    const Batcher& Batches() const { return batcher; }
    // Since Begin, by the triangles themselves, each up to the size of its clip: overlaps count as often as they are
    // drawn.
    double PixelsFilled() const { return pixelsFilled; }

    // Multiplies the alpha of whatever is drawn. Whoever changes it puts it back.
    float opacity = 1;

private:
    void Add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Matrix4& localToWorld,
             const Paint& paint);
    TextureUse MeasureUse(const Texture* texture, std::span<const std::uint32_t> indices) const;
    Rect PixelBounds(const Rect& area, const Matrix4& localToWorld) const;
    Vector2 ToPixels(const Vector4& clipPosition) const;

    Matrix4 worldToClip;
    Vector2 targetSize;
    std::vector<DrawRegion> regions;
    std::vector<BatchVertex> projected;
    std::vector<Vector2> pixelPositions; // of the projected vertices
    Batcher batcher;
    double pixelsFilled = 0;
};
