// Each kill adds to the unit's damage and to the glow about it, until it is reset.
#pragma once

#include "battle/traits/trait.h"

class BloodlustEffectParticle : public Component {
public:
    // From 0 to 2. Any other level changes nothing.
    void SetPowerLevel(int level);

    Ref<Node> power2;
    Ref<Node> power3;
};

class BloodlustTrait final : public BaseTrait<BloodlustTraitSettings> {
public:
    using BaseTrait::BaseTrait;

private:
    int Count() const override { return numKills; }
    void HandleEnemyKilled() override;
    void HandleReset() override;

    int numKills = 0;
    HeldNode particle;
};
