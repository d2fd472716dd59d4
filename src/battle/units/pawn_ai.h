// The fighting brain of one pawn. It picks a target, has the pawn walk into range, and times the attack's animation so
// that the blow lands when the attack timer runs out. Between battles it walks the pawn to and from the display line.
#pragma once

#include <vector>

#include "battle/units/pawn_movement.h"
#include "game/run/run_state.h"

class GameModeController;

// `Retarget` chooses again like `Idle`, but keeps the rhythm of the attacks.
NAMED_ENUM(PawnState, Benched, Idle, MovingToDisplay, MovingBackToField, Moving, Fighting, Retarget, Dying, Counter,
           Stunned);

class PawnAI : public IPawnComponent {
public:
    // The owner must have its two movements already.
    explicit PawnAI(Pawn& owner);

    void SetCardData(const UnitAsset& card) override;
    void HandleUpdate(float deltaTime) override;
    void Cleanup() override;

    ::PawnState PawnState() const { return state; }
    void SetPawnState(::PawnState value);
    void SetToIdle() { SetPawnState(::PawnState::Idle); }
    void SetBenched(bool set) { SetPawnState(set ? ::PawnState::Benched : ::PawnState::Idle); }
    void SetStunned(bool isStunned) { SetPawnState(isStunned ? ::PawnState::Stunned : ::PawnState::Idle); }
    void SetStateToBattle() { OnGameStateChanged(RunState::Battle); }
    void ForcedRetarget() { SetPawnState(::PawnState::Retarget); }
    void StopLegs() { stopLegsFlag = true; }

    // For a pawn that something else has taken hold of on its way back from the display line.
    void EndWalkBack();

    bool IsMovingOnDisplay() const;
    bool ShouldUpdateMoving() const { return state == ::PawnState::Moving; }
    bool ShouldUpdateFreeMovement() const { return IsMovingOnDisplay(); }

    Pawn* Target() const { return target.Get(); }
    void SetTarget(Pawn* value);

    // Both give way to a living taunter.
    void SetNewTarget(Pawn* value);
    void SetTauntedTarget(Pawn* value);

    void StartAttack();
    void ResetAttackTimer();

    // One blow at `source`, if it is in range, `counterDamageTime` seconds from now.
    void PerformCounter(Pawn& source, float counterDuration, float counterDamageTime);

    bool IsWithinAttackRange(const Pawn& other) const;

    // The opponents that can be fought: those in range first, then the nearest.
    std::vector<Pawn*> GetOpposingPawns();
    GridPath TryMakePathToPawn(const Pawn& pawn) const;
    bool ShouldContinueMoving() const;

private:
    struct Candidate {
        bool isBurning; // only for a unit that spreads fire
        bool isOutOfRange;
        float squaredDistance;
        std::size_t rosterIndex;
        Pawn* pawn;

        auto operator<=>(const Candidate&) const = default;
    };

    bool IsInBattle() const;
    void CalculateAnimationSpeed();
    void RankCandidates(bool burningLast);
    void HandleTargeting();
    void HandleAttacks();
    void PerformAttack();
    void StrikeInMelee(float damage);
    void WalkFreely(const Vector3& destination, ::PawnState walk);

    void OnGameStateChanged(RunState newState);
    void OnPathCompleted();
    void OnPathCancelled();
    void OnArrivedFreeMovement();
    void OnOwnerMoved();
    void OnOwnerDied();
    void OnTargetedPawnMoved();
    void OnTargetedPawnDiedOrDestroyed();

    Pawn& owner;
    Ref<GameModeController> progression;
    const UnitAsset* unitCard = nullptr;
    ::PawnState state = ::PawnState::Benched;
    Ref<Pawn> target;
    float attackTimer = 0; // seconds until the blow; it runs in every state
    float attackAnimationSpeed = 1;
    float animationStartTime = 0; // the wind-up begins when the timer is down to this
    bool canPlayAttackAnimation = true;
    bool stopLegsFlag = false;
    std::vector<Candidate> candidates; // kept for its memory
};
