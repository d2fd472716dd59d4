// What a player can see and reach in the running application. Positions are pixels from the top left corner.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

class Node;

struct TapTarget {
    std::optional<Vector2> position;
    std::string obstacle; // why there is no position
};

// What the lessons' overlay shows: where its hands point and where its cut-outs are, over the interface and over the
// battlefield.
struct Guidance {
    struct Drag {
        Vector2 from;
        Vector2 to;
    };

    std::optional<Vector2> hand;      // the finger of the hand over the interface
    std::optional<Vector2> fieldHand; // the finger of the pressing hand over the battlefield
    std::optional<Drag> drag;         // the way of the hand that drags over the battlefield
    std::optional<Rect> focus;        // the cut-out over the interface, its corner at the top left
    std::optional<Rect> fieldFocus;   // the cut-out over the battlefield
    std::string text;                 // empty when none is shown

    bool Points() const { return hand || fieldHand || drag; }
    bool Shows() const { return Points() || focus || fieldFocus || !text.empty(); }
    // A line for each part that shows.
    std::string Describe() const;
};

namespace OnScreen {

Rect Bounds();

// Converts to and from the engine's screen points, whose y axis points up.
Vector2 FlipY(Vector2 position);

// Where a tap would reach the node, or the control that it is part of.
TapTarget Aim(Node& node);
// The same for the first reachable node with that name, end of path or text.
TapTarget Aim(std::string_view name);
bool CanTap(std::string_view name);

// Every control that a tap would reach and that would take it.
std::vector<Node*> Controls();

// Nothing when no game runs.
Guidance Guide();

// Whether a visible text contains this one.
bool ShowsText(std::string_view text);

// The visible controls and texts, a line each, with their rectangles and paths.
std::string Dump();

} // namespace OnScreen
