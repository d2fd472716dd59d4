// The traits that burn: the one that sets enemies alight, the burning itself, and the scorching aura.
#pragma once

#include "battle/traits/trait.h"
#include "framework/time/timer.h"

// Ignites whoever the unit is aiming at when a hit lands, which need not be who the shot was for.
class FireTrait final : public BaseOnHitTrait<FireTraitSettings> {
public:
    using BaseOnHitTrait::BaseOnHitTrait;

private:
    void LoadEffects() override;
    void OnHit() override { owner->AddTraitToTarget(TraitType::FireEffect, owner->AI().Target()); }
};

// Damage over time, as strong as its source was at the start.
class BaseDotTrait : public BaseTrait<BaseDotTraitSettings> {
public:
    BaseDotTrait(Pawn& source, const BaseDotTraitSettings& settings);

protected:
    virtual void DealDOT() = 0;
    void HandleReset() override;

    float damage;

private:
    void HandleUpdate() override;

    TickingTimer timer{settings.interval};
};

// Lasts until the battle ends.
class FireEffectTrait final : public BaseDotTrait {
public:
    FireEffectTrait(Pawn& source, const FireEffectSettings& settings)
        : BaseDotTrait(source, settings), fire(settings) {}

private:
    void OnOwnerSet() override;
    void DealDOT() override;
    void HandleBattleEnds() override { HandleReset(); }
    void PutOut() { particle.Drop(); }

    const FireEffectSettings& fire;
    HeldParticle particle;
};

// Hurts the enemies around the unit at a steady pace, from the start of the battle until it dies or is reset.
class InfernoTrait final : public BaseTrait<InfernoSettings> {
public:
    using BaseTrait::BaseTrait;

private:
    void LoadEffects() override { LoadEffect(settings.particle); }
    void HandleBattleStarts() override;
    void HandleUpdate() override;
    void HandleAfterDamageTaken() override;
    void HandleReset() override { Deactivate(); }
    void Deactivate();
    Sequence LightAura();

    TickingTimer timer{settings.interval}; // stopped while there is no aura
    HeldParticle particle;
    HeldSequence lighting;
};
