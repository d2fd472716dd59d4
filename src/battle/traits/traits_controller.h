// The list of traits that every unit and every square has.
#pragma once

#include <memory>
#include <vector>

#include "battle/traits/trait_type.h"

class GridSquare;
class ITrait;
class Pawn;
class Projectile;

class BaseTraitsController {
public:
    virtual ~BaseTraitsController() = default;

    // None when the list has the type already and makes do with that one.
    ITrait* AddTrait(TraitType type, Pawn& source);

    // Reaches, in order, the traits that were listed at the call and still are at their turn. Calls may nest.
    void CheckTrigger(TraitTriggerType type, Projectile* projectile);

    bool ContainsTrait(TraitType type) const { return TryGetTrait(type) != nullptr; }

    // These two take the first of the type.
    ITrait* TryGetTrait(TraitType type) const;
    void RemoveTraitOfType(TraitType type);
    void Remove(ITrait& trait);

protected:
    virtual void Attach(ITrait& trait) = 0;

    std::vector<std::shared_ptr<ITrait>> list;
};

class PawnTraitsController final : public BaseTraitsController {
public:
    explicit PawnTraitsController(Pawn& owner) : owner(owner) {}

    // Replaces all traits with the unit's own.
    void SetMainTrait(TraitType type);

private:
    void Attach(ITrait& trait) override;

    Pawn& owner;
};

class GridTraitsController final : public BaseTraitsController {
public:
    explicit GridTraitsController(GridSquare& owner) : owner(owner) {}

private:
    void Attach(ITrait& trait) override;

    GridSquare& owner;
};
