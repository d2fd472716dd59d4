/*
 * Builds the panels, hollows and labelled decorations of the kit as small node trees. Most
 * labelled pieces take the same path: create the image, scale its slices if the art needs it, then
 * let AddLabel derive the margins and type size from the image's height. These sizes are worked
 * out once, while building, so the place passed in must already give the node its height, or for a
 * card its width. A speech bubble is the exception and can grow with its text.
 */
#include "ui/kit/surfaces.h"

#include "engine/ui/layout_element.h"
#include "ui/kit/ui_motion.h"

namespace {

float HeightOf(const Image& image) {
    return image.GetRect().Height();
}

// For art that is sliced only from side to side.
Image& ScaleToHeight(Image& image) {
    // Art 100 high on an image 50 high gives a slice scale of 0.5, so the end caps keep their
    // proportions. A height of 0 would give a scale of 0.
    return image.SetSliceScale(HeightOf(image) / image.GetSprite().Size().y);
}

// The margins and the size of the type are fractions of the image's height.
Kit::Labelled AddLabel(Image& image, std::string text, float typeSize, const Margins& margins) {
    // On an image 100 high, a type size of 0.58 gives 58 and a side margin of 0.28 gives 28. The
    // side margins follow the height too, so a wider piece gains room for text and not wider
    // margins.
    const float height = HeightOf(image);
    const Place place =
        Place::Fill({margins.left * height, margins.top * height, margins.right * height, margins.bottom * height});
    Node& node = image.GetNode();
    return {node, image, Kit::Label(node, "Text", place, std::move(text), Theme::Outlined(typeSize * height))};
}

Color HollowIn(Surface surface) {
    return surface == Surface::Paper ? Theme::sand : Theme::midnight.WithAlpha(0.55f);
}

// The tail's art points down, and overlaps the bubble's outline to open it.
void AddTail(Node& bubble, Vector2 anchor) {
    const Sprite sprite("ui/shapes/bubble_tail");
    // Puts the pivot 12 units below the top of the art, and that point sits on the bubble's edge,
    // so 12 units reach inside. For art 60 high the pivot's y is 1 - 12 / 60 = 0.8.
    const Vector2 pivot{0.5f, 1 - 12 / sprite.Size().y};
    Node& tail = Kit::Shape(bubble, "Tail", {anchor, anchor, pivot, {}, sprite.Size()}, sprite).GetNode();
    // Turns the tail to point away from the edge it sits on: {0.2f, 1} gives 180, which points up.
    // Bottom and top are tested first, so a corner counts as one of those, and whatever is on none
    // of the first three edges is treated as the right one.
    const float degrees = anchor.y == 0 ? 0 : anchor.y == 1 ? 180 : anchor.x == 0 ? -90 : 90;
    Kit::Unmanaged(tail).SetLocalEulerAngles({0, 0, degrees});
}

} // namespace

Image& Kit::Backdrop(Node& parent, Tone tone) {
    return AddImage(parent, "Backdrop", Place::Fill(), Theme::Backdrop(tone));
}

Image& Kit::Shade(Node& parent) {
    return AddImage(parent, "Shade", Place::Fill(), {}, Theme::shade);
}

Node& Kit::Panel(Node& parent, std::string name, const Place& place, Surface surface) {
    const Sprite sprite(surface == Surface::Paper ? "ui/shapes/paper" : "ui/shapes/night");
    return AddImage(parent, std::move(name), place, sprite).GetNode();
}

Image& Kit::Plate(Node& parent, std::string name, const Place& place, Tone tone) {
    return AddImage(parent, std::move(name), place, Theme::Toned("plate", tone));
}

Node& Kit::Inset(Node& parent, std::string name, const Place& place, Surface surface) {
    return Shape(parent, std::move(name), place, Shapes::rounded, HollowIn(surface)).GetNode();
}

Node& Kit::Well(Node& parent, std::string name, const Place& place) {
    return ScaleToHeight(Shape(parent, std::move(name), place, Sprite("ui/shapes/well"))).GetNode();
}

Node& Kit::Rays(Node& parent, std::string name, const Place& place, Tone tone) {
    Node& node = AddRect(parent, std::move(name), place);
    // The beams' colour lies four tenths of the way from the light shade to the main one.
    Shape(node, "Beams", Place::Fill(), Shapes::rays, Math::Lerp(Theme::Light(tone), Theme::Main(tone), 0.4f));
    Shape(node, "Glow", Place::Span(Vector2(0.15f), Vector2(0.85f)), Shapes::glow, Theme::Light(tone));
    // The path must match the name of the beams' node above. Only that child turns; the glow stays
    // still.
    node.Add<Animator>(UiMotion::Spin("Beams"));
    return node;
}

Kit::Labelled Kit::Ribbon(Node& parent, std::string name, const Place& place, std::string text, Tone tone) {
    Image& image = ScaleToHeight(Shape(parent, std::move(name), place, Theme::Toned("ribbon", tone)));
    // At the suggested height of 164 the type is about 80, and each side margin about 108, which
    // leaves some 584 of a width of 800 for the text.
    return AddLabel(image, std::move(text), 0.49f, {0.66f, 0.02f, 0.66f, 0.19f});
}

Kit::Labelled Kit::Divider(Node& parent, std::string name, const Place& place, std::string text, Surface surface) {
    const bool onPaper = surface == Surface::Paper;
    auto& row = AddRect<HorizontalLayout>(parent, std::move(name), place, Theme::gap);
    row.sizing = {ChildSize::Preferred, ChildSize::Own};
    Node& node = row.GetNode();

    const auto addRule = [&]() -> Image& {
        const Color color = onPaper ? Theme::sand : Theme::mist.WithAlpha(0.3f);
        Image& rule = Shape(node, "Rule", Sized(0, 8), Shapes::rounded, color).SetSliceScale(0.12f);
        // Both rules have the same flexible share, so they split the width that the text leaves
        // and keep it in the middle.
        rule.GetNode().Add<LayoutElement>().SetFlexible({1, -1});
        return rule;
    };
    Image& leftRule = addRule();
    // The label takes its height from the row, so the row's place must have one by now.
    Text& label = Label(node, "Text", Sized(0, RectOf(node).Height()), std::move(text),
                        onPaper ? Theme::inkLabel : Theme::heading);
    // The order of the calls is the order in the row: rule, text, rule. The result's image is the
    // left rule alone, so recolouring it leaves this one as it was.
    addRule();
    return {node, leftRule, label};
}

Kit::Labelled Kit::Tag(Node& parent, std::string name, const Place& place, std::string text, Tone tone) {
    Image& image = ScaleToHeight(Shape(parent, std::move(name), place, Theme::Toned("pill", tone)));
    return AddLabel(image, std::move(text), 0.58f, {0.28f, 0, 0.28f, 0.03f});
}

Kit::Labelled Kit::Badge(Node& parent, std::string name, const Place& place, std::string text, Tone tone) {
    Image& image = Shape(parent, std::move(name), place, Theme::Toned("disc", tone));
    return AddLabel(image, std::move(text), 0.58f, {0.1f, 0, 0.1f, 0.03f});
}

Kit::Labelled Kit::Medal(Node& parent, std::string name, const Place& place, std::string text) {
    Image& image = Shape(parent, std::move(name), place, Sprite("ui/shapes/medal"));
    const Labelled medal = AddLabel(image, std::move(text), 0.52f, Margins::Sides(0.19f));
    // Replaces the whole outlined style that AddLabel set with a plain one, and keeps only the
    // size it worked out.
    medal.text.SetStyle({.size = medal.text.FontSize()});
    return medal;
}

Kit::Labelled Kit::Sticker(Node& parent, std::string name, const Place& place, std::string text, Tone tone) {
    // The pivot is moved to the centre so that the tilt below turns the sticker about its middle.
    Image& image = Shape(parent, std::move(name), place.WithPivot(Anchor::center), Theme::Toned("burst", tone));
    const Labelled sticker = AddLabel(image, std::move(text), 0.42f, Margins::Sides(0.15f, 0.22f));
    // The text may wrap and then shrink, so a phrase such as "BEST VALUE" fits the same rosette as
    // "x2".
    sticker.text.SetFlow({.wrap = true, .minScale = 0.3f});
    sticker.node.SetLocalEulerAngles({0, 0, 12});
    return sticker;
}

Kit::Labelled Kit::SpeechBubble(Node& parent, std::string name, const Place& place, std::string text, Vector2 tail) {
    constexpr Margins padding = Margins::Sides(44, 36);
    Image& image = Shape(parent, std::move(name), place, Sprite("ui/shapes/bubble"));
    Node& node = image.GetNode();
    AddTail(node, tail);
    // AddLabel would not do here: with a height of 0 its margins and type size would all come out
    // as 0.
    Text& words =
        Paragraph(node, "Text", Place::Fill(padding), std::move(text), Theme::Tinted(Theme::inkBody, Theme::ink));
    // Takes the padding that placed the text, so the bubble ends up 72 higher than its words.
    if (HeightOf(image) == 0) FitHeightToChild(node, padding);
    return {node, image, words};
}

Kit::CardParts Kit::CardFrame(Node& parent, std::string name, const Place& place, Tone tone, std::string title) {
    Image& frame = AddImage(parent, std::move(name), place, Theme::Toned("card", tone));
    // Only the width sets the scale: a card 150 wide is built at 0.5. The numbers below are for a
    // card 300 wide.
    const float scale = frame.GetRect().Width() / Theme::card.x;
    Node& node = frame.SetSliceScale(scale).GetNode();

    // The title strip spans 74 to 130 above the bottom edge and the footer 31 to 75, so the title
    // reaches 6 units over the picture, which starts at 124. If the card is taller in proportion,
    // the picture takes the extra height.
    const Place window = Place::Fill({22 * scale, 22 * scale, 22 * scale, 124 * scale});
    const Color light = Theme::white.WithAlpha(0.24f);
    Node& picture = Shape(node, "Picture", window, Shapes::rounded, light).SetSliceScale(0.7f * scale).GetNode();
    Shape(picture, "Halo", Sized(Vector2(224 * scale)), Shapes::circle, light);

    const auto strip = [&](float height, float side, float bottom) {
        return Place::Bottom(height * scale, {.left = side * scale, .right = side * scale, .bottom = bottom * scale});
    };
    // The style is made for the final size, so the outline suits it: at a width of 600 the type is
    // 92 and gets the 0.1 outline, not the 0.12 of size 46.
    Text& label = Label(node, "Title", strip(56, 16, 74), std::move(title), Theme::Outlined(Theme::label.size * scale));
    return {node, frame, picture, label, AddRect(node, "Footer", strip(44, 24, 31))};
}
