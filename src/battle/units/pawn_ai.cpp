/*
 * Runs one pawn's behaviour as a state machine. In battle, each update counts down to the next
 * blow, searches for a target while Idle or Retarget, and strikes while Fighting or Counter.
 * SetPawnState holds the side effects of changing state, and SetTarget moves the listeners from
 * the old target to the new one. Events from the run, the owner's movement and the target also
 * change state or target, even in the middle of a blow. The card must be set before the first walk
 * or fight, since both read it.
 */
#include "battle/units/pawn_ai.h"

#include <algorithm>

#include "battle/grid/dynamic_grid.h"
#include "battle/presentation/character.h"
#include "battle/units/pawns_controller.h"
#include "framework/logging/dev_log.h"
#include "game/cards/unit_asset.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"

// The two movement parts are members of the owner, declared ahead of its AI, so they exist here
// and outlive it. Cleanup therefore drops only the listeners on the target, the run and the
// owner's death.
PawnAI::PawnAI(Pawn& owner) : owner(owner), progression(owner.GameMode()) {
    progression->onRunStateChanged.AddLazyListener(this, &PawnAI::OnGameStateChanged);
    owner.onDeath.AddListener(this, &PawnAI::OnOwnerDied);
    owner.GridMovement().onMoved.AddListener(this, &PawnAI::OnOwnerMoved);
    owner.GridMovement().onPathCompleted.AddListener(this, &PawnAI::OnPathCompleted);
    owner.GridMovement().onPathCancelled.AddListener(this, &PawnAI::OnPathCancelled);
    owner.FreeMovement().onArrived.AddListener(this, &PawnAI::OnArrivedFreeMovement);
}

void PawnAI::SetCardData(const UnitAsset& card) {
    unitCard = &card;
    CalculateAnimationSpeed();
}

void PawnAI::Cleanup() {
    SetTarget(nullptr);
    progression->onRunStateChanged.RemoveListeners(this);
    owner.onDeath.RemoveListeners(this);
}

bool PawnAI::IsInBattle() const {
    return progression->RunState() == RunState::Battle;
}

// An animation longer than the time between blows is sped up to fit, and a shorter one is never
// slowed down. At 2 attacks a second the interval is 0.5 s, so a 1 s animation plays at speed 2.
// If its hit comes 0.4 s in, it has to start 0.2 s before the blow, which is animationStartTime.
void PawnAI::CalculateAnimationSpeed() {
    const float interval = 1 / owner.AttackSpeed();
    attackAnimationSpeed = std::max(1.0f, unitCard->attackAniamtionLength / interval);
    animationStartTime = unitCard->attackTime / attackAnimationSpeed;
}

// The new state is stored before its side effects run, so a nested request for the same state
// returns at once. Asking for the current state does nothing at all: no timer, target or animation
// is touched.
void PawnAI::SetPawnState(::PawnState value) {
    using enum ::PawnState;
    if (value == state) return;
    const ::PawnState was = std::exchange(state, value);
    switch (value) {
        case Benched:
        case Idle:
        case Dying:
            owner.AttackCancelled(was);
            SetTarget(nullptr);
            StopLegs();
            break;
        case MovingToDisplay:
        case MovingBackToField:
        case Moving:
            owner.AttackCancelled(was);
            stopLegsFlag = false;
            if (unitCard->moveSpeed != 0) owner.StartWalking();
            break;
        case Fighting:
            // Coming back from Retarget keeps the timer and the animation flag, so a swing already
            // under way goes on instead of starting over.
            if (was == Retarget) break;
            CalculateAnimationSpeed();
            // The timer also runs while the pawn walks and may be far below zero on arrival.
            // Raising it leaves time for the swing before the first blow.
            attackTimer = std::max(attackTimer, animationStartTime);
            canPlayAttackAnimation = true;
            StopLegs();
            break;
        case Retarget:
            StopLegs();
            break;
        case Counter:
            canPlayAttackAnimation = true;
            break;
        case Stunned:
            owner.AttackCancelled(was);
            SetTarget(nullptr);
            ResetAttackTimer();
            break;
    }
}

bool PawnAI::IsMovingOnDisplay() const {
    return state == ::PawnState::MovingToDisplay || state == ::PawnState::MovingBackToField;
}

void PawnAI::EndWalkBack() {
    if (state == ::PawnState::MovingBackToField) SetToIdle();
}

// The early return for an unchanged target keeps the listeners from being added twice.
void PawnAI::SetTarget(Pawn* value) {
    if (target == value) return;
    if (target) {
        target->GridMovement().onMoved.RemoveListener(this, &PawnAI::OnTargetedPawnMoved);
        target->onDestroyed.RemoveListener(this, &PawnAI::OnTargetedPawnDiedOrDestroyed);
        target->onDeath.RemoveListener(this, &PawnAI::OnTargetedPawnDiedOrDestroyed);
    }
    target = value;
    if (!target) return;
    target->GridMovement().onMoved.AddListener(this, &PawnAI::OnTargetedPawnMoved);
    target->onDestroyed.AddListener(this, &PawnAI::OnTargetedPawnDiedOrDestroyed);
    target->onDeath.AddListener(this, &PawnAI::OnTargetedPawnDiedOrDestroyed);
}

void PawnAI::SetNewTarget(Pawn* value) {
    if (!owner.IsTaunted() || !owner.Taunter()->IsAlive()) SetTarget(value);
}

// The call to OnTargetedPawnMoved checks the current path or fight against the new target right
// away. While a living taunter is already recorded, SetNewTarget leaves the target as it was.
void PawnAI::SetTauntedTarget(Pawn* value) {
    SetNewTarget(value);
    if (value) OnTargetedPawnMoved();
}

void PawnAI::HandleUpdate(float deltaTime) {
    using enum ::PawnState;
    if (IsInBattle()) {
        // Also freezes the attack timer, and guarantees the rig that HandleAttacks uses for a
        // counter.
        if (owner.IsDoingSpecialTrait() || !owner.CharacterReady()) return;
        attackTimer -= deltaTime;
        if (state == Benched) return;
        if (state == Idle || state == Retarget) {
            HandleTargeting();
        } else if (state == Fighting || state == Counter) {
            HandleAttacks();
        }
        if (target) owner.SetFacingDirection(target->Position().x < owner.Position().x);
    }
    if (std::exchange(stopLegsFlag, false) && state != Moving) owner.StopWalking();
}

// Pawns without a square are dropped before their range is asked. The running size gives each
// entry a distinct number, which can settle ties that std::sort would leave in no fixed order.
void PawnAI::RankCandidates(bool burningLast) {
    candidates.clear();
    for (const Ref<Pawn>& pawn : owner.Pawns().GetOpposingPawns(owner.Team())) {
        if (!pawn || !pawn->IsAlive() || !pawn->CurrentOccupiedSquare() || !pawn->CharacterReady()) continue;
        candidates.push_back({burningLast && pawn->OnFire(), !IsWithinAttackRange(*pawn),
                              owner.SquaredDistanceTo(*pawn), candidates.size(), pawn.Get()});
    }
    std::sort(candidates.begin(), candidates.end());
}

std::vector<Pawn*> PawnAI::GetOpposingPawns() {
    RankCandidates(false);
    std::vector<Pawn*> pawns;
    pawns.reserve(candidates.size());
    for (const Candidate& candidate : candidates) pawns.push_back(candidate.pawn);
    return pawns;
}

void PawnAI::HandleTargeting() {
    if (owner.Benched()) return SetBenched(true);
    if (!owner.IsAlive()) return OnOwnerDied();
    if (!owner.CurrentOccupiedSquare() || owner.IsTaunted()) return;

    RankCandidates(owner.HasTrait(TraitType::Fire));
    // The first candidate in range or with a path wins, so one that is walled off is passed over
    // for the next.
    for (const Candidate& candidate : candidates) {
        if (!candidate.isOutOfRange) {
            SetTarget(candidate.pawn);
            return SetPawnState(::PawnState::Fighting);
        }
        if (const GridPath path = TryMakePathToPawn(*candidate.pawn); !path.empty()) {
            SetTarget(candidate.pawn);
            owner.GridMovement().SetPath(path);
            return SetPawnState(::PawnState::Moving);
        }
    }
    SetTarget(nullptr);
    SetToIdle();
}

GridPath PawnAI::TryMakePathToPawn(const Pawn& pawn) const {
    return owner.Grid().CreatePath(owner, pawn.CurrentOccupiedSquare());
}

bool PawnAI::IsWithinAttackRange(const Pawn& other) const {
    const GridSquare* from = owner.CurrentOccupiedSquare();
    const GridSquare* to = other.CurrentOccupiedSquare();
    if (!from || !to) {
        DevLog::LogWarning(
            "", from ? "[PawnAI] {0} target does not have a square" : "[PawnAI] {0} targeting without a square",
            owner.GetNode().Name());
        return false;
    }
    if (owner.MeleeShortRange()) return from->IsAdjacent(*to, owner.DiagonalAttack());
    return DynamicGrid::IsWithinRange(*from, *to, owner.Range());
}

// A short-range melee unit walks its path to the end. Others stop once the target is in range, or
// when there is none.
bool PawnAI::ShouldContinueMoving() const {
    return owner.MeleeShortRange() || (target && !IsWithinAttackRange(*target));
}

void PawnAI::StartAttack() {
    owner.StartAttack(attackAnimationSpeed, true);
}

void PawnAI::ResetAttackTimer() {
    attackTimer = 1 / owner.AttackSpeed();
    canPlayAttackAnimation = true;
}

// The animation starts once, when the timer reaches animationStartTime, and the blow lands at
// zero. With a start time of 0.2, the swing begins 0.2 s before the hit, and the flag stops it
// from restarting in the frames between.
void PawnAI::HandleAttacks() {
    // If another enemy is in range, the state stays Fighting and the timer is kept, so the swing
    // under way lands on the new target.
    if (!target || !target->IsAlive()) return HandleTargeting();
    if (attackTimer <= animationStartTime && canPlayAttackAnimation) {
        if (state == ::PawnState::Counter) {
            owner.GetCharacter()->Counter();
        } else {
            StartAttack();
        }
        canPlayAttackAnimation = false;
    }
    if (attackTimer > 0) return;
    PerformAttack();
    // Starts a full interval after the traits have run, so a changed attack speed counts at once.
    // Time overshot is dropped: from -0.01 the timer goes to 0.5, not 0.49.
    ResetAttackTimer();
    if (state == ::PawnState::Counter) SetToIdle();
}

void PawnAI::PerformAttack() {
    if (owner.isAboutToHeal) return owner.TriggerTraits(TraitTriggerType::IsAboutToHeal);
    // Read before AttackHit and the traits, so whatever they change in the damage counts from the
    // next blow.
    const float damage = owner.Damage();
    owner.AttackHit();
    if (owner.UsesRangedWeapon()) {
        owner.ShootProjectile(Target(), damage);
    } else {
        StrikeInMelee(damage);
    }
}

void PawnAI::StrikeInMelee(float damage) {
    owner.TriggerTraits(TraitTriggerType::BeforeAttackHits);
    const bool spreadsFire = owner.HasTrait(TraitType::Fire);
    // Fetched after the first triggers, which may change the target, and kept in a local because a
    // death clears the target before the last check.
    Pawn* victim = Target();
    if (victim) {
        owner.PlayAttackHitSample();
        victim->ReceiveDamage(spreadsFire || owner.isTaunting ? 0 : damage, &owner, TraitType::None);
    } else {
        DevLog::LogWarning("", "[PawnAI] Unit failed to attack (target null): {0}", owner.GetNode().Name());
    }
    owner.TriggerTraits(TraitTriggerType::AfterAttackHits);
    if (spreadsFire) ForcedRetarget();
    if (!victim || !victim->IsAlive()) owner.TriggerTraits(TraitTriggerType::EnemyKilled);
}

// Takes the source as target even when taunted. With a duration of 0.5 and a damage time of 0.3,
// the animation starts at the next update and the blow lands 0.3 s from now. Entering Fighting
// from Idle later restores the normal start time.
void PawnAI::PerformCounter(Pawn& source, float counterDuration, float counterDamageTime) {
    if (state == ::PawnState::Counter || !IsWithinAttackRange(source)) return;
    SetTarget(&source);
    SetPawnState(::PawnState::Counter);
    animationStartTime = counterDuration;
    attackTimer = counterDamageTime;
}

void PawnAI::WalkFreely(const Vector3& destination, ::PawnState walk) {
    owner.FreeMovement().MoveTo(destination, owner.GameSettings().pawn.moveToDisplayDuration);
    SetPawnState(walk);
}

void PawnAI::OnGameStateChanged(RunState newState) {
    // Half a unit, squared: off the x axis, 0.6 away gives 0.36 and starts a walk home, while 0.4
    // gives 0.16 and does not.
    constexpr float squaredTolerance = 0.25f;
    if (owner.IsDoomed() || owner.mergingAway) return;
    const GridSquare* home = owner.StartingSquare();
    switch (newState) {
        case RunState::ChoosingPawn:
            if (owner.Benched() || owner.Team() != Team::Player) return;
            return WalkFreely(owner.displayPosition, ::PawnState::MovingToDisplay);
        case RunState::PreparingForBattle:
            if (owner.Benched() || !home || owner.SquaredDistanceTo(*home) <= squaredTolerance) return;
            return WalkFreely(home->Position(), ::PawnState::MovingBackToField);
        case RunState::Battle:
            if (owner.Benched()) return;
            // Puts a pawn still on its way back exactly on its square before the fight.
            if (const GridSquare* square = owner.CurrentOccupiedSquare()) owner.SetPosition(square->Position());
            ResetAttackTimer();
            return SetToIdle();
        default:
            return SetToIdle();
    }
}

void PawnAI::OnPathCompleted() {
    if (IsInBattle()) SetPawnState(target && IsWithinAttackRange(*target) ? ::PawnState::Fighting : ::PawnState::Idle);
}

// Retarget keeps the target and the attack timing, while Idle lets go of the target and searches
// afresh.
void PawnAI::OnPathCancelled() {
    SetPawnState(state == ::PawnState::Fighting ? ::PawnState::Retarget : ::PawnState::Idle);
}

void PawnAI::OnArrivedFreeMovement() {
    if (IsMovingOnDisplay()) return SetToIdle();
    DevLog::LogWarning("", "[PawnAI] Unexpected owner state ({0}) upon free movement arrival.", state);
}

void PawnAI::OnOwnerMoved() {
    if (!owner.GridMovement().IsOptimal()) owner.GridMovement().CancelPath(PathCancelState::PathNotOptimal);
}

void PawnAI::OnOwnerDied() {
    owner.GridMovement().Abort();
    owner.DoDeathActions();
    SetPawnState(::PawnState::Dying);
}

void PawnAI::OnTargetedPawnMoved() {
    if (!IsInBattle() || !target) return;
    if (state == ::PawnState::Moving && !owner.GridMovement().IsDestination(target->CurrentOccupiedSquare())) {
        owner.GridMovement().CancelPath(PathCancelState::PathStale);
    } else if (state == ::PawnState::Fighting && !IsWithinAttackRange(*target)) {
        ForcedRetarget();
    }
}

// Only a walk has to be cancelled here. A fighting pawn finds its target gone at the next update
// and searches from HandleAttacks.
void PawnAI::OnTargetedPawnDiedOrDestroyed() {
    SetTarget(nullptr);
    if (IsInBattle() && state == ::PawnState::Moving) owner.GridMovement().CancelPath(PathCancelState::PathStale);
}
