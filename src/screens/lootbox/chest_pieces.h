// A chest's lid and box, placed so that they meet as the art intends. Both pages of a lootbox show one.
#pragma once

#include <string>

#include "engine/ui/place.h"

class Image;
class Node;

struct ChestPieces {
    Node& node; // the size of one piece, with the lid's and the box's meeting point at its centre
    Image& top;
    Image& bottom;
};

ChestPieces AddChestPieces(Node& parent, std::string name, const Place& place);
