// The trait whose every hit stuns, and the stun that it leaves.
#pragma once

#include "battle/traits/control/renewable_effect.h"

class StunTrait final : public BaseOnHitTrait<StunTraitSettings> {
public:
    using BaseOnHitTrait::BaseOnHitTrait;

private:
    void OnHit() override { owner->AddTraitToTarget(TraitType::StunEffect, projectile.Get()); }
};

class StunEffectTrait final : public RenewableEffectTrait {
public:
    // The base takes the settings as RenewableEffectSettings, so stun refers to them under their
    // full type for the particle and socket. They must outlive the trait.
    StunEffectTrait(Pawn& source, const StunEffectSettings& settings)
        : RenewableEffectTrait(source, settings), stun(settings) {}

private:
    // Called from the first update after a start or renewal, not on adding.
    void Begin() override {
        look.Hold(AttachLook(stun.particle, stun.socket));
        owner->SetIsStunned(true);
    }

    // Also runs on a reset, when the stun may not have begun.
    void End() override { owner->SetIsStunned(false); }

    const StunEffectSettings& stun;
    HeldNode look;
};
