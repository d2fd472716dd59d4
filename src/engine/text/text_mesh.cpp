/*
 * Builds the quads of a laid-out text and draws them. Each glyph adds quads to a part chosen by
 * layer and texture, so a text needs one draw per such pair. The constructor sorts the parts by
 * layer, and Draw goes through them in that order with a paint adapted to each.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_geometry.h"
#include "engine/text/glyph_field.h"
#include "engine/text/shaped_text.h"
#include "engine/text/typesetter.h"

namespace {

// What a quad keeps beyond the edge that it draws, for the smoothing of the smallest text. In ems.
constexpr float smoothingRoom = 0.045f;
constexpr float widestOutline = GlyphField::spread - smoothingRoom;

// Leaves out the part of the field that an outline of this width does not reach: those pixels are the cost of text.
void AddGlyphQuad(Mesh& mesh, const GlyphPicture& picture, Vector2 origin, float size, float outline, Color color) {
    const float trim = std::max(widestOutline - outline, 0.0f);
    // The texture area shrinks in proportion, so the glyph keeps its scale: if 0.8 ems span 0.1 of
    // the texture, a trim of 0.04 takes off 0.005.
    const Vector2 uvTrim = picture.uv.Size() / picture.bounds.Size() * trim;
    const Rect area{origin + (picture.bounds.min + trim) * size, origin + (picture.bounds.max - trim) * size};
    std::array<Vertex, 4> quad = Mesh::Quad(area, {picture.uv.min + uvTrim, picture.uv.max - uvTrim}, color);
    // An outline wider than the field can show is drawn at the widest it can.
    for (Vertex& corner : quad) corner.edge = GlyphField::ValueAt(std::min(outline, widestOutline));
    mesh.AddQuad(quad);
}

} // namespace

TextMesh::TextMesh(const TextLayout& layout, const TextStyle& style, Typesetter& typesetter) {
    for (const PlacedGlyph& placed : layout.glyphs) {
        if (placed.glyph.font) AddGlyph(placed, style, typesetter);
        if (placed.glyph.format.sprite) AddSprite(placed, typesetter);
    }
    // Parts arise in glyph order. Unsorted, the shadow of a later glyph from a second texture
    // could cover letters already drawn.
    std::ranges::stable_sort(parts, {}, &Part::layer);
}

void TextMesh::AddGlyph(const PlacedGlyph& placed, const TextStyle& style, Typesetter& typesetter) {
    const GlyphPicture& picture = typesetter.atlas.Picture(*placed.glyph.font, placed.glyph.index);
    if (!picture.texture) return;

    const auto add = [&](Layer layer, float drop, float outline, Color color) {
        const Vector2 origin = placed.origin - Vector2(0, drop * placed.size);
        AddGlyphQuad(MeshFor(layer, picture.texture), picture, origin, placed.size, outline, color);
    };
    // Uses the outline's width, so that the shadow has the shape of the outlined letter. A drop of
    // 0.05 at size 40 lowers it by 2.
    if (style.shadowDrop != 0) add(Layer::Shadow, style.shadowDrop, style.outlineWidth, style.shadowColor);
    if (style.outlineWidth > 0) add(Layer::Outline, 0, style.outlineWidth, style.outlineColor);
    const std::optional<Color>& color = placed.glyph.format.color;
    // Plain letters are white so that Draw can tint them; tagged ones get a layer of their own to
    // escape that tint.
    add(color ? Layer::ColoredLetters : Layer::Letters, 0, 0, color.value_or(Color::White()));
}

void TextMesh::AddSprite(const PlacedGlyph& placed, const Typesetter& typesetter) {
    const auto number = static_cast<size_t>(*placed.glyph.format.sprite);
    // An unknown number draws nothing, though its room in the line remains. The parser has refused
    // negative numbers, so the cast does not wrap.
    if (number >= typesetter.inlineSprites.size() || !typesetter.inlineSprites[number]) return;

    const Sprite& sprite = typesetter.inlineSprites[number];
    // The same factor as the advance in ShapedText, so the square is as wide as its cell.
    const Vector2 half(placed.size * ShapedText::spriteSize / 2);
    const Rect square{placed.cell.Center() - half, placed.cell.Center() + half};
    SpriteGeometry::AddSimple(MeshFor(Layer::Sprites, sprite.GetTexture()), sprite,
                              SpriteGeometry::FitInside(sprite, square));
}

Mesh& TextMesh::MeshFor(Layer layer, const Texture* texture) {
    for (Part& part : parts) {
        if (part.layer == layer && part.texture == texture) return part.mesh;
    }
    // The reference holds until the next part is added, so use it at once.
    return parts.emplace_back(Part{layer, texture, {}}).mesh;
}

void TextMesh::Draw(DrawList& list, const Matrix4& localToWorld, const Paint& paint) const {
    for (const auto& [layer, texture, mesh] : parts) {
        Paint partPaint = paint;
        partPaint.texture = texture;
        // The other layers carry their own colours and follow just the alpha.
        if (layer != Layer::Letters) partPaint.color = Color::White().WithAlpha(paint.color.a);
        partPaint.distanceField = layer != Layer::Sprites;
        list.Draw(mesh, localToWorld, partPaint);
    }
}
