/*
 * During preparation each update picks the pawn to copy and moves the marker to it, and the battle
 * start turns the last pick into a clone. SpawnClone sets the stats at once, while the look waits
 * in a sequence until the rig is ready. The end of the battle or a reset hands the clone to
 * DismissClone, which lets a visible death finish before the pawn is removed.
 */
#include "battle/traits/support/clone_trait.h"

#include <limits>

#include "battle/grid/dynamic_grid.h"
#include "battle/presentation/character.h"
#include "battle/presentation/effect_controller.h"
#include "battle/presentation/particle_pools.h"
#include "battle/units/pawns_controller.h"
#include "engine/particles/particle_system.h"
#include "game/root/game_controller.h"

namespace {

// The look goes back to its pool however the copy goes, before its rig does.
void LendCloneLook(Pawn& clone, Node& socket) {
    const Ref<LoopingParticlePool> pool = clone.Effects().cloneEffectPool;
    if (!pool) return;
    const Ref<ParticleSystem> look = pool->Activate();
    LoopingParticlePool::SetParent(*look, socket);
    // Pool and look are tested again inside, since either may be gone by the time the clone is
    // destroyed.
    clone.onDestroyed.AddListener(pool.Get(), [pool, look] {
        if (pool && look) pool->Deactivate(*look);
    });
}

// The rig may not exist yet when the clone is created, so this polls each frame before it touches
// sockets or colours.
Sequence DressAsClone(Ref<Pawn> clone, const CloneSettings* settings) {
    while (!clone->CharacterReady()) co_await NextFrame();
    Character& rig = *clone->GetCharacter();
    if (Node* root = rig.GetSocket(CharacterSocket::Root)) LendCloneLook(*clone, *root);
    rig.ActivateSaturatedColor(settings->cloneSaturatedColor, settings->cloneSaturatedColorBrightness);
}

// The order matters: the rig is only dereferenced once it is ready. A hidden clone, or one without
// a rig, counts as not seen and is removed without a wait.
bool IsSeenDying(const Pawn& pawn) {
    return pawn.GetNode().IsActiveInHierarchy() && pawn.CharacterReady() &&
           pawn.GetCharacter()->IsDeathAnimationPlaying();
}

Sequence DismissClone(Ref<Pawn> clone) {
    if (clone->IsAlive()) clone->KillSelf();
    while (clone && IsSeenDying(*clone)) co_await NextFrame();
    // The clone can vanish during any of the waits, and a doomed node is already on its way out,
    // so both are checked before the removal.
    if (clone && !clone->GetNode().IsDoomed()) clone->Pawns().RemoveClone(*clone);
}

} // namespace

void CloneTrait::HandleUpdate() {
    if (!isInPrepareForBattle) return;
    if (owner->Benched()) {
        Deactivate();
        return;
    }
    // The exchange makes ShowActive run only on the change to active, not on every update.
    if (!std::exchange(isActive, true)) ShowActive();
    pawnToBeCloned = owner->Pawns().GetClosestFriendlyPawn(*owner, true);
    if (!pawnToBeCloned) pawnToBeCloned = owner;
    cloneIndicator.ShowAt(pawnToBeCloned->Position());
}

void CloneTrait::HandleBattleStarts() {
    Deactivate();
    // Otherwise the next update would bring the marker back during the battle.
    isInPrepareForBattle = false;
    if (pawnToBeCloned) SpawnClone();
}

void CloneTrait::Deactivate() {
    if (std::exchange(isActive, false)) ShowInactive();
    cloneIndicator.Hide();
}

void CloneTrait::SpawnClone() {
    constexpr float anyDistance = std::numeric_limits<float>::max();
    // The largest float leaves the search without a distance limit. If it still finds no square,
    // or only one on the bench, this battle has no clone.
    GridSquare* square = owner->Grid().GetClosestSquare(pawnToBeCloned->Position(), true, anyDistance);
    if (!square || square->benchSquare) return;
    clone = owner->Pawns().CreateClone(pawnToBeCloned.Get(), square);
    if (!clone) return;

    // A negative increase weakens the clone: a setting of 0.4 is passed as -0.4.
    clone->SetDamageIncrease(-settings.damage);
    // The setting is a fraction of the original's maximum: 200 with 0.5 gives 100. Health is set
    // afterwards so that the clone starts full at the new maximum.
    clone->SetMaxHealth(pawnToBeCloned->MaxHealth() * settings.health);
    clone->SetHealth(clone->MaxHealth());
    PlayEffect(settings.particle, &clone->GetNode());
    clone->StartSequence(DressAsClone(clone, &settings));
}

void CloneTrait::RemoveClone() {
    if (!clone) return;
    Node& node = clone->GetNode();
    if (settings.playParticleOnCloneRemoval && node.IsActiveInHierarchy()) PlayEffect(settings.particle, &node);
    cloneDeathRoutine.Stop();
    // Run by the game controller, so the wait does not hang on the pawn that is being removed. A
    // second call replaces the running sequence, and DismissClone kills only a clone that is still
    // alive.
    cloneDeathRoutine = owner->GameController().StartSequence(DismissClone(clone));
}
