// Every hit also strikes the enemies beside its target, with the unit's full damage.
#pragma once

#include "battle/traits/trait.h"

class SplashTrait final : public BaseOnHitTrait<SplashTraitSettings> {
public:
    using BaseOnHitTrait::BaseOnHitTrait;

private:
    void OnHit() override {
        owner->PerformSplashAttack(settings.splashRange.Range(), owner->Damage(), projectile.Get(), TraitType::None);
    }
};
