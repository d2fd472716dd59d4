// Once between two resets, a lethal hit leaves the unit standing in another rig, and for a moment nothing can hurt it.
#pragma once

#include "battle/traits/trait.h"

// A trait that can put its unit into another rig, and back.
class BaseCharacterChangeTrait : public BaseTrait<BaseCharacterChangeSettings> {
public:
    using BaseTrait::BaseTrait;

protected:
    // The rig changes once the new one has loaded, unless the trait is reset or gone by then.
    void CreateCharacter();
    void ResetCharacter();

private:
    Sequence ChangeCharacter();

    HeldSequence changing;
    HeldNode holder; // of the new rig; a load that is under way fails without it
    Ref<Character> hiddenCharacter;
};

class ResurrectTrait final : public BaseCharacterChangeTrait {
public:
    ResurrectTrait(Pawn& source, const ResurrectSettings& settings)
        : BaseCharacterChangeTrait(source, settings), revive(settings) {}

private:
    void LoadEffects() override { LoadEffect(revive.particleType); }
    void HandleAfterDamageTaken() override;
    void HandleReset() override;
    void Activate();
    void Deactivate();
    Sequence EndImmunity();

    const ResurrectSettings& revive;
    HeldParticle particle;
    HeldSequence immunity;
    bool hasActivated = false;
    bool isActive = false;
};
