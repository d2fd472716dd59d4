// What things stand on, and the labelled pieces that decorate them. A piece scales its type and its corners to the
// height it is built with.
#pragma once

#include "ui/kit/basics.h"

enum class Surface { Paper, Night };

namespace Kit {

// These four stop the pointer. A backdrop and a shade fill their parent.
Image& Backdrop(Node& parent, Tone tone = Tone::Night);
Image& Shade(Node& parent);
Node& Panel(Node& parent, std::string name, const Place& place, Surface surface = Surface::Paper);
Image& Plate(Node& parent, std::string name, const Place& place, Tone tone); // a coloured tile or row

// A hollow in a panel or a backdrop.
Node& Inset(Node& parent, std::string name, const Place& place, Surface surface = Surface::Paper);

// The dark pill behind numbers.
Node& Well(Node& parent, std::string name, const Place& place);

// Slowly turning light behind a reward.
Node& Rays(Node& parent, std::string name, const Place& place, Tone tone = Tone::Gold);

struct Labelled {
    Node& node;
    Image& image;
    Text& text;
};

// A page's title; 800 by 164 suits a page.
Labelled Ribbon(Node& parent, std::string name, const Place& place, std::string text, Tone tone = Tone::Red);

// A section's title between two rules.
Labelled Divider(Node& parent, std::string name, const Place& place, std::string text,
                 Surface surface = Surface::Night);

// A coloured pill: a rarity, "NEW", a timer.
Labelled Tag(Node& parent, std::string name, const Place& place, std::string text, Tone tone);

// A coloured disc: a count, a "!", a step on a path.
Labelled Badge(Node& parent, std::string name, const Place& place, std::string text, Tone tone = Tone::Red);

// The dark, white-rimmed disc of a level.
Labelled Medal(Node& parent, std::string name, const Place& place, std::string text);

// A tilted rosette: "x2", "BEST VALUE".
Labelled Sticker(Node& parent, std::string name, const Place& place, std::string text, Tone tone = Tone::Red);

// The tail sits at a point of the bubble's edge, such as Anchor::bottom or {0.2f, 1}. With a height of 0 the bubble is
// as tall as its text.
Labelled SpeechBubble(Node& parent, std::string name, const Place& place, std::string text,
                      Vector2 tail = Anchor::bottom);

struct CardParts {
    Node& node;
    Image& frame;
    Node& picture; // the lit window
    Text& title;
    Node& footer; // the strip below the title, for a bar or a price
};

// In the shape of Theme::card, at any size. For a rarity, pass Theme::ToneOf.
CardParts CardFrame(Node& parent, std::string name, const Place& place, Tone tone, std::string title = {});

} // namespace Kit
