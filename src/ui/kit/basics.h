// Texts, pictures and the groups that arrange them. None of these takes the pointer, except a scrolling list.
#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "framework/text/set_text.h"
#include "ui/kit/icons.h"
#include "ui/kit/theme.h"

namespace Kit {

// The place of something that a row, column or grid will position.
inline Place Sized(Vector2 size) {
    return Place::Center(size);
}
inline Place Sized(float width, float height) {
    return Sized({width, height});
}

// One line, which shrinks rather than overflow.
Text& Label(Node& parent, std::string name, const Place& place, std::string text, const TextStyle& style = Theme::label,
            TextAlign align = TextAlign::Center);

// Wraps, and shrinks if that is not enough. With a height of 0 it is as tall as its lines instead.
Text& Paragraph(Node& parent, std::string name, const Place& place, std::string text,
                const TextStyle& style = Theme::inkBody, TextAlign align = TextAlign::Center);

// As large as fits, undistorted.
Image& Icon(Node& parent, std::string name, const Place& place, Sprite sprite = {});

// Stretched or sliced over the whole place.
Image& Shape(Node& parent, std::string name, const Place& place, Sprite sprite, const Color& color = Theme::white);

// A flat box whose corners have that radius.
Image& RoundedBox(Node& parent, std::string name, const Place& place, float radius, const Color& color = Theme::white);

// A socket for a figure from the world, whose feet stand at the bottom centre of the place. `worldHeight` world units
// fill the place's height. What is below it is drawn, masked and faded as part of the page.
Node& Stage(Node& parent, std::string name, const Place& place, float worldHeight = 2.4f);

// Children keep their own sizes. A row of width 0, or a column or grid of height 0, is as long as what it holds.
Node& Row(Node& parent, std::string name, const Place& place, float spacing = Theme::gap,
          Vector2 alignment = Anchor::center);
Node& Column(Node& parent, std::string name, const Place& place, float spacing = Theme::gap,
             Vector2 alignment = Anchor::top);
// With 0 columns, as many as fit.
Node& Grid(Node& parent, std::string name, const Place& place, Vector2 cell, int columns = 0,
           float spacing = Theme::gap);

// Keeps a label as wide as its text, so that it sits close to its neighbours in a row.
Text& FitWidth(Text& label);

// For behaviours that write through an outlet.
SetTextRich& Outlet(Text& label, std::string format = "{0}");

// Makes the node as tall as its one managed child, which then fills it inside the padding.
void FitHeightToChild(Node& node, const Margins& padding);

// Lets a child of a row, column or grid keep its own place.
Node& Unmanaged(Node& child);

struct ListParts {
    ScrollView& view;
    Node& content; // a row or column; it may hold grids
};

ListParts ScrollList(Node& parent, std::string name, const Place& place, Axis axis = AxisY, float spacing = Theme::gap);

} // namespace Kit
