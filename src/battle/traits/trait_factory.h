// Knows the class and the settings of each kind of trait.
#pragma once

#include <memory>

#include "battle/traits/trait_type.h"

class ITrait;
class Pawn;

// The trait has yet to be attached. Logs an error and answers none for a type without a class, such as `None`.
std::shared_ptr<ITrait> CreateTraitFromType(TraitType type, Pawn& source);
