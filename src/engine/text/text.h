// A text in a rectangle, with the markup of rich_text.h. It is shaped, laid out and turned into quads only when one of
// those is needed and something has changed, so setting the same text every frame costs one comparison.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/events/event.h"
#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_event.h"

class ShapedText;
struct TextLayout;

// It does not take the pointer. Its colour is that of the letters; the outline follows only the alpha.
class Text : public Graphic, public LayoutSource {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {}, const TextFlow& flow = {});
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    // As the player reads it: without tags and sprites.
    std::string PlainText() const;

    const TextStyle& Style() const { return style; }
    const TextFlow& Flow() const { return flow; }
    float FontSize() const { return style.size; }

    // These can be chained. A style brings its colour with it.
    Text& SetStyle(const TextStyle& value);
    Text& SetFlow(const TextFlow& value);
    Text& SetFontSize(float value);
    Text& SetAlign(TextAlign align, TextVerticalAlign verticalAlign = TextVerticalAlign::Middle);
    // Turn it off for whatever a player wrote.
    Text& SetRichText(bool value);

    // At full size and at once, with no frame in between. A wrapping text's height is for the rectangle's width.
    float PreferredWidth();
    float PreferredHeight();

    // Where each glyph is, in the node's own space.
    const TextLayout& Glyphs();
    std::optional<std::string> LinkAt(Vector2 localPoint);

    void Draw(DrawList& list, const Paint& paint) override;
    LayoutSize Measure(Axis axis) override;

private:
    struct Cache;

    const ShapedText& Shaped();
    void Invalidate();

    std::string text;
    TextStyle style;
    TextFlow flow;
    bool richText = true;
    std::unique_ptr<Cache> cache;
};

// Beside a Text, makes its <link=id> stretches answer taps.
class TextLinks : public Component, public PressHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

    // With the id.
    Event<std::string> onLinkClicked;

private:
    void OnCreated() override;
};

// A new child of `parent` with a text.
Text& AddText(Node& parent, std::string name, const Place& place, std::string text, const TextStyle& style,
              const TextFlow& flow = {});
