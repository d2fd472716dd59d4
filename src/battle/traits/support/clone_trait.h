// Starts each battle with a weaker copy of the nearest ally, which a marker shows beforehand. A unit that is alone
// copies itself. The copy dies when the battle ends.
#pragma once

#include "battle/traits/trait.h"

class CloneTrait final : public BaseTrait<CloneSettings> {
public:
    using BaseTrait::BaseTrait;

private:
    void LoadEffects() override { LoadEffect(settings.particle); }
    void OnOwnerSet() override { cloneIndicator.Create(settings.cloneIndicator); }
    void HandlePrepareForBattle() override { isInPrepareForBattle = true; }
    void HandleUpdate() override;
    void HandleBattleStarts() override;
    void HandleBattleEnds() override { RemoveClone(); }
    void HandleReset() override { RemoveClone(); }
    void Deactivate();
    void SpawnClone();
    void RemoveClone();

    Ref<Pawn> pawnToBeCloned;
    Ref<Pawn> clone;
    SequenceHandle cloneDeathRoutine; // may outlive the trait
    TraitMarker cloneIndicator;
    bool isActive = false;
    bool isInPrepareForBattle = false;
};
