// An effect that holds its unit for a time. It then stays in the list, idle, and remembers how often it has been
// renewed, so that each renewal can be shorter than the last.
#pragma once

#include "battle/traits/trait.h"
#include "framework/time/timer.h"

class RenewableEffectTrait : public BaseTrait<RenewableEffectSettings> {
public:
    using BaseTrait::BaseTrait;

    // Does nothing while the effect runs.
    void IncrementCounter(Pawn& newSource) override;

protected:
    virtual void Begin() = 0;
    virtual void End() = 0;

    void HandleUpdate() override;
    void HandleAfterDamageTaken() override { ResetIfDead(); }
    void HandleReset() override;
    void ResetIfDead();

private:
    int counter = 0;
    TickingTimer timer{settings.DurationAfter(0)};
};
