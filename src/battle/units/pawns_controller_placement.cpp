/*
 * Places the player's pawns on field and bench squares, merges equal ones, and handles drags and
 * swaps. A spawn either merges at once or takes a field square, then a bench square, and opens the
 * replace menu when there is neither. Squares and the active and benched lists are separate state:
 * a pawn is placed first, then MatchListToSquare brings its list into line. TryMergePlayerPawns
 * only picks and returns a square, so its callers must place the merged pawn. A swap moves both
 * pawns at once in the grid, while a sequence slides the displaced one into view.
 */
#include <algorithm>
#include <stdexcept>

#include "battle/grid/dynamic_grid.h"
#include "battle/merging/merge_controller.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "engine/time/time.h"
#include "game/run/game_mode_controller.h"
#include "ui/hud/battle_prep.h"
#include "ui/hud/ui_hud.h"
#include "ui/shell/ui_controller.h"

Pawn* PawnsController::SpawnPlayerPawn(CardID id, int starLevel, bool shouldDirty) {
    const bool merges = CanMergeAfterSpawn(id, starLevel);
    // A merging spawn needs no free square, so it works even with field and bench full.
    // CanMergeAfterSpawn must then agree with TryMergePlayerPawns, whose result is dereferenced
    // below.
    GridSquare* square = merges ? nullptr : TryGetPlayerFieldSquare();
    if (!merges && !square) square = TryGetBenchSquare();
    if (!merges && !square) {
        World().OpenReplaceMenu(GameMode().SetBenchFullRolledHero(id, starLevel));
        return nullptr;
    }

    Pawn& pawn = CreatePawn(id, Team::Player, starLevel, false, true);
    if (merges) square = TryMergePlayerPawns(pawn, nullptr);
    lastSpawnedPawn = pawn;
    pawn.TryPlaceOnSquare(*square, true);
    RegisterPlayerPawn(pawn, !square->benchSquare, shouldDirty);
    return &pawn;
}

// A forced location is used up only when its square can be taken; otherwise it stays set and the
// caller gets null.
GridSquare* PawnsController::TryGetPlayerFieldSquare() {
    if (IsAtUnitLimit()) return nullptr;
    if (!forcedLocation) return Grid().GetPlayerSquare();
    GridSquare* square = Grid().GetSquare(*forcedLocation);
    if (!square || !square->CanPlacePlayer()) return nullptr;
    forcedLocation.reset();
    return square;
}

GridSquare* PawnsController::TryGetBenchSquare() const {
    return BenchedPlayerPawnCount() >= Grid().BenchSpots() ? nullptr : Grid().GetBenchSquare();
}

GridSquare* PawnsController::TryGetEnemySquare() const {
    return Grid().GetRandomEnemySquare();
}

bool PawnsController::CanMerge(CardID id, int starLevel, std::size_t unitsNeeded) const {
    return starLevel >= 1 && starLevel < Pawn::maxStarLevel &&
           GetPlayerPawnsWithId(id, starLevel).size() >= unitsNeeded;
}

// Merges two equals into the target and repeats with the raised star level. Three one-star pawns
// make a two-star one, and if two more two-star equals are owned, those go in too. Returns null
// when nothing merged.
GridSquare* PawnsController::TryMergePlayerPawns(Pawn& mergeTarget,
                                                 const std::shared_ptr<MergeOperation>& mergeOperation) {
    std::vector<Pawn*> equals = GetPlayerPawnsWithId(mergeTarget.CardId(), mergeTarget.StarLevel());
    // An upgraded pawn may already be listed, while a spawned one is registered only after
    // merging; erasing it here leaves just the others in both cases.
    std::erase(equals, &mergeTarget);
    if (equals.size() < 2 || mergeTarget.StarLevel() >= Pawn::maxStarLevel) return nullptr;
    Pawn& left = *equals[0];
    Pawn& right = *equals[1];

    GridSquare* square = TakeForcedMergeSquare(std::array{&mergeTarget, &left, &right});
    // These squares must be read before the pawns leave them below. A newly spawned target stands
    // nowhere yet, so it takes the left pawn's square.
    if (!square) square = mergeTarget.CurrentOccupiedSquare();
    if (!square) square = left.CurrentOccupiedSquare();

    mergeTarget.TryStarLevelUp();
    for (Pawn* source : {&left, &right}) {
        UnregisterPlayerPawn(*source);
        source->TryUnoccupyCurrentSquare();
        source->mergingAway = true;
    }
    mergeTarget.TryUnoccupyCurrentSquare();
    const auto operation = World().merge->QueueMergeVisualization(mergeTarget, left, right, *square, mergeOperation);
    onPawnMerged.Invoke(mergeTarget.StarLevel());

    GridSquare* nextSquare = TryMergePlayerPawns(mergeTarget, operation);
    // In a chain the last merge decides the square; null from the inner call means that it found
    // fewer than two equals or the top star level.
    return nextSquare ? nextSquare : square;
}

GridSquare* PawnsController::TakeForcedMergeSquare(std::span<Pawn* const> merging) {
    // The location is cleared whether or not it proves usable, so it serves one merge at most. A
    // square held by one of the merging pawns counts as free.
    const std::optional<Vector2Int> location = std::exchange(forcedLocation, std::nullopt);
    GridSquare* square = location ? Grid().GetSquare(*location) : nullptr;
    if (!square) return nullptr;
    return square->CanPlacePlayer() || std::ranges::count(merging, square->OccupyingPawn()) > 0 ? square : nullptr;
}

void PawnsController::CheckUnitMergeAfterUpgrade(Pawn& pawn) {
    if (!CanMergeAfterUpgrade(pawn.CardId(), pawn.StarLevel())) return;
    GridSquare* square = TryMergePlayerPawns(pawn, nullptr);
    lastSpawnedPawn = pawn;
    pawn.TryPlaceOnSquare(*square, true);
    // The pawn is already registered, but the merge may have carried it between bench and field.
    MatchListToSquare(pawn);
    onPlayerPawnsDirtied.Invoke();
}

void PawnsController::UpdateMergeVisuals(CardID unit, bool oneStarMerge, bool twoStarMerge) const {
    for (const Pawn* pawn : GetPlayerPawnsWithId(unit, 0)) {
        pawn->SetMergeableVisuals(pawn->StarLevel() == 1 ? oneStarMerge : twoStarMerge);
    }
}

void PawnsController::ResetMergeVisuals() const {
    for (const Ref<Pawn>& pawn : AllPlayerPawns()) pawn->SetMergeableVisuals(false);
}

// The pawn must stand on a square, as its current one is dereferenced. Each refusal sends it back
// to its starting position.
void PawnsController::MovePawnToSquare(Pawn& pawn, GridSquare& target) {
    GridSquare* current = pawn.CurrentOccupiedSquare();
    const MergeController& merge = *World().merge;
    if (&target == current || merge.IsPawnWaitingForMergeOperation(&pawn)) return pawn.ReturnToStartingPosition();
    if (!target.isPlayerSquare) {
        Grid().StartEnemyRedFlashAnimation();
        return pawn.ReturnToStartingPosition();
    }

    const Pawn* occupant = target.OccupyingPawn();
    const bool entersField = current->benchSquare && !target.benchSquare;
    // The unit limit matters only for an empty target, since a swap leaves the field count as it
    // was. With five of five fielded, a benched pawn is refused on an empty field square but may
    // swap with a fielded one.
    if (occupant ? merge.IsPawnWaitingForMergeOperation(occupant) : entersField && IsAtUnitLimit()) {
        if (entersField) RefuseForFullField();
        return pawn.ReturnToStartingPosition();
    }

    if (occupant) {
        SwapPawns(*current, target);
    } else {
        pawn.TryUnoccupyCurrentSquare();
        if (!pawn.TryPlaceOnSquare(target, true)) return pawn.ReturnToStartingPosition();
        MatchListToSquare(pawn);
    }
    onPlayerPawnsDirtied.Invoke();
}

void PawnsController::RefuseForFullField() const {
    UI().hud->battlePrepUI->FlashHeroesPlacedWarning();
    Grid().StartPlayerRedFlashAnimation();
}

// Does nothing when list and square agree, as after a move within the field.
void PawnsController::MatchListToSquare(Pawn& pawn) {
    const bool isListedOnField = std::ranges::count(activePlayerPawns, &pawn, &Ref<Pawn>::Get) > 0;
    if (isListedOnField && pawn.Benched()) MovePlayerPawnToBench(pawn);
    if (!isListedOnField && !pawn.Benched()) MovePlayerPawnToField(pawn);
}

void PawnsController::MoveBetween(PawnList& from, PawnList& to, Pawn& pawn, const char* error) {
    // Throws before anything has changed if the pawn is not in the expected list. The events wait
    // until both lists are updated, so listeners read matching counts.
    if (std::erase(from, &pawn) == 0) throw std::logic_error(error);
    to.emplace_back(pawn);
    onActivePlayerPawnsChanged.Invoke(ActivePlayerPawnCount());
    onBenchedPlayerPawnsChanged.Invoke(BenchedPlayerPawnCount());
    onPlayerPawnsDirtied.Invoke();
    UpdatePowers();
}

void PawnsController::SwapPawns(GridSquare& square1, GridSquare& square2) {
    // Ends a swap still under way, because swappingPawn and pawnSwapping hold just one.
    ResetSwapping();
    const Ref<Pawn> dropped = square1.OccupyingPawn();
    const Ref<Pawn> displaced = square2.OccupyingPawn();
    // Both squares are emptied before either is filled, as each pawn goes where the other stood.
    dropped->TryUnoccupyCurrentSquare();
    displaced->TryUnoccupyCurrentSquare();
    dropped->TryPlaceOnSquare(square2, true);
    displaced->TryPlaceOnSquare(square1, false);
    pawnSwapping = StartSequence(_SwapAnimation(displaced, ArtSettings().swap.duration));

    // The one that leaves the field goes first, so that the field is never over its limit.
    MatchListToSquare(dropped->Benched() ? *dropped : *displaced);
    MatchListToSquare(dropped->Benched() ? *displaced : *dropped);
}

Sequence PawnsController::_SwapAnimation(Ref<Pawn> pawn, float time) {
    swappingPawn = pawn;
    pawn->swapping = true;
    const Vector3 start = pawn->Position();
    const Vector3 end = pawn->StartingSquare()->Position();
    pawn->UpdateSortingLayer(true, false);
    // With a duration of 0.5 seconds and frames of 0.125, progress grows by 0.25 and the slide
    // takes four frames. The pawn is tested again after each wait because it may be gone by then.
    for (float progress = 0; progress < 1 && pawn;) {
        progress += Time::Delta() / time;
        pawn->SetPosition(Math::Lerp(start, end, progress));
        co_await NextFrame();
    }
    FinishSwap();
}

void PawnsController::FinishSwap() {
    if (!swappingPawn || swappingPawn->IsDoomed()) return;
    swappingPawn->swapping = false;
    // A pawn that is merging away has already been taken off its square, so it is not sent back.
    if (!swappingPawn->mergingAway) swappingPawn->ReturnToStartingPosition();
}

void PawnsController::ResetSwapping() {
    if (!Swapping()) return;
    pawnSwapping.Stop();
    // The stopped sequence never reaches its own FinishSwap, so it is called here.
    FinishSwap();
}
