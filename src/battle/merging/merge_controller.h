// Plays the merges that the roster has decided, and the upgrade that gives one unit a star. The rules have changed
// before a sequence starts; a sequence whose unit is cleared away meanwhile simply ends.
#pragma once

#include <memory>
#include <vector>

#include "framework/events/typed_events.h"
#include "game/audio/audio_ids.h"
#include "game/root/game_behaviour.h"

class Character;
class GridSquare;
class Pawn;

struct MergeOperation {
    Ref<GridSquare> targetSquare;
    Ref<Pawn> targetPawn; // the one that stays
    Ref<Pawn> sourcePawnLeft;
    Ref<Pawn> sourcePawnRight;
    int starLevel = 1;
    std::shared_ptr<MergeOperation> dependsUpon;
};

class MergeController : public GameBehaviour {
public:
    using Operation = std::shared_ptr<MergeOperation>;

    bool Merging() const { return !operationsQueue.empty() || !operationsInProgress.empty() || isUpgradingPawn; }
    bool IsUpgradingPawn() const { return isUpgradingPawn; }

    // A source, or the target of a merge that has not started.
    bool IsPawnWaitingForMergeOperation(const Pawn* pawn) const;

    // The target has its new star already. The merge starts once `dependsUpon`, which may be none, has finished.
    Operation QueueMergeVisualization(Pawn& target, Pawn& sourceLeft, Pawn& sourceRight, GridSquare& targetSquare,
                                      Operation dependsUpon);

    // The unit has its new star when this returns.
    void StartStarUpgrade(Pawn& target, GridSquare& square, int starLevel);

    // A star upgrade does not raise it.
    BoolEvent OnMergingChanged;

private:
    void CheckQueuedMergeOperations();
    void StartMergeOperation(const Operation& operation);
    bool IsPending(const Operation& operation) const;

    Sequence _DoMergeSequence(Operation operation);
    Sequence PlayMerge(Operation operation);
    void GatherSources(const MergeOperation& operation) const;
    Sequence _DoStarUpgrade(Ref<Pawn> target, Ref<GridSquare> square, int starLevel);
    Sequence PlayUpgrade(Ref<Pawn> target, Ref<GridSquare> square, int starLevel);

    void StartFusion(Pawn& target, const GridSquare& square, int starLevel, AudioSampleID sound) const;
    void ConditionallySpawnMergeDisappearParticle(const Pawn& pawn, const GridSquare& targetSquare,
                                                  int starLevel) const;

    std::vector<Operation> operationsQueue;
    std::vector<Operation> operationsInProgress;
    bool isUpgradingPawn = false;
};
