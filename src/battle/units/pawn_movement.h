// The two ways a pawn walks. The AI decides, and hears back through the events.
#pragma once

#include <vector>

#include "battle/grid/path_search.h"
#include "battle/units/pawn_component.h"
#include "engine/events/event.h"

class GridObject;
class Pawn;

enum class PathCancelState {
    NotCancelled,
    ManualCancel,
    PathInterrupted,
    PathStale,
    PathNotOptimal,
    ErrorAlreadyOccupied
};

using PathCancelStateEvent = Event<PathCancelState>;

// Square by square, in battle. During a step the pawn holds both squares, and the one ahead is its current square.
class PawnGridMovement : public IPawnComponent {
public:
    explicit PawnGridMovement(Pawn& owner) : owner(owner) {}

    void SetCardData(const UnitAsset& card) override { unitCard = &card; }
    void HandleUpdate(float deltaTime) override;
    void Cleanup() override;

    // Ignored while an earlier path is unfinished.
    void SetPath(GridPath path);

    // The step in progress is finished first.
    void CancelPath(PathCancelState reason) { cancelState = reason; }

    // Stops at once, keeping only the square ahead.
    void Abort();

    bool IsDestination(const GridSquare* square) const { return destinationSquare == square; }

    // No detour is left, and the path's end is clearly nearer than the target.
    bool IsOptimal() const;

    Event<> onPathCompleted;
    PathCancelStateEvent onPathCancelled;
    Event<> onMoved; // a step has begun

private:
    void StartMovingToNextSquare();
    void CompletePath();
    void DeliverCancellation();
    void ClearState();
    void Release(const Ref<GridSquare>& square);
    void OnPathSquareOccupied(GridObject& occupyingObject);

    Pawn& owner;
    const UnitAsset* unitCard = nullptr;
    std::vector<Ref<GridSquare>> remainingPath; // begins with the square being walked to
    Ref<GridSquare> destinationSquare;
    Ref<GridSquare> squareMovingFrom;
    Ref<GridSquare> squareMovingTo;
    float squareTransitionProgress = 0;
    PathCancelState cancelState = PathCancelState::NotCancelled;
};

// In a straight line, to and from the display line. The pawn keeps its square meanwhile.
class PawnFreeMovement : public IPawnComponent {
public:
    explicit PawnFreeMovement(Pawn& owner) : owner(owner) {}

    void SetCardData(const UnitAsset&) override {}
    void HandleUpdate(float deltaTime) override;
    void Cleanup() override {}

    // A pawn that is all but there stays put, and arrives with the next update.
    void MoveTo(const Vector3& destination, float seconds);

    Event<> onArrived;

private:
    Pawn& owner;
    Vector3 origin;
    Vector3 target;
    float duration = 1;
    float progress = 0;
};
