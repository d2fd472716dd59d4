/*
 * Keeps a text's source, style and flow, and derives the rest on demand in stages: shaped glyphs,
 * then a layout for the current rectangle, then a mesh. The stages share one Cache, which the
 * setters drop through Invalidate when a value really changes. A changed rectangle discards just
 * the layout and the mesh. Code that reads the cache calls Shaped or Glyphs first, since these
 * create it.
 */
#include "engine/text/text.h"

#include "engine/core/application.h"
#include "engine/format/utf8.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_mesh.h"
#include "engine/text/typesetter.h"
#include "engine/ui/rect_transform.h"

namespace {

// Called where text is shaped, measured for wrapping, laid out or meshed, so the count shows how
// often the cache did not suffice.
Typesetter& CountWork() {
    auto& typesetter = App().Local<Typesetter>();
    ++typesetter.workCount;
    return typesetter;
}

} // namespace

struct Text::Cache {
    ShapedText shaped;
    Vector2 unwrappedSize;

    std::optional<float> wrappedAt;
    float wrappedHeight = 0;

    std::optional<Rect> laidOutIn;
    TextLayout layout;
    std::optional<TextMesh> mesh;
};

Text::Text(std::string text, const TextStyle& style, const TextFlow& flow)
    : text(std::move(text)), style(style), flow(flow) {
    SetColor(style.color);
    takesPointer = false;
}

// Defined here because the unique_ptr needs the complete Cache to destroy it.
Text::~Text() = default;

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Invalidate();
}

std::string Text::PlainText() const {
    if (!richText) return text;
    std::string plain;
    // Parsed afresh, so a refused tag stays in the result: "a <b>" is returned whole, while
    // "<size=9>Go</size>" gives "Go".
    for (const TextSpan& span : RichText::Parse(text, style.size).spans) {
        if (!span.format.sprite) plain += Utf8::Encode(span.characters);
    }
    return plain;
}

Text& Text::SetStyle(const TextStyle& value) {
    // Set even when the style is equal, as the colour may have been changed on its own since.
    SetColor(value.color);
    if (std::exchange(style, value) != value) Invalidate();
    return *this;
}

Text& Text::SetFlow(const TextFlow& value) {
    if (std::exchange(flow, value) != value) Invalidate();
    return *this;
}

Text& Text::SetFontSize(float value) {
    if (std::exchange(style.size, value) != value) Invalidate();
    return *this;
}

Text& Text::SetAlign(TextAlign align, TextVerticalAlign verticalAlign) {
    return SetFlow({align, verticalAlign, flow.wrap, flow.minScale});
}

Text& Text::SetRichText(bool value) {
    if (std::exchange(richText, value) != value) Invalidate();
    return *this;
}

void Text::Invalidate() {
    cache.reset();
    Layout::MarkDirty(GetNode());
}

const ShapedText& Text::Shaped() {
    if (!cache) {
        RichText parsed = richText ? RichText::Parse(text, style.size) : RichText::Plain(text, style.size);
        cache = std::make_unique<Cache>(Cache{.shaped = {std::move(parsed), style, CountWork().fonts}});
        cache->unwrappedSize = cache->shaped.Measure();
    }
    return cache->shaped;
}

float Text::PreferredWidth() {
    Shaped();
    return cache->unwrappedSize.x;
}

float Text::PreferredHeight() {
    const ShapedText& shaped = Shaped();
    if (!flow.wrap) return cache->unwrappedSize.y;

    // One width is remembered, and an unset one differs from any width. Asking again at the same
    // width costs a comparison.
    if (const float width = GetRect().Width(); cache->wrappedAt != width) {
        CountWork();
        cache->wrappedHeight = shaped.Measure(width).y;
        cache->wrappedAt = width;
    }
    return cache->wrappedHeight;
}

LayoutSize Text::Measure(Axis axis) {
    return {.min = 0, .preferred = axis == AxisX ? PreferredWidth() : PreferredHeight()};
}

const TextLayout& Text::Glyphs() {
    const ShapedText& shaped = Shaped();
    // The rectangle is the one key needed here, because a new text, style or flow has already
    // dropped the cache. The returned reference lasts until the cache is dropped.
    if (const Rect& box = GetRect().LocalRect(); cache->laidOutIn != box) {
        CountWork();
        cache->layout = shaped.LayOut(box, flow);
        cache->laidOutIn = box;
        // The mesh holds positions from the old layout, so Draw has to build it again.
        cache->mesh.reset();
    }
    return cache->layout;
}

std::optional<std::string> Text::LinkAt(Vector2 localPoint) {
    for (const PlacedGlyph& placed : Glyphs().glyphs) {
        const std::optional<int>& link = placed.glyph.format.link;
        // Glyphs() in the loop has made sure that the cache exists.
        if (link && placed.cell.Contains(localPoint)) return cache->shaped.Link(*link);
    }
    return std::nullopt;
}

void Text::Draw(DrawList& list, const Paint& paint) {
    const TextLayout& layout = Glyphs();
    // Colour and alpha arrive with `paint` at drawing time, so a fade does not rebuild the mesh.
    if (!cache->mesh) cache->mesh.emplace(layout, style, CountWork());
    cache->mesh->Draw(list, GetNode().WorldMatrix(), paint);
}

void TextLinks::OnCreated() {
    // A Text refuses the pointer by default, and its links need it.
    GetNode().Require<Text>().takesPointer = true;
}

void TextLinks::OnPointerClick(const PointerEvent& event) {
    const std::optional<Vector2> point = event.LocalPosition(GetNode());
    if (!point) return;
    if (const auto link = GetNode().Require<Text>().LinkAt(*point)) onLinkClicked.InvokeGuarded(*link);
}

Text& AddText(Node& parent, std::string name, const Place& place, std::string text, const TextStyle& style,
              const TextFlow& flow) {
    return AddRect<Text>(parent, std::move(name), place, std::move(text), style, flow);
}
