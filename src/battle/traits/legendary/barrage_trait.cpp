/*
 * Fires a volley from the update loop, apart from the unit's normal attacks. An attack that starts
 * with no hits outstanding opens it, and each update in battle steps it. When StepVolley answers
 * false, HandleReset closes the volley and asks for a new count of hits.
 */
#include "battle/traits/legendary/barrage_trait.h"

#include "battle/presentation/character.h"

void BarrageTrait::HandleAttackStarts() {
    if (isActive || hitsNeeded > 0) return;
    traitAttackHitTimer.Start();
    anticipationTimer.Start();
    owner->PrepareSpecialAttack();
    SetFiring(true);
    SetToActiveColor();
}

void BarrageTrait::HandleAfterAttackHits() {
    if (!isActive && hitsNeeded > 0) --hitsNeeded;
}

void BarrageTrait::HandleUpdate() {
    if (isActive && IsInBattle() && !StepVolley()) HandleReset();
}

bool BarrageTrait::StepVolley() {
    if (!owner->IsAlive() || owner->isStunned || !owner->CharacterReady()) return false;
    anticipationTimer.HandleUpdate(owner->DeltaTime());
    // The shot timer stands still during the anticipation, so the first shot waits for both times,
    // one after the other.
    if (!anticipationTimer.IsDone()) return true;

    Pawn* target = ChooseTarget();
    if (!target) return false;
    traitAttackHitTimer.HandleUpdate(owner->DeltaTime());
    if (!traitAttackHitTimer.IsDone()) return true;

    traitAttackHitTimer.Start();
    DoShakeEffects();
    // The field named chance serves as a factor here: 0.4 with a damage of 50 makes each shot 20.
    owner->ShootProjectile(target, owner->Damage() * settings.damage.chance);
    // Counted after firing: with numberOfHits at 5, the fifth shot still flies and then ends the
    // volley.
    return ++traitHitsDone < settings.numberOfHits;
}

Pawn* BarrageTrait::ChooseTarget() const {
    Pawn* target = owner->AI().Target();
    if (target && target->IsAlive()) return target;
    const std::vector<Pawn*> opponents = owner->AI().GetOpposingPawns();
    return opponents.empty() ? nullptr : opponents.front();
}

void BarrageTrait::HandleReset() {
    owner->HandleResetAttackTimer();
    hitsNeeded = settings.hitsNeeded;
    traitHitsDone = 0;
    SetFiring(false);
    SetToInactiveColor();
}

void BarrageTrait::SetFiring(bool firing) {
    isActive = firing;
    owner->SetIsDoingSpecialTrait(firing, true);
    Character* rig = owner->GetCharacter();
    if (!rig) return;
    rig->SetSpecialAttackImpactLooping(firing);
    if (firing) rig->SetBlendSpecialAttackImpact(true);
}
