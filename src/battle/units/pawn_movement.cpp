/*
 * Walks a pawn over the grid square by square, or in a straight line within a given time. On the
 * grid SetPath starts the first step, and HandleUpdate finishes each one before it delivers a
 * cancellation, goes on or completes, as the AI decides. The state is cleared before either
 * closing event fires, so a listener can set a new path at once.
 */
#include "battle/units/pawn_movement.h"

#include "battle/grid/grid_square.h"
#include "battle/units/pawn.h"
#include "game/cards/unit_asset.h"

void PawnGridMovement::SetPath(GridPath path) {
    // The first entry is the square the pawn stands on, so a path of one leads nowhere.
    if (path.size() <= 1 || !remainingPath.empty()) return;
    cancelState = PathCancelState::NotCancelled;
    destinationSquare = path.back();
    for (GridSquare* square : path) {
        square->onOccupied.AddLazyListener(this, &PawnGridMovement::OnPathSquareOccupied);
        remainingPath.emplace_back(square);
    }
    StartMovingToNextSquare();
}

void PawnGridMovement::StartMovingToNextSquare() {
    if (unitCard->moveSpeed == 0 || remainingPath.empty()) return;
    squareTransitionProgress = 0;
    squareMovingFrom = remainingPath.front();
    squareMovingFrom->onOccupied.RemoveListeners(this);
    remainingPath.erase(remainingPath.begin());
    if (remainingPath.empty()) return CompletePath();

    squareMovingTo = remainingPath.front();
    // The square ahead is taken before the pawn sets off, so that no other can claim it during the
    // step.
    if (owner.TryOccupySquare(*squareMovingTo)) return onMoved.Invoke();
    cancelState = PathCancelState::ErrorAlreadyOccupied;
    DeliverCancellation();
}

void PawnGridMovement::HandleUpdate(float deltaTime) {
    const bool isStepping = squareMovingFrom && squareMovingTo;
    if (isStepping) {
        squareTransitionProgress = Math::Clamp01(squareTransitionProgress + unitCard->moveSpeed * deltaTime);
        owner.SetPosition(
            Math::Lerp(squareMovingFrom->Position(), squareMovingTo->Position(), squareTransitionProgress));
        // A cancellation waits below until the step is done, so the pawn never stops between two
        // squares because of it.
        if (squareTransitionProgress < 1) return;
        Release(squareMovingFrom);
    }
    if (cancelState != PathCancelState::NotCancelled) return DeliverCancellation();
    if (!isStepping) return;
    if (owner.AI().ShouldContinueMoving()) {
        StartMovingToNextSquare();
    } else {
        CompletePath();
    }
}

void PawnGridMovement::CompletePath() {
    ClearState();
    onPathCompleted.Invoke();
}

void PawnGridMovement::DeliverCancellation() {
    ClearState();
    onPathCancelled.Invoke(std::exchange(cancelState, PathCancelState::NotCancelled));
}

void PawnGridMovement::Abort() {
    Release(squareMovingFrom);
    ClearState();
}

void PawnGridMovement::Cleanup() {
    // Must come before Abort, which forgets the square ahead without giving it up.
    Release(squareMovingTo);
    Abort();
}

void PawnGridMovement::Release(const Ref<GridSquare>& square) {
    // The square may have passed to someone else by now, and then it is not this pawn's to free.
    if (square && square->OccupyingObject() == &owner) square->Unoccupy(owner);
}

void PawnGridMovement::ClearState() {
    for (const Ref<GridSquare>& square : remainingPath) {
        if (square) square->onOccupied.RemoveListeners(this);
    }
    remainingPath.clear();
    squareMovingFrom = squareMovingTo = destinationSquare = nullptr;
}

void PawnGridMovement::OnPathSquareOccupied(GridObject& occupyingObject) {
    // The pawn's own steps raise this event too.
    if (&occupyingObject == &owner) return;
    cancelState = PathCancelState::PathInterrupted;
    auto* pawn = dynamic_cast<Pawn*>(&occupyingObject);
    if (pawn && pawn->Team() != owner.Team()) owner.AI().SetNewTarget(pawn);
}

// Diagonal steps count as one. With the end 3 across and 1 up, three steps left mean no detour;
// the end is about 3.16 away, so the target must be at least about 3.66 away.
bool PawnGridMovement::IsOptimal() const {
    const Pawn* target = owner.AI().Target();
    if (!target || !target->CurrentOccupiedSquare() || remainingPath.empty()) return false;
    const Vector2Int here = owner.CurrentOccupiedSquare()->position;
    const Vector2Int toEnd = glm::abs(remainingPath.back()->position - here);
    const Vector2Int toTarget = target->CurrentOccupiedSquare()->position - here;
    if (glm::length(Vector2(toEnd)) > glm::length(Vector2(toTarget)) - 0.5f) return false;
    return std::ssize(remainingPath) - 1 <= std::max(toEnd.x, toEnd.y);
}

void PawnFreeMovement::MoveTo(const Vector3& destination, float seconds) {
    constexpr float closeEnough = 0.1f;
    origin = owner.Position();
    const bool isThere = glm::distance(origin, destination) < closeEnough;
    target = isThere ? origin : destination;
    progress = isThere ? 1 : 0;
    duration = seconds;
}

void PawnFreeMovement::HandleUpdate(float deltaTime) {
    // A duration of zero arrives with this update instead of dividing by zero.
    progress = duration > 0 ? Math::Clamp01(progress + deltaTime / duration) : 1;
    owner.SetPosition(Math::Lerp(origin, target, progress));
    if (progress >= 1) onArrived.Invoke();
}
