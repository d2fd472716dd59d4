// Questions about the interface as the player sees it. Points and rectangles are screen pixels. None needs a renderer.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"

class Graphic;
class Node;

namespace UiQuery {

// The node of the foremost graphic that takes the pointer there.
Node* NodeAt(Vector2 point);
// The node whose handlers would hear a tap there.
Node* TapTargetAt(Vector2 point);

// The upright box round a node's rectangle; empty when it has none or is on no canvas.
Rect ScreenRect(const Node& node);

struct VisibleGraphic {
    Graphic* graphic;
    Rect rect; // the part that the screen and the masks leave
    float alpha;
    bool takesPointer;
};

// Back to front, with those that are covered by others or are of a clear colour.
std::vector<VisibleGraphic> VisibleGraphics();

struct VisibleControl {
    Node* node;
    Rect rect;
    bool interactable;
    std::optional<Vector2> tapPoint; // none when it is covered
};

// The nodes with a press handler that the pointer could reach if nothing lay over them, back to front.
std::vector<VisibleControl> VisibleControls();

// A point at which a tap reaches the node's handlers, the centre if that will do.
std::optional<Vector2> FindTapPoint(const Node& node);

} // namespace UiQuery
