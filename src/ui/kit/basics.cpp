/*
 * Builds the basic pieces of the interface: texts, images, layout containers and scroll lists. The
 * builders add a node under the given parent, set it up and return the part a caller goes on to
 * use, while a few helpers adjust an existing node instead. Texts pass through AddThemedText,
 * which prepares the shared inline sprites, and images through Shape, which keeps them from taking
 * the pointer. Containers and paragraphs whose place leaves an axis without a size are fitted to
 * their content by FitIfUnsized.
 */
#include "ui/kit/basics.h"

#include "engine/core/application.h"
#include "engine/text/typesetter.h"
#include "engine/ui/embedded_renderers.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/size_fitter.h"

namespace {

constexpr float smallestTextScale = 0.4f;

Text& AddThemedText(Node& parent, std::string name, const Place& place, std::string text, const TextStyle& style,
                    const TextFlow& flow) {
    std::vector<Sprite>& inlineSprites = App().Local<Typesetter>().inlineSprites;
    // The typesetter is shared by the whole application, so the sprites are set once; a list that
    // is already filled is left as it is.
    if (inlineSprites.empty()) inlineSprites = {Icons::coin, Icons::gem, Icons::pass};
    return AddText(parent, std::move(name), place, std::move(text), style, flow);
}

void FitIfUnsized(Node& node, Axis axis) {
    const Place place = RectOf(node).GetPlace();
    // Anchors that differ stretch the node with its parent, and a nonzero size is the caller's
    // choice; both are kept. Only coinciding anchors with size 0 get a fitter, so a paragraph of
    // height 0 grows with its text and one of height 120 stays at 120.
    if (place.anchorMin[axis] != place.anchorMax[axis] || place.sizeDelta[axis] != 0) return;
    node.Add<SizeFitter>(axis == AxisX ? Fit::Preferred : Fit::None, axis == AxisY ? Fit::Preferred : Fit::None);
}

} // namespace

Text& Kit::Label(Node& parent, std::string name, const Place& place, std::string text, const TextStyle& style,
                 TextAlign align) {
    return AddThemedText(parent, std::move(name), place, std::move(text), style,
                         {.align = align, .minScale = smallestTextScale});
}

Text& Kit::Paragraph(Node& parent, std::string name, const Place& place, std::string text, const TextStyle& style,
                     TextAlign align) {
    Text& paragraph = AddThemedText(parent, std::move(name), place, std::move(text), style,
                                    {.align = align, .wrap = true, .minScale = smallestTextScale});
    FitIfUnsized(paragraph.GetNode(), AxisY);
    return paragraph;
}

Image& Kit::Icon(Node& parent, std::string name, const Place& place, Sprite sprite) {
    return Shape(parent, std::move(name), place, std::move(sprite)).SetPreserveAspect();
}

Image& Kit::Shape(Node& parent, std::string name, const Place& place, Sprite sprite, const Color& color) {
    Image& image = AddImage(parent, std::move(name), place, std::move(sprite), color);
    image.takesPointer = false;
    return image;
}

Image& Kit::RoundedBox(Node& parent, std::string name, const Place& place, float radius, const Color& color) {
    constexpr float drawnRadius = 32;
    // The slice scale relates the wanted radius to the drawn one: a radius of 16 gives 0.5.
    return Shape(parent, std::move(name), place, Shapes::rounded, color).SetSliceScale(radius / drawnRadius);
}

// Returns the socket at the stage's bottom edge, not the stage, so that content stands on that
// edge. The scale makes worldHeight units fill the stage: a height of 300 for 2 units gives 150.
// It is worked out once, so the stage needs its height by now and later resizing does not change
// it; worldHeight must not be zero.
Node& Kit::Stage(Node& parent, std::string name, const Place& place, float worldHeight) {
    Node& stage = AddRect<EmbeddedRenderers>(parent, std::move(name), place).GetNode();
    Node& socket = AddRect(stage, "Socket", Place::At(Anchor::bottom, {}, {}));
    socket.SetLocalScale(RectOf(stage).Height() / worldHeight);
    return socket;
}

Node& Kit::Row(Node& parent, std::string name, const Place& place, float spacing, Vector2 alignment) {
    Node& row = AddRect<HorizontalLayout>(parent, std::move(name), place, spacing, alignment).GetNode();
    FitIfUnsized(row, AxisX);
    return row;
}

Node& Kit::Column(Node& parent, std::string name, const Place& place, float spacing, Vector2 alignment) {
    Node& column = AddRect<VerticalLayout>(parent, std::move(name), place, spacing, alignment).GetNode();
    FitIfUnsized(column, AxisY);
    return column;
}

Node& Kit::Grid(Node& parent, std::string name, const Place& place, Vector2 cell, int columns, float spacing) {
    Node& grid = AddRect<GridLayout>(parent, std::move(name), place, cell, Vector2(spacing), columns).GetNode();
    FitIfUnsized(grid, AxisY);
    return grid;
}

Text& Kit::FitWidth(Text& label) {
    label.GetNode().Add<SizeFitter>(Fit::Preferred, Fit::None);
    return label;
}

SetTextRich& Kit::Outlet(Text& label, std::string format) {
    // A repeated call reuses the outlet already on the label and replaces its format.
    auto& outlet = label.GetNode().GetOrAdd<SetTextRich>();
    outlet.stringFormat = std::move(format);
    return outlet;
}

// The child is stretched to the node's width, while the node takes its height from the child's
// preferred height plus the padding.
void Kit::FitHeightToChild(Node& node, const Margins& padding) {
    auto& layout = node.Add<VerticalLayout>();
    layout.padding = padding;
    layout.sizing = {ChildSize::Expand, ChildSize::Preferred};
    node.Add<SizeFitter>(Fit::None, Fit::Preferred);
}

// Exempts the child from its parent's layout, so its own place decides where it sits.
Node& Kit::Unmanaged(Node& child) {
    child.GetOrAdd<LayoutElement>().SetIgnored(true);
    return child;
}

// Entries belong under the returned content node, which carries the layout; the view is returned
// for control of the scrolling. Vertical lists line up from the top, horizontal ones from the
// left.
Kit::ListParts Kit::ScrollList(Node& parent, std::string name, const Place& place, Axis axis, float spacing) {
    auto& view = AddRect<ScrollView>(parent, std::move(name), place);
    Node& content = view.BuildList(axis);
    if (axis == AxisY) {
        content.Add<VerticalLayout>(spacing, Anchor::top).padding = Margins::Sides(0, Theme::gap);
    } else {
        content.Add<HorizontalLayout>(spacing, Anchor::left).padding = Margins::Sides(Theme::gap);
    }
    return {view, content};
}
