/*
 * Swaps a unit's rig and builds a revival on it. A sequence loads the new rig under a holder node,
 * hides the old one and hands the new one to the unit; ResetCharacter undoes this. ResurrectTrait
 * begins the swap on a lethal hit and restores health after damage for as long as it is active.
 */
#include "battle/traits/healing/resurrect_trait.h"

#include "battle/presentation/character.h"
#include "game/cards/unit_asset.h"

void BaseCharacterChangeTrait::CreateCharacter() {
    ResetCharacter();
    changing.Hold(owner->StartSequence(ChangeCharacter()));
}

Sequence BaseCharacterChangeTrait::ChangeCharacter() {
    co_await Until([this] { return owner->CharacterReady(); });
    const CharacterReference reference = settings.GetCharacterReference(owner->StarLevel());
    if (!reference) co_return;

    Node& parent = owner->GetCharacter()->GetNode().Parent()->AddChild("Changed");
    holder.Hold(parent);
    const Load<Character> load = UnitAsset::InstantiateAsyncCharacter(reference, parent);
    co_await load;
    if (!load.Result()) co_return;

    Character& character = *load.Result();
    character.Initialize(*owner);
    // The old rig is hidden, not destroyed, because ResetCharacter gives it back.
    hiddenCharacter = owner->GetCharacter();
    hiddenCharacter->GetNode().SetActive(false);
    owner->SetCharacter(character);
    owner->ResetToIdle();
}

void BaseCharacterChangeTrait::ResetCharacter() {
    // The sequence goes first, so that a late load cannot replace the rig restored below.
    changing.Drop();
    holder.Drop();
    if (!hiddenCharacter) return;
    hiddenCharacter->GetNode().SetActive(true);
    owner->SetCharacter(*std::exchange(hiddenCharacter, nullptr));
}

void ResurrectTrait::HandleAfterDamageTaken() {
    if (!hasActivated && !owner->IsAlive()) Activate();
    // Also runs in the call that activated the trait, which is what brings the unit back: 0.5 of
    // 800 sets 400.
    if (isActive) owner->SetHealth(revive.healAmount * owner->MaxHealth());
}

void ResurrectTrait::Activate() {
    hasActivated = isActive = true;
    ShowActive();
    CreateCharacter();
    particle.Hold(PlayEffect(revive.particleType, &owner->GetNode()));
    owner->AudioPlay(revive.soundSampleId);
    immunity.Hold(owner->StartSequence(EndImmunity()));
}

Sequence ResurrectTrait::EndImmunity() {
    co_await WaitFor(revive.immuneTime);
    Deactivate();
}

void ResurrectTrait::Deactivate() {
    // hasActivated stays set, so a further death before the next reset is final.
    isActive = false;
    ShowInactive();
    particle.Drop();
}

void ResurrectTrait::HandleReset() {
    hasActivated = false;
    immunity.Drop();
    Deactivate();
    ResetCharacter();
}
