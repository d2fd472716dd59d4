/*
 * Places a chest's two pictures so that the seam of each falls on the centre of their shared
 * parent.
 */
#include "screens/lootbox/chest_pieces.h"

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

constexpr Vector2 chestPiece{464, 256};
// Where the lid and the box meet, in each picture.
constexpr Vector2 lidPivot{0.5f, 12.0f / 256};
// The pivot is a share of the picture's height: 216 of 256 units for the box.
constexpr Vector2 boxPivot{0.5f, 216.0f / 256};

} // namespace

ChestPieces AddChestPieces(Node& parent, std::string name, const Place& place) {
    Node& node = AddRect(parent, std::move(name), place);
    auto& bottom = AddRect<Image>(node, "ChestBottom", {Anchor::center, Anchor::center, boxPivot, {}, chestPiece});
    auto& top = AddRect<Image>(node, "ChestTop", {Anchor::center, Anchor::center, lidPivot, {}, chestPiece});
    // The struct takes the lid before the box, the reverse of the order they are created in.
    return {node, top, bottom};
}
