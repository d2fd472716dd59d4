// The legendary traits shake the camera, the field and the background when they strike.
#pragma once

#include "battle/traits/trait.h"

void ShakeBattle(const Pawn& cause, const BaseLegendarySettings& settings);

template <class T>
class BaseLegendaryTrait : public BaseTrait<T> {
public:
    using BaseTrait<T>::BaseTrait;

protected:
    void DoShakeEffects() { ShakeBattle(*this->owner, this->settings); }
};
