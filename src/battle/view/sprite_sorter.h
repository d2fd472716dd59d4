// The field is painted as if seen at an angle, so what stands further up or further right is drawn further back.
#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"

class SortingGroup;

namespace SpriteSorting {

inline constexpr float PositionMultiplier = 10;
inline constexpr float YMultiplier = 2;
inline constexpr int DraggingOrder = 1000;

int GetPositionSortingOrder(float x, float y);

} // namespace SpriteSorting

// Keeps a unit's draw order in step with its position. On the bench and in the hand the order stands still.
class SpriteSorter : public Component {
public:
    void SetSortingLayerID(int layer);
    void SetSortingOrder(int order);
    void SetPositionSortingOrder(float x, float y) { SetSortingOrder(SpriteSorting::GetPositionSortingOrder(x, y)); }

    bool IsDragging() const { return isDragging; }
    void SetIsDragging(bool value);
    bool IsBenched() const { return isBenched; }
    void SetIsBenched(bool value);

    Ref<SortingGroup> target;

private:
    void OnUpdate() override;

    bool isDragging = false;
    bool isBenched = false;
};
