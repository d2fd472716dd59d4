// The trait that shields the nearest ally as the battle starts, and the shield itself.
#pragma once

#include "battle/traits/trait.h"

// Until then it marks the ally's square. A bearer that is alone shields itself.
class ShieldTrait final : public BaseTrait<ShieldSettings> {
public:
    using BaseTrait::BaseTrait;

private:
    void OnOwnerSet() override;
    void HandleUpdate() override;
    void HandlePrepareForBattle() override { isGiven = false; }
    void HandleBattleStarts() override;

    TraitMarker marker;
    Ref<Pawn> closestPawn;
    bool isGiven = false;
};

// The points of several bearers are pooled, and all their shields break together.
class ShieldEffectTrait final : public BaseTrait<ShieldEffectsSettings> {
public:
    using BaseTrait::BaseTrait;

private:
    void OnOwnerSet() override;
    void HandleAfterDamageTaken() override { deactivateShield = !owner->Shielded(); }
    void HandleUpdate() override;
    void HandleBattleEnds() override { HandleReset(); }
    void HandleReset() override;

    HeldParticle particle;
    bool deactivateShield = false;
};
