/*
 * Keeps the player's bench, the player's field and the enemies as three lists, and creates, loads,
 * resets and destroys the pawns in them. Creating and listing are separate steps: a loaded unit
 * gets a square, then is created, placed and registered, while a clone is listed by the method
 * that makes it. Registering and unregistering player pawns raises the count events, which clones
 * bypass. Changes of the run state hide or show the bench and end leftover swaps and merge marks.
 */
#include "battle/units/pawns_controller.h"

#include <algorithm>
#include <stdexcept>

#include "battle/grid/dynamic_grid.h"
#include "battle/world/battle_layers.h"
#include "battle/world/world_controller.h"
#include "framework/logging/dev_log.h"
#include "game/cards/card_asset_database.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/boss_settings.h"
#include "modes/framework/world_data.h"

namespace {

// An empty reference counts as not alive, and an empty list gives false.
bool AnyAlive(const PawnList& list) {
    return std::ranges::any_of(list, [](const Ref<Pawn>& pawn) { return pawn && pawn->IsAlive(); });
}

// By index, since a step can add or remove a clone.
void HandlePawnUpdate(const PawnList& list) {
    // The size is read again on each pass, so a clone appended during the loop is still stepped in
    // the same update.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (Pawn* pawn = list[i].Get()) pawn->HandleUpdate();
    }
}

} // namespace

void PawnsController::OnInitialize() {
    GameMode().onRunStateChanged.AddLazyListener(this, &PawnsController::OnRunStateChanged);
}

// Within one update the player's field acts first, then the enemies, then the bench.
void PawnsController::HandleUpdate() {
    HandlePawnUpdate(activePlayerPawns);
    HandlePawnUpdate(activeEnemyPawns);
    HandlePawnUpdate(benchedPlayerPawns);
}

void PawnsController::OnRunStateChanged(RunState newState) {
    using enum RunState;
    const bool isBenchShown = GameMode().ShouldShowOutOfBattleVisuals(newState);
    for (const Ref<Pawn>& pawn : benchedPlayerPawns) pawn->GetNode().SetActive(isBenchShown);

    // DeletePawn and PreparingForBattle reset both the swap and the merge marks. Battle resets the
    // swap alone, and the two Event states here reset the marks alone.
    const bool isArranging = newState == DeletePawn || newState == PreparingForBattle;
    if (isArranging || newState == Battle) ResetSwapping();
    if (isArranging || newState == Event_AddedPawn || newState == Event_EditSetup) ResetMergeVisuals();
    // Only editing the setup goes on from here, to send the fielded pawns back to their starting
    // squares.
    if (newState != Event_EditSetup) return;
    for (const Ref<Pawn>& pawn : activePlayerPawns) pawn->ReturnToStartingPosition();
}

DynamicGrid& PawnsController::Grid() const {
    return *World().grid;
}

const PawnList& PawnsController::GetOpposingPawns(Team team) const {
    // Static because the method returns a reference, which must outlive the call.
    static const PawnList nobody;
    if (team == Team::Player) return activeEnemyPawns;
    if (team == Team::Enemy) return activePlayerPawns;
    DevLog::LogWarning("", "Can't get opponent pawns. Unknown Team provided: {0}", team);
    return nobody;
}

// The result is a copy, so later changes to the bench or field do not reach it.
PawnList PawnsController::AllPlayerPawns() const {
    PawnList all = benchedPlayerPawns;
    all.insert(all.end(), activePlayerPawns.begin(), activePlayerPawns.end());
    return all;
}

// Clones of player pawns count towards the limit, since CreateClone puts them in the same list.
bool PawnsController::IsAtUnitLimit() const {
    return ActivePlayerPawnCount() >= Grid().ActiveWorld().unitLimit;
}

bool PawnsController::IsPlayerFieldFull() const {
    return IsAtUnitLimit() && BenchedPlayerPawnCount() >= Grid().BenchSpots();
}

bool PawnsController::HasAliveEnemyPawns() const {
    return AnyAlive(activeEnemyPawns);
}

bool PawnsController::HasAlivePlayerPawns() const {
    return AnyAlive(activePlayerPawns);
}

// One pawn below the top star level is enough, on the bench or the field. Without pawns the answer
// is false.
bool PawnsController::CanUpgradeUnits() const {
    return std::ranges::any_of(AllPlayerPawns(),
                               [](const Ref<Pawn>& pawn) { return pawn->StarLevel() < Pawn::maxStarLevel; });
}

std::vector<Pawn*> PawnsController::GetPlayerPawnsWithId(CardID id, int level) const {
    std::vector<Pawn*> found;
    for (const PawnList* list : {&activePlayerPawns, &benchedPlayerPawns}) {
        for (const Ref<Pawn>& pawn : *list) {
            if (pawn->CardId() == id && (level <= 0 || pawn->StarLevel() == level)) found.push_back(pawn.Get());
        }
    }
    return found;
}

// Of several with equal stars the first in the list wins. The empty check comes first because
// max_element would then give the end iterator, which must not be dereferenced.
Pawn* PawnsController::GetHighestStarLevelPawn() const {
    return FieldEmpty() ? nullptr : std::ranges::max_element(activePlayerPawns, {}, &Pawn::StarLevel)->Get();
}

std::array<int, Pawn::maxStarLevel> PawnsController::GetStarLevelCount() const {
    std::array<int, Pawn::maxStarLevel> counts{};
    // Star level 1 is counted in slot 0, level 2 in slot 1. A level outside 1 to maxStarLevel
    // makes at() throw.
    for (const Ref<Pawn>& pawn : activePlayerPawns) ++counts.at(static_cast<std::size_t>(pawn->StarLevel() - 1));
    return counts;
}

std::vector<PawnEventInfo> PawnsController::GetPawnsInfo() const {
    std::vector<PawnEventInfo> infos;
    for (const Ref<Pawn>& pawn : activePlayerPawns) infos.push_back({pawn->CardLevel(), pawn->CardId()});
    return infos;
}

// Health is summed before dividing, so big units weigh more: 50 of 100 and 300 of 300 give 350 /
// 400 * 100 = 87.5, not the mean of 75. An empty list gives 0.
float PawnsController::GetHealthTotal(bool player) const {
    float health = 0;
    float maximum = 0;
    for (const Ref<Pawn>& pawn : player ? activePlayerPawns : activeEnemyPawns) {
        health += pawn->Health();
        maximum += pawn->MaxHealth();
    }
    return maximum > 0 ? health / maximum * 100 : 0;
}

// Null when no other pawn qualifies. Any team but Player searches the enemy list.
Pawn* PawnsController::GetClosestFriendlyPawn(const Pawn& pawn, bool ignoreClones) const {
    Pawn* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Pawn>& other : pawn.Team() == Team::Player ? activePlayerPawns : activeEnemyPawns) {
        if (other == &pawn || (ignoreClones && other->isClone)) continue;
        // The squared distance is enough, because only the order of the distances matters.
        const float distance = pawn.GameBehaviour::SquaredDistanceTo(*other);
        if (distance > best) continue;
        best = distance;
        closest = other.Get();
    }
    return closest;
}

void PawnsController::PerformFieldWideSplashAttack(const Pawn* source, float damage, TraitType trait) const {
    if (!source) return DevLog::LogWarning("", "[Pawns Controller] No source given for DamageAllOpposingPawns");
    if (source->Team() == Team::INVALID) {
        return DevLog::LogWarning("", "[Pawns Controller] Trying to damage opposing pawns without having a team");
    }
    // Loops over a copy, so that a pawn added to or removed from the live list by a hit cannot
    // break the iteration.
    for (const Ref<Pawn>& pawn : PawnList(GetOpposingPawns(source->Team())))
        pawn->ReceiveDamage(damage, nullptr, trait);
}

// Shared first step of CreatePawn and CreateBoss. The layer follows the team passed in, as the
// pawn's own values are filled in afterwards.
Pawn& PawnsController::InstantiatePawn(Team team) {
    auto& pawn = Instantiate<Pawn>(pawnPrefab, pawnsSlot.Get());
    pawn.Initialize(*this);
    pawn.GetNode().SetLayer(team == Team::Player ? BattleLayers::playerPawns : BattleLayers::enemyPawns);
    pawn.onEnemyDefeated.AddLazyListener(this, &PawnsController::OnEnemyPawnDeath);
    return pawn;
}

// Runs last in creation, because the name reads the team and card id from the pawn. The counter
// rises before use, so the first pawn is number 1.
void PawnsController::NamePawn(Pawn& pawn) {
    pawn.GetNode().SetName(Format("Pawn {0} [{1}] [{2}]", ++spawnedPawns, pawn.Team(), pawn.CardId()));
}

Pawn& PawnsController::CreatePawn(CardID id, Team team, int starLevel, bool loading, bool canUseTraits) {
    // Checked before anything is instantiated, so a wrong team leaves no node behind.
    if (team != Team::Player && team != Team::Enemy) {
        throw std::invalid_argument(Format("{0} is not a valid team value.", team));
    }
    Pawn& pawn = InstantiatePawn(team);
    // If the values cannot be set, the half-made pawn is destroyed before the exception goes on to
    // the caller.
    try {
        pawn.SetPawnValues(id, starLevel, team == Team::Enemy, canUseTraits);
    } catch (...) {
        pawn.DestroySelf();
        throw;
    }
    // Loading keeps this event silent, and CreateClone passes loading as true for the same effect.
    if (team == Team::Player && starLevel > 1 && !loading) onPawnMerged.Invoke(starLevel);
    pawn.SetTeam(team);
    if (team == Team::Player) pawn.InitializeTeamBonus();
    NamePawn(pawn);
    return pawn;
}

Pawn& PawnsController::CreateBoss(const BossSettings& bossSettings) {
    Pawn& boss = InstantiatePawn(Team::Enemy);
    boss.SetBossPawn(bossSettings);
    if (boss.StarLevel() > 1) onPawnMerged.Invoke(boss.StarLevel());
    NamePawn(boss);
    return boss;
}

// Null means that the pawn or square was missing, or that the clone could not be placed.
Pawn* PawnsController::CreateClone(const Pawn* pawnToClone, GridSquare* square) {
    if (!pawnToClone || !square) return nullptr;
    const Team team = pawnToClone->Team();
    Pawn& clone = CreatePawn(pawnToClone->CardId(), team, pawnToClone->StarLevel(), true, false);
    clone.isClone = true;
    // CreatePawn takes only a star level, so an enemy's card level is copied separately.
    if (team == Team::Enemy) clone.SetUnitLevel(pawnToClone->CardLevel());
    clone.AI().SetStateToBattle();
    // Placement comes before listing, so a clone that fails here only has to be destroyed.
    if (!clone.TryPlaceOnSquare(*square, true)) {
        clone.DestroySelf();
        return nullptr;
    }
    FieldListOf(team).emplace_back(clone);
    return &clone;
}

// Pawns that are not clones are ignored. The entry leaves the list before the pawn is destroyed,
// and no count event follows.
void PawnsController::RemoveClone(Pawn& clone) {
    if (!clone.isClone) return;
    std::erase(FieldListOf(clone.Team()), &clone);
    clone.DestroySelf();
}

// The list changes before its event goes out, so listeners that query the roster see the new
// count.
void PawnsController::RegisterPlayerPawn(Pawn& pawn, bool field, bool shouldDirty) {
    if (field) {
        activePlayerPawns.emplace_back(pawn);
        onActivePlayerPawnsChanged.Invoke(ActivePlayerPawnCount());
    } else {
        benchedPlayerPawns.emplace_back(pawn);
        onBenchedPlayerPawnsChanged.Invoke(BenchedPlayerPawnCount());
    }
    if (shouldDirty) onPlayerPawnsDirtied.Invoke();
}

// Benched() picks the list to search, so it must still agree with where the pawn is listed. The
// pawn itself is not destroyed.
void PawnsController::UnregisterPlayerPawn(Pawn& pawn) {
    if (pawn.Benched()) {
        if (std::erase(benchedPlayerPawns, &pawn) == 0) DevLog::Log("", "Tried to delete pawn not in bench");
        onBenchedPlayerPawnsChanged.Invoke(BenchedPlayerPawnCount());
    } else {
        if (std::erase(activePlayerPawns, &pawn) == 0) DevLog::Log("", "Tried to delete pawn not in field");
        onActivePlayerPawnsChanged.Invoke(ActivePlayerPawnCount());
    }
    onPlayerPawnsDirtied.Invoke();
}

void PawnsController::RegisterEnemyPawn(Pawn& pawn) {
    activeEnemyPawns.emplace_back(pawn);
    UpdatePowers();
}

// CreatePawn sets up the team bonus for player pawns only; the listed enemies get theirs through
// this call.
void PawnsController::InitializeEnemyTeamBonus() const {
    for (const Ref<Pawn>& pawn : activeEnemyPawns) pawn->InitializeTeamBonus();
}

// Field units go first, and one without room on the field can take a bench place before the
// benched units load. The powers are worked out once, after all units are in.
void PawnsController::LoadPawnsData(std::vector<UnitState> activeUnits, std::vector<UnitState> benchedUnits) {
    for (const UnitState& unit : activeUnits) LoadPlayerPawn(unit, false);
    for (const UnitState& unit : benchedUnits) LoadPlayerPawn(unit, true);
    UpdatePowers();
}

void PawnsController::LoadPlayerPawn(const UnitState& unit, bool onBench) {
    // The card is looked up first because FindLoadSquare dereferences it for field units.
    GridSquare* square = CardDatabase().GetUnit(unit.card) ? FindLoadSquare(unit, onBench) : nullptr;
    if (!square) return DevLog::LogError("", "The saved unit {0} has no card or no room, and is left out", unit.card);
    Pawn& pawn = CreatePawn(unit.card, Team::Player, unit.starLevel, true, true);
    lastSpawnedPawn = pawn;
    pawn.TryPlaceOnSquare(*square, true);
    // The square found decides the list, not onBench: a field unit that fell back to the bench is
    // registered there.
    RegisterPlayerPawn(pawn, !square->benchSquare, false);
}

// A field unit tries its saved square, then one that suits its card's placement, then the bench. A
// bench unit tries its saved place, then any the grid offers, never the field. With 8 places, a
// saved x of 8 is out of range and takes the fallback.
GridSquare* PawnsController::FindLoadSquare(const UnitState& unit, bool onBench) const {
    if (onBench) {
        const bool exists = unit.xPosition >= 0 && unit.xPosition < Grid().BenchSpots();
        if (exists && !Grid().GetBenchSquare(unit.xPosition).Occupied()) return &Grid().GetBenchSquare(unit.xPosition);
    } else {
        GridSquare* square = Grid().GetGridSquare(unit.xPosition, unit.yPosition);
        if (square && square->CanPlacePlayer()) return square;
        square = Grid().GetPlayerSquareByPlacement(CardDatabase().GetUnit(unit.card)->placement);
        if (square) return square;
    }
    return Grid().GetBenchSquare();
}

void PawnsController::ClearPawnList(PawnList& list) {
    // The exchange empties the list before the first pawn is destroyed, so code that runs during
    // destruction finds no dying pawns in it.
    for (const Ref<Pawn>& pawn : std::exchange(list, {})) {
        if (pawn) pawn->DestroySelf();
    }
}

void PawnsController::DestroyPawns() {
    ClearPlayerPawns();
    ClearEnemyPawns();
}

void PawnsController::ClearPlayerPawns() {
    // A running swap works on a pawn that is about to be destroyed, so it is stopped first.
    pawnSwapping.Stop();
    ClearPawnList(benchedPlayerPawns);
    ClearPawnList(activePlayerPawns);
}

// The events follow the clearing, so listeners already find the lists empty. Numbering of pawn
// names starts over.
void PawnsController::ClearAll() {
    DestroyPawns();
    onBenchedPlayerPawnsChanged.Invoke(0);
    onActivePlayerPawnsChanged.Invoke(0);
    onPlayerPawnsDirtied.Invoke();
    spawnedPawns = 0;
}

void PawnsController::ResetPawns(const PawnList& list) {
    // A reset can remove a clone from the list.
    for (const Ref<Pawn>& pawn : PawnList(list)) {
        if (!pawn->IsDoomed()) pawn->ResetAndPickUp();
    }
    // A second pass, so that resets are finished before any pawn goes home. It reads the live
    // list, which no longer holds clones removed by the first.
    for (const Ref<Pawn>& pawn : list) {
        const GridSquare* home = pawn->StartingSquare();
        // Whoever still stands on the starting square is taken off the grid first. A pawn without
        // a starting square skips this.
        if (Pawn* intruder = home ? home->OccupyingPawn() : nullptr) intruder->LeaveGrid();
        pawn->ReturnToStartingPosition();
    }
}
