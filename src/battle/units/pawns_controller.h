// The roster: the player's units on the bench and on the field, and the enemies. It creates and steps every pawn, and
// keeps its lists in step with the squares. The dead stay listed until they are cleared; clones are listed silently.
//
// pawns_controller.cpp has the lists and the queries, pawns_controller_placement.cpp spawning, merging and moving.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "battle/units/pawn.h"
#include "battle/units/unit_state.h"
#include "framework/events/typed_events.h"

struct MergeOperation;

using PawnList = std::vector<Ref<Pawn>>;

class PawnsController : public GameBehaviour {
public:
    static constexpr const char* PawnIsNotOnBench = "Pawn is not on bench!";
    static constexpr const char* PawnIsNotInField = "Pawn is not in field!";

    void HandleUpdate() override;

    // The live lists: copy one before a loop in which a clone could come or go.
    const PawnList& BenchedPlayerPawns() const { return benchedPlayerPawns; }
    const PawnList& ActivePlayerPawns() const { return activePlayerPawns; }
    const PawnList& ActiveEnemyPawns() const { return activeEnemyPawns; }
    const PawnList& GetOpposingPawns(Team team) const;

    // The bench, then the field.
    PawnList AllPlayerPawns() const;
    int ActivePlayerPawnCount() const { return static_cast<int>(activePlayerPawns.size()); }
    int BenchedPlayerPawnCount() const { return static_cast<int>(benchedPlayerPawns.size()); }
    int OwnedPawns() const { return ActivePlayerPawnCount() + BenchedPlayerPawnCount(); }
    bool FieldEmpty() const { return activePlayerPawns.empty(); }
    bool IsAtUnitLimit() const;
    bool IsPlayerFieldFull() const; // the bench too
    bool HasAliveEnemyPawns() const;
    bool HasAlivePlayerPawns() const;
    bool CanUpgradeUnits() const;

    // The field, then the bench. Level 0 matches any number of stars.
    std::vector<Pawn*> GetPlayerPawnsWithId(CardID id, int level) const;

    // These three look at the field alone.
    Pawn* GetHighestStarLevelPawn() const;
    std::array<int, Pawn::maxStarLevel> GetStarLevelCount() const;
    std::vector<PawnEventInfo> GetPawnsInfo() const;

    // In per cent.
    float GetHealthTotal(bool player) const;

    // The dead count too. Of several as near, the last.
    Pawn* GetClosestFriendlyPawn(const Pawn& pawn, bool ignoreClones) const;
    void PerformFieldWideSplashAttack(const Pawn* source, float damage, TraitType trait) const;

    // Creating. A new pawn or boss is on no square and in no list.

    Pawn& CreatePawn(CardID id, Team team, int starLevel, bool loading, bool canUseTraits);
    Pawn& CreateBoss(const BossSettings& bossSettings);
    Pawn* CreateClone(const Pawn* pawnToClone, GridSquare* square);
    void RemoveClone(Pawn& clone);
    void RegisterPlayerPawn(Pawn& pawn, bool field, bool shouldDirty);
    void UnregisterPlayerPawn(Pawn& pawn);
    void RegisterEnemyPawn(Pawn& pawn);
    void UpdatePowers() const { onSetupChanged.Invoke(); }
    void InitializeEnemyTeamBonus() const;

    // Does not raise `onPlayerPawnsDirtied`. A unit for which there is no card or no room is logged and left out.
    void LoadPawnsData(std::vector<UnitState> activeUnits, std::vector<UnitState> benchedUnits);

    // Clearing. Only `ClearAll` raises events, and so stores empty lists in the active level.

    void DestroyPawns();
    void ClearPlayerPawns();
    void ClearEnemyPawns() { ClearPawnList(activeEnemyPawns); }
    void ClearAll();

    // Back to the starting squares at full health. An opponent that stands on one loses it, until it is reset too.
    void ResetPlayerPawns() { ResetPawns(activePlayerPawns); }
    void ResetEnemyPawns() { ResetPawns(activeEnemyPawns); }

    // Spawning and merging

    // Merges the hero, or puts it on the field or the bench. With no room it opens the replace menu and answers none.
    Pawn* SpawnPlayerPawn(CardID id, int starLevel, bool shouldDirty);
    void SetNextSpawnLocation(Vector2Int location) { forcedLocation = location; }
    bool CanMergeAfterSpawn(CardID id, int starLevel) const { return CanMerge(id, starLevel, 2); }
    bool CanMergeAfterUpgrade(CardID id, int starLevel) const { return CanMerge(id, starLevel, 3); }
    void CheckUnitMergeAfterUpgrade(Pawn& pawn);
    GridSquare* TryGetPlayerFieldSquare();
    GridSquare* TryGetBenchSquare() const;
    GridSquare* TryGetEnemySquare() const;

    // Marks the units that an offered hero would merge with.
    void UpdateMergeVisuals(CardID unit, bool oneStarMerge, bool twoStarMerge) const;
    void ResetMergeVisuals() const;

    // Moving by hand

    // Moves, swaps or sends back a unit that the player has dropped.
    void MovePawnToSquare(Pawn& pawn, GridSquare& target);
    void SwapPawns(GridSquare& square1, GridSquare& square2);
    void MovePlayerPawnToField(Pawn& pawn) {
        MoveBetween(benchedPlayerPawns, activePlayerPawns, pawn, PawnIsNotOnBench);
    }
    void MovePlayerPawnToBench(Pawn& pawn) {
        MoveBetween(activePlayerPawns, benchedPlayerPawns, pawn, PawnIsNotInField);
    }
    bool Swapping() const { return pawnSwapping.IsRunning(); }
    void ResetSwapping();

    Pawn* LastSpawnedPawn() const { return lastSpawnedPawn.Get(); }
    void SetLastSpawnedPawn(Pawn* pawn) { lastSpawnedPawn = pawn; }

    IntEvent onActivePlayerPawnsChanged;
    IntEvent onBenchedPlayerPawnsChanged;
    Event<> onPlayerPawnsDirtied; // the lists should be stored
    Event<> onSetupChanged;       // the powers should be worked out again
    PawnDeathEvent onEnemyDefeated;
    IntEvent onPawnMerged; // with the stars of any new hero or boss that has more than one

    // Set by the scene.
    Template pawnPrefab;
    Ref<Node> pawnsSlot;

private:
    void OnInitialize() override;
    void OnRunStateChanged(RunState newState);
    void OnEnemyPawnDeath(UnitCard& card) { onEnemyDefeated.Invoke(card); }

    DynamicGrid& Grid() const;
    Pawn& InstantiatePawn(Team team);
    void NamePawn(Pawn& pawn);
    PawnList& FieldListOf(Team team) { return team == Team::Player ? activePlayerPawns : activeEnemyPawns; }
    void LoadPlayerPawn(const UnitState& unit, bool onBench);
    GridSquare* FindLoadSquare(const UnitState& unit, bool onBench) const;
    static void ClearPawnList(PawnList& list);
    static void ResetPawns(const PawnList& list);

    bool CanMerge(CardID id, int starLevel, std::size_t unitsNeeded) const;

    // The caller puts the target on the square that this answers. None when there is no merge.
    GridSquare* TryMergePlayerPawns(Pawn& mergeTarget, const std::shared_ptr<MergeOperation>& mergeOperation);
    GridSquare* TakeForcedMergeSquare(std::span<Pawn* const> merging);
    void RefuseForFullField() const;
    void MatchListToSquare(Pawn& pawn);
    void MoveBetween(PawnList& from, PawnList& to, Pawn& pawn, const char* error);
    Sequence _SwapAnimation(Ref<Pawn> pawn, float time);
    void FinishSwap();

    PawnList benchedPlayerPawns;
    PawnList activePlayerPawns;
    PawnList activeEnemyPawns;
    Ref<Pawn> lastSpawnedPawn;
    std::optional<Vector2Int> forcedLocation;
    SequenceHandle pawnSwapping;
    Ref<Pawn> swappingPawn;
    int spawnedPawns = 0; // numbers their names
};
