/*
 * Derives a sprite's draw order from its position on each update, unless it is benched or dragged,
 * when a fixed order holds.
 */
#include "battle/view/sprite_sorter.h"

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

int SpriteSorting::GetPositionSortingOrder(float x, float y) {
    // With both multipliers at 10, x 1 and y 2 give -210, so a sprite higher up gets a lower
    // order.
    return -Math::RoundToInt((YMultiplier * y + x) * PositionMultiplier);
}

void SpriteSorter::SetSortingLayerID(int layer) {
    target->sortingLayer = layer;
}

void SpriteSorter::SetSortingOrder(int order) {
    target->sortingOrder = order;
}

void SpriteSorter::SetIsDragging(bool value) {
    isDragging = value;
    if (isDragging) SetSortingOrder(SpriteSorting::DraggingOrder);
}

void SpriteSorter::SetIsBenched(bool value) {
    isBenched = value;
    // Height is left out on the bench, so only x orders the sprites there.
    if (isBenched) SetPositionSortingOrder(GetNode().Position().x, 0);
}

void SpriteSorter::OnUpdate() {
    if (isBenched || isDragging) return;
    const Vector3 position = GetNode().Position();
    SetPositionSortingOrder(position.x, position.y);
}
