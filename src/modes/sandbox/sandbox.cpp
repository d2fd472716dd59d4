/*
 * Runs a battlefield as a game mode of its own, with units put down by direct calls. Install
 * builds the mode and its level, puts it in place of the active mode and starts preparation; Reset
 * does the last part again on an emptied field. Units live in the world's pawn controller, while
 * the level supplies the saved ones to OnLevelStateLoaded.
 */
#include "modes/sandbox/sandbox.h"

#include <stdexcept>

#include "battle/grid/dynamic_grid.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"

namespace {

// A negative row picks the bench square at column x, so (2, -1) is bench square 2; other rows are
// looked up on the grid, which may have no such square.
void PlaceOrThrow(Pawn& pawn, const DynamicGrid& grid, Vector2Int at) {
    GridSquare* square = at.y < 0 ? &grid.GetBenchSquare(at.x) : grid.GetSquare(at);
    if (!square || !pawn.TryPlaceOnSquare(*square, true)) throw std::invalid_argument("The square is missing or taken");
}

} // namespace

Sandbox& Sandbox::Install(::GameController& root, const WorldData& world) {
    Node& node = root.GetNode().AddChild("Sandbox");
    auto& sandbox = node.Add<Sandbox>();
    sandbox.worldData = world;
    sandbox.level = node.Add<BaseLevel<BaseLevelState>>();
    sandbox.level->Initialize(root);
    sandbox.Initialize(root);
    root.callSaveData.insert(root.callSaveData.end(), {sandbox, sandbox.level});

    GameModeController& modes = root.GameMode();
    // The old mode is deactivated while it is still the active one, before the override replaces
    // it.
    if (modes.ActiveGameMode()) modes.ActiveGameMode()->Deactivate();
    modes.OverrideGameMode(sandbox);
    sandbox.Activate();
    sandbox.Prepare();
    return sandbox;
}

void Sandbox::Prepare() {
    if (GameMode().RunState() == RunState::PreparingForBattle) {
        // Raised by hand when the run is already in this state, so that listeners are told even
        // though the state does not change.
        GameMode().onRunStateChanged.Invoke(RunState::PreparingForBattle);
    }
    GameMode().SetRunState(RunState::PreparingForBattle);
}

void Sandbox::Reset(const WorldData& world) {
    CleanUpField(CleanupType::RemoveAll);
    // The level's enemies are what OnLevelStateLoaded loads, so they are emptied before Activate,
    // and worldData is replaced before it too.
    level->SetEnemyUnits({});
    worldData = world;
    Activate();
    Prepare();
}

void Sandbox::OnLevelStateLoaded() {
    GameModeBase::OnLevelStateLoaded();
    // The grid is made first, as the loaded units need its squares.
    World().grid->GenerateWorldGrid();
    World().pawns->LoadPawnsData(level->ActiveUnits(), level->BenchedUnits());
    World().LoadEnemies(level->EnemyUnits());
}

Pawn& Sandbox::AddPlayer(CardID id, Vector2Int square, int stars) {
    Pawn& pawn = World().pawns->CreatePawn(id, Team::Player, stars, true, true);
    PlaceOrThrow(pawn, *World().grid, square);
    // Registered after placing, because Benched() has to reflect the square the pawn was given.
    World().pawns->RegisterPlayerPawn(pawn, !pawn.Benched(), true);
    return pawn;
}

Pawn& Sandbox::AddEnemy(CardID id, Vector2Int square, int stars, int cardLevel) {
    Pawn& pawn = World().pawns->CreatePawn(id, Team::Enemy, stars, true, true);
    pawn.SetUnitLevel(cardLevel);
    pawn.SetFacingDirection(true);
    PlaceOrThrow(pawn, *World().grid, square);
    World().pawns->RegisterEnemyPawn(pawn);
    // Saved after registration, so that the new pawn is among the enemies by then.
    World().SaveEnemyPawns();
    return pawn;
}

void Sandbox::CardSelected(CardID id, int starLevel) {
    ClearSelectPawnOptions();
    Pawn* pawn = World().pawns->SpawnPlayerPawn(id, starLevel, true);
    // With no pawn spawned the run state stays as it was, though the options are already cleared.
    if (!pawn) return;
    GameMode().SetRunState(RunState::PawnSpawn);
    pawn->DoSpawnActions();
}

void Sandbox::OnRunStateChanged(RunState newState) {
    if (newState == RunState::ChoosingPawn) World().OnChoosingPawnGameState();
}
