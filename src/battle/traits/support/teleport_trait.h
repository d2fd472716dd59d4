// Starts each battle on the mirrored square of the other half. Beforehand that square is marked, and reserved so that
// no other jumper or copy takes it.
#pragma once

#include "battle/traits/trait.h"

class TeleportTrait final : public BaseTrait<TeleportSettings> {
public:
    using BaseTrait::BaseTrait;
    ~TeleportTrait() override { Reserve(nullptr); }

private:
    void LoadEffects() override;
    void OnOwnerSet() override { marker.Create(settings.landingIndication); }
    void HandlePrepareForBattle() override { isInPrepareForBattle = true; }
    void HandleUpdate() override;
    void HandleBattleStarts() override;
    void Deactivate();

    // None when the field has no place to land for a jump from there.
    GridSquare* LandingFrom(GridSquare* square) const;

    // Gives up the square that was reserved before.
    void Reserve(GridSquare* square);

    TraitMarker marker;
    Ref<GridSquare> mirroredGridSquare;
    bool isActive = false;
    bool isInPrepareForBattle = false;
};
