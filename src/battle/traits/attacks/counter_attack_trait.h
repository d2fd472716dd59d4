// A chance, with all damage taken, to strike straight back at whoever dealt it.
#pragma once

#include "battle/traits/trait.h"

class CounterAttackTrait final : public BaseTrait<CounterAttackSettings> {
public:
    using BaseTrait::BaseTrait;

private:
    void HandleAfterDamageTaken() override;
    void HandleAttackCancelled() override { ShowInactive(); }
    void HandleReset() override;
    Sequence Flash();

    HeldSequence flash;
};
