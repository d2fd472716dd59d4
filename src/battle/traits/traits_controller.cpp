/*
 * Keeps the traits of a unit or a square and passes battle events on to them. AddTrait first
 * settles what a second trait of the same type means, then creates the trait, attaches it to its
 * owner and lists it. CheckTrigger walks a copy of the list, because a trait may add or remove
 * traits while it reacts. The two derived controllers differ in the owner that Attach hands over,
 * and the unit's one can also replace the whole list.
 */
#include "battle/traits/traits_controller.h"

#include <algorithm>

#include "battle/traits/trait.h"
#include "battle/traits/trait_factory.h"
#include "battle/units/trait_icon.h"
#include "game/settings/game_settings.h"
#include "ui/traits/trait_display.h"

namespace {

// What becomes of a trait whose type is in the list already.
enum class TraitContainedBehaviour { Ignore, Remove, Stack, IncrementCounter };

TraitContainedBehaviour GetContainedBehaviour(TraitType type) {
    switch (type) {
        case TraitType::FireEffect:
            return TraitContainedBehaviour::Ignore;
        case TraitType::StunEffect:
        case TraitType::TauntEffect:
            return TraitContainedBehaviour::IncrementCounter;
        case TraitType::ShieldEffect:
            return TraitContainedBehaviour::Stack;
        default:
            // Any other type is replaced: the old trait goes and a fresh one starts from nothing.
            return TraitContainedBehaviour::Remove;
    }
}

} // namespace

ITrait* BaseTraitsController::AddTrait(TraitType type, Pawn& source) {
    if (ITrait* present = TryGetTrait(type)) {
        switch (GetContainedBehaviour(type)) {
            case TraitContainedBehaviour::Ignore:
                return nullptr;
            case TraitContainedBehaviour::IncrementCounter:
                present->IncrementCounter(source);
                return nullptr;
            case TraitContainedBehaviour::Remove:
                // The old trait undoes its work before the new one is created, so the two never
                // act on the owner together.
                Remove(*present);
                break;
            case TraitContainedBehaviour::Stack:
                break;
        }
    }

    std::shared_ptr<ITrait> trait = CreateTraitFromType(type, source);
    if (!trait) return nullptr;
    // Attached before it is listed: while SetOwner runs, TryGetTrait and CheckTrigger don't find
    // the new trait yet.
    Attach(*trait);
    return list.emplace_back(std::move(trait)).get();
}

void BaseTraitsController::CheckTrigger(TraitTriggerType type, Projectile* projectile) {
    // The copy also keeps alive a trait that removes itself.
    const std::vector<std::shared_ptr<ITrait>> listed = list;
    for (const std::shared_ptr<ITrait>& trait : listed) {
        // Skips a trait that an earlier one removed during this same call. Traits added meanwhile
        // are not in the copy and wait for the next trigger.
        if (std::ranges::find(list, trait) != list.end()) trait->CheckTrigger(type, projectile);
    }
}

ITrait* BaseTraitsController::TryGetTrait(TraitType type) const {
    const auto found = std::ranges::find(list, type, &ITrait::Type);
    return found != list.end() ? found->get() : nullptr;
}

void BaseTraitsController::RemoveTraitOfType(TraitType type) {
    if (ITrait* trait = TryGetTrait(type)) Remove(*trait);
}

void BaseTraitsController::Remove(ITrait& trait) {
    // Must come before the erasure, which may destroy the trait. After that only its address is
    // compared.
    trait.OnTraitRemoved();
    std::erase_if(list, [&trait](const std::shared_ptr<ITrait>& listed) { return listed.get() == &trait; });
}

void PawnTraitsController::SetMainTrait(TraitType type) {
    // Unlike Remove, this does not call OnTraitRemoved.
    list.clear();
    owner.traitDisplay->SetTrait(type);
    ITrait* trait = type != TraitType::None ? AddTrait(type, owner) : nullptr;
    if (!trait) return;
    owner.traitIcon->SetTrait(*owner.GameSettings().traitSettings->GetTrait(type), &trait->onCountChanged);
}

void PawnTraitsController::Attach(ITrait& trait) {
    trait.SetOwner(owner);
}

void GridTraitsController::Attach(ITrait& trait) {
    trait.SetOwner(owner);
}
