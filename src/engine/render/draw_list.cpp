/*
 * Turns meshes, quads and sprites into projected triangles for the batcher. Every drawing call
 * ends in Add, which fills two scratch arrays with the vertices, tests their bounds against the
 * clip, and lets MeasureUse read the same arrays. Clips and masks form a stack of regions, whose
 * top applies to what is drawn next. Begin must come before any drawing, because it puts the whole
 * target at the bottom of that stack.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/render/bitmap.h"
#include "engine/render/sprite_geometry.h"
#include "engine/render/texture.h"

namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
// Inside out, so that the first Include sets both corners.
constexpr Rect nowhere{Vector2(infinity), Vector2(-infinity)};

void Include(Rect& bounds, Vector2 point) {
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
}

float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

// With premultiplied colours, light that covers nothing is added: both blend modes share a draw call.
std::array<std::uint8_t, 4> Premultiplied(const Color& color, BlendMode blend) {
    // Channels are cut to 1 only after the multiplication, so a red of 2 at alpha 0.5 still gives
    // 255. Full red at alpha 0.5 gives 128, 0, 0, 128, with a last value of 0 when additive.
    const float alpha = Math::Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(blend == BlendMode::Additive ? 0 : alpha)};
}

// The plane z = 0 maps to the screen by the matrix without its z row and column.
glm::mat3 PlaneToClip(const Matrix4& localToClip) {
    const auto column = [&](int i) { return Vector3(localToClip[i].x, localToClip[i].y, localToClip[i].w); };
    return {column(0), column(1), column(3)};
}

} // namespace

void DrawList::Begin(const Matrix4& newWorldToClip, Vector2Int newTargetSize) {
    worldToClip = newWorldToClip;
    targetSize = newTargetSize;
    regions.assign(1, {.clip = {{}, targetSize}});
    batcher.Begin(newTargetSize);
    pixelsFilled = 0;
}

void DrawList::Draw(const Mesh& mesh, const Matrix4& localToWorld, const Paint& paint) {
    Add(mesh.vertices, mesh.indices, localToWorld, paint);
}

void DrawList::DrawQuad(const Rect& area, const Rect& uv, const Matrix4& localToWorld, const Paint& paint) {
    static constexpr std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
    Add(Mesh::Quad(area, uv), indices, localToWorld, paint);
}

void DrawList::DrawSprite(const Sprite& sprite, const Matrix4& localToWorld, Paint paint) {
    paint.texture = sprite.GetTexture();
    if (paint.texture) DrawQuad(sprite.WorldBounds(), sprite.Uv(), localToWorld, paint);
}

// With the identity matrix, -1 to 1 spans the target. The current clip and opacity still apply.
void DrawList::Cover(const Texture& texture) {
    const Matrix4 view = std::exchange(worldToClip, Matrix4(1));
    DrawQuad({Vector2(-1), Vector2(1)}, texture.Uv(), Matrix4(1), {.texture = &texture});
    worldToClip = view;
}

void DrawList::PushClip(const Rect& area, const Matrix4& localToWorld) {
    const Rect bounds = PixelBounds(area, localToWorld);
    DrawRegion region = regions.back();
    // Rounding gives rectangles that share an edge the same pixel line, without gap or overlap.
    // The copied region keeps the outer mask in force.
    region.clip = region.clip.Intersection({glm::round(bounds.min), glm::round(bounds.max)});
    regions.push_back(region);
}

// Pushes exactly one region on every path, also when it returns early, so that one Pop undoes it.
// An inverted mask keeps what lies outside its area, so its box must not clip.
void DrawList::PushMask(const ShapeMask& mask, const Matrix4& localToWorld) {
    if (mask.inverted) {
        regions.push_back(regions.back());
    } else {
        PushClip(mask.area, localToWorld);
    }
    const glm::mat3 planeToClip = PlaneToClip(worldToClip * localToWorld);
    // A plane seen edge-on has no inverse to lead from the screen back to it. The new region then
    // keeps the outer mask, if there is one.
    if (mask.area.IsEmpty() || glm::determinant(planeToClip) == 0) return;

    const SpriteGeometry::Slices slices(mask.sprite, mask.area, mask.sliceScale);
    BatchMask projectedMask{mask.sprite.GetTexture(), glm::inverse(planeToClip), slices.positions, {}, mask.inverted};
    for (std::size_t i = 0; i < slices.fractions.size(); ++i) {
        // Fractions run within the sprite's part of the texture: if that is 0.5 to 0.75, a
        // fraction of 0.25 gives 0.5625.
        projectedMask.uvs[i] = mask.sprite.Uv().min + mask.sprite.Uv().Size() * slices.fractions[i];
    }
    regions.back().mask = batcher.AddMask(projectedMask);
}

void DrawList::Pop() {
    // The bottom region stays, since Add reads the top one without checking.
    if (regions.size() > 1) regions.pop_back();
}

void DrawList::Add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   const Matrix4& localToWorld, const Paint& paint) {
    const Color color = paint.color.WithAlpha(paint.color.a * opacity);
    if (color.a <= 0 || indices.empty()) return;

    const Matrix4 localToClip = worldToClip * localToWorld;
    Rect bounds = nowhere;
    projected.clear();
    pixelPositions.clear();
    bool opaque = paint.blend == BlendMode::Opaque;
    for (const Vertex& vertex : vertices) {
        const Vector4 position = localToClip * Vector4(vertex.position, 1);
        Include(bounds, pixelPositions.emplace_back(ToPixels(position)));
        const BatchVertex& corner = projected.emplace_back(BatchVertex{{position.x, position.y, position.w},
                                                                       vertex.uv,
                                                                       Premultiplied(vertex.color * color, paint.blend),
                                                                       ToByte(vertex.edge),
                                                                       ToByte(vertex.softness)});
        // An Opaque paint faded by opacity falls back to blending: at 0.5 a full alpha becomes
        // 128, not 255.
        opaque = opaque && corner.color[3] == 255;
    }

    // Inactive effects become the default ones, so settings that change nothing do not split a
    // batch.
    const BatchState state{regions.back(), paint.effects.IsActive() ? paint.effects : ColorEffects{},
                           paint.distanceField, opaque};
    // Regions start as the whole target and only shrink, so this also keeps the bounds within it,
    // as Batcher::Add requires. The vertices themselves are not cut.
    bounds = bounds.Intersection(state.region.clip);
    if (bounds.IsEmpty()) return;
    const float clipArea = state.region.clip.Width() * state.region.clip.Height();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // Without the cap, a triangle with a corner behind the camera, thrown far off, would swamp
        // the sum.
        pixelsFilled += std::min(
            TriangleArea(pixelPositions[indices[i]], pixelPositions[indices[i + 1]], pixelPositions[indices[i + 2]]),
            clipArea);
    }
    batcher.Add(state, MeasureUse(paint.texture, indices), bounds, projected, indices);
}

// Needs the arrays that Add has just filled. The ratio is one of areas: a 64 by 64 texture on 32
// by 32 pixels gives 4. Triangles without area on the screen are skipped; if all are, infinity and
// 0 remain, which widen no range they are merged into.
TextureUse DrawList::MeasureUse(const Texture* texture, std::span<const std::uint32_t> indices) const {
    if (!texture) return {};
    const Vector2 size = texture->Size();
    TextureUse use{texture, infinity, 0};
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        const float pixels = TriangleArea(pixelPositions[a], pixelPositions[b], pixelPositions[c]);
        const float texels = TriangleArea(projected[a].uv, projected[b].uv, projected[c].uv) * size.x * size.y;
        if (pixels > 0) use.Include(texels / pixels, texels / pixels);
    }
    return use;
}

Rect DrawList::PixelBounds(const Rect& area, const Matrix4& localToWorld) const {
    const Matrix4 localToClip = worldToClip * localToWorld;
    Rect bounds = nowhere;
    for (const Vertex& corner : Mesh::Quad(area, {})) {
        Include(bounds, ToPixels(localToClip * Vector4(corner.position, 1)));
    }
    return bounds;
}

// A point behind the camera lands far off, on the side where its triangle leaves the screen.
Vector2 DrawList::ToPixels(const Vector4& clipPosition) const {
    // On a target 800 wide, x 1 and w 2 give 0.5, and then pixel 600.
    return (Vector2(clipPosition) / std::max(clipPosition.w, 1e-6f) + 1.0f) * 0.5f * targetSize;
}
