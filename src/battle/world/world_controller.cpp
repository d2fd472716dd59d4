/*
 * Runs a battle from the placing of the enemies to its outcome. Initialization starts the
 * sub-controllers and then subscribes to events; from there HandleUpdate steps the controllers
 * and, during a battle, turns a side without living pawns into a change of run state. Units pass
 * between the grid and the active level's record as UnitState, and the roster's dirtied event
 * saves the player's side. The full-bench choice runs from OpenReplaceMenu through
 * ReplaceCharacter to either DeleteCharacter or DiscardBenchFullRolledCharacter, with the lock on
 * state changes held in between.
 */
#include "battle/world/world_controller.h"

#include <algorithm>
#include <stdexcept>

#include "battle/grid/bench_visuals.h"
#include "battle/grid/dynamic_grid.h"
#include "battle/grid/pawn_display.h"
#include "battle/input/input_system.h"
#include "battle/merging/merge_controller.h"
#include "battle/projectiles/projectiles_manager.h"
#include "battle/team/character_selection_controller.h"
#include "battle/team/team_bonus_controller.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/gameplay_controller.h"
#include "framework/logging/dev_log.h"
#include "game/cards/card_asset_database.h"
#include "game/remote/rig_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/world_settings.h"
#include "game/settings/game_settings.h"
#include "modes/arena/event_game_mode.h"
#include "modes/campaign/boss_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/treasure_chest.h"
#include "modes/framework/game_mode.h"
#include "ui/hud/battle_prep.h"
#include "ui/hud/ui_hud.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

constexpr const char* noRoomForEnemy =
    "Unable to spawn the desired amount of enemies, no more grid squares to place on.";
constexpr const char* enemyNotPlaced = "Unable to place enemy on grid, which should never happen at this point.";

// Needs a pawn with a starting square, since that square is stored and not the pawn's current
// position. CreateUnitState checks for it, and CreateEnemies calls this only after a successful
// placement.
UnitState StateOf(const Pawn& pawn) {
    const Vector2Int square = pawn.StartingSquare()->position;
    return {{square.x, square.y}, pawn.StarLevel(), pawn.CardId(), pawn.FixedCardLevel()};
}

} // namespace

void WorldController::OnInitialize() {
    teamBonus->Initialize(*this);
    grid->Initialize(*this);
    input->Initialize(*this);
    pawns->Initialize(*this);
    selection->Initialize(*this);
    levelUI->Initialize(*this);
    rigController->Initialize(*this);
    merge->Initialize(*this);
    treasureChest->Initialize(*this);
    projectiles->Initialize(*this);

    // Subscribed after the controllers are initialized, so nothing they raise during their own
    // start saves or redraws a world that is half set up.
    pawns->onPlayerPawnsDirtied.AddListener(this, &WorldController::SavePlayerPawns);
    GameController().onGameInitEnd.AddListener(this, &WorldController::OnRunStateChanged);
    GameMode().onRunStateChanged.AddListener(this, &WorldController::OnRunStateChanged);
}

void WorldController::HandleUpdate() {
    teamBonus->HandleUpdate();
    grid->HandleUpdate();
    input->HandleUpdate();
    pawns->HandleUpdate();
    selection->HandleUpdate();
    treasureChest->HandleUpdate();
    // Judged after the pawns have been stepped, so a side that falls in this update loses in this
    // update. Outside Battle an empty field has no outcome.
    if (GameMode().RunState() == RunState::Battle) CheckOutcome();
    if (updateBackgrundSize) UpdateBackground(GameMode().RunState());
}

void WorldController::CheckOutcome() const {
    // The enemy side is asked first, so if the last pawns of both sides fall in the same update,
    // the player wins.
    if (!pawns->HasAliveEnemyPawns()) {
        WinBattle();
    } else if (!pawns->HasAlivePlayerPawns()) {
        LoseBattle();
    }
}

// Takes no state, so it can serve the end of the game's initialization and a theme change as well
// as a new run state, and reads the current state itself.
void WorldController::OnRunStateChanged() {
    SetBackgroundVisuals(!GameMode().IsInMenu());
    UpdateBackground(GameMode().RunState());
}

int WorldController::BackgroundStageIndex() const {
    return GameMode().CampaignActive() ? GameMode().campaignGameMode->CurrentStageIndex() : 0;
}

int WorldController::GridWidth() const {
    return grid->Width();
}

void WorldController::OnThemeApplied(const ::ArtSettings::WorldSettings& worldSettings) {
    grid->UpdateBenchVisuals(worldSettings.themeId);
    OnRunStateChanged();
}

void WorldController::ShowBenchVisuals(bool isShown) {
    grid->benchVisuals->GetNode().SetActive(isShown);
}

void WorldController::TriggerLegendaryOnGrid(float intensity) {
    grid->OnLegendary(intensity);
}

ILevel& WorldController::ActiveLevel() const {
    const IGameMode* mode = GameMode().ActiveGameMode();
    // A mode can be active without a level, so both are checked before the reference is given out.
    if (!mode || !mode->ActiveLevel()) throw std::logic_error("No world has been loaded");
    return *mode->ActiveLevel();
}

void WorldController::StartBattle() const {
    GameMode().SetRunState(RunState::Battle);
}

void WorldController::WinBattle() const {
    GameMode().SetRunState(RunState::WinningSequence);
}

void WorldController::LoseBattle() const {
    GameMode().SetRunState(RunState::LosingSequence);
}

// The wait has two parts, one after the other: first the configured seconds, then as long as a
// pawn is still moving on the display. With 2 seconds configured and a pawn that arrives after 3,
// the button comes back after 3.
Sequence WorldController::_DoBattlePrepCooldown() {
    battlePrepCooldown = true;
    UI().hud->battlePrepUI->startBattleButton->SetCooldown();
    co_await Seconds(GameSettings().startButtonCooldown);
    co_await Until([this] { return PawnsAreInPosition(); });
    UI().hud->battlePrepUI->startBattleButton->CooldownCompleted();
    battlePrepCooldown = false;
}

bool WorldController::PawnsAreInPosition() const {
    return std::ranges::none_of(pawns->ActivePlayerPawns(),
                                [](const Ref<Pawn>& pawn) { return pawn->AI().IsMovingOnDisplay(); });
}

void WorldController::MoveActivePlayerPawnsToDisplay() const {
    if (pawns->FieldEmpty()) return;
    PawnList line = pawns->ActivePlayerPawns();
    // Puts pawns of the same card side by side; the stable sort keeps the order within a card.
    // Cards 7, 3, 7 become 3, 7, 7, with the first 7 still ahead of the second.
    std::stable_sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a->CardId() < b->CardId(); });
    const std::vector<Vector3> places = grid->displayLine->GetPositions(pawns->ActivePlayerPawnCount());
    for (std::size_t i = 0; i < line.size(); ++i) line[i]->displayPosition = places[i];
}

std::vector<UnitState> WorldController::CreateUnitState(std::span<const Ref<Pawn>> units) {
    std::vector<UnitState> states;
    for (const Ref<Pawn>& pawn : units) {
        // Empty references and pawns without a starting square are skipped as well as clones, so
        // the answer can be shorter than the input.
        if (pawn && pawn->StartingSquare() && !pawn->isClone) states.push_back(StateOf(*pawn));
    }
    return states;
}

void WorldController::SavePlayerPawns() const {
    ActiveLevel().SetActiveUnits(CreateUnitState(pawns->ActivePlayerPawns()));
    ActiveLevel().SetBenchedUnits(CreateUnitState(pawns->BenchedPlayerPawns()));
}

void WorldController::SaveEnemyPawns() const {
    ActiveLevel().SetEnemyUnits(CreateUnitState(pawns->ActiveEnemyPawns()));
}

void WorldController::SaveAllPawns() const {
    SavePlayerPawns();
    SaveEnemyPawns();
}

void WorldController::ClearPlayerPawns() const {
    ActiveLevel().SetActiveUnits({});
    ActiveLevel().SetBenchedUnits({});
    pawns->ClearPlayerPawns();
}

Pawn& WorldController::CreateEnemy(CardID id, int stars, int level, bool loading) const {
    Pawn& pawn = pawns->CreatePawn(id, Team::Enemy, stars, loading, true);
    pawn.SetUnitLevel(level);
    return pawn;
}

bool WorldController::EnlistEnemy(Pawn& pawn, GridSquare& square) const {
    pawns->RegisterEnemyPawn(pawn);
    pawn.SetFacingDirection(true);
    return pawn.TryPlaceOnSquare(square, true);
}

// A saved enemy may be of a hero that the game no longer has, which no pawn can be made of.
bool WorldController::HasUnitCard(CardID id) const {
    if (CardDatabase().GetUnit(id)) return true;
    DevLog::LogError("", "The enemy {0} has no card, and is left out", id);
    return false;
}

std::vector<UnitState> WorldController::CreateEnemies(std::span<const PawnCreationParameter> parameters) const {
    pawns->ClearEnemyPawns();
    std::vector<UnitState> states;
    for (const auto& [id, stars, level] : parameters) {
        // A missing card skips one enemy, while a missing square ends the loop: the enemies placed
        // so far stay and are answered.
        if (!HasUnitCard(id)) continue;
        GridSquare* square = grid->GetEnemySquare(id);
        if (!square) {
            DevLog::LogError("", noRoomForEnemy);
            break;
        }
        Pawn& pawn = CreateEnemy(id, stars, level, false);
        if (EnlistEnemy(pawn, *square)) {
            states.push_back(StateOf(pawn));
        } else {
            DevLog::LogError("", enemyNotPlaced);
        }
    }
    return states;
}

void WorldController::CreateBoss(const BossSettings& bossSettings) const {
    pawns->ClearEnemyPawns();
    Pawn& boss = pawns->CreateBoss(bossSettings);
    boss.GetNode().SetLocalScale(bossSettings.bossIncreasedSize);
    // Unlike CreateEnemies, which logs a failed placement and goes on, this throws.
    if (!EnlistEnemy(boss, grid->GetMiddleOfEnemyField())) throw std::runtime_error(enemyNotPlaced);
}

void WorldController::LoadEnemies(std::span<const UnitState> enemyStates) const {
    pawns->ClearEnemyPawns();
    for (const UnitState& unit : enemyStates) {
        if (!HasUnitCard(unit.card)) continue;
        GridSquare* square = grid->GetGridSquare(unit.xPosition, unit.yPosition);
        // The stored square is preferred; if it does not exist or cannot take an enemy, the grid
        // picks one for the card. An enemy stored at 3, 5 on a grid without that square can thus
        // still appear elsewhere.
        if (!square || !square->CanPlaceEnemy()) square = grid->GetEnemySquare(unit.card);
        if (!square) return DevLog::LogError("", noRoomForEnemy);
        Pawn& pawn = CreateEnemy(unit.card, unit.starLevel, unit.enemyLevel, true);
        if (!EnlistEnemy(pawn, *square)) throw std::runtime_error(enemyNotPlaced);
    }
}

void WorldController::OpenReplaceMenu(const BenchFullRolledUnit& unit) {
    StartSequence(ShowReplaceMenu(unit));
}

// Takes the unit by value: the sequence outlives the call to OpenReplaceMenu, and a reference
// could dangle once NextFrame has suspended it.
Sequence WorldController::ShowReplaceMenu(BenchFullRolledUnit unit) {
    co_await NextFrame();
    GameMode().SetRunState(RunState::DeletePawn);
    UIPages().OpenBenchFullPage(unit);
}

// Ties the lock on state changes to the divider, so whichever way the choice ends, it has to call
// this with false.
void WorldController::SetReplacing(bool replacing) const {
    GameMode().lockStateChange = replacing;
    grid->divider->SetActive(replacing);
}

void WorldController::ReplaceCharacter() const {
    SetReplacing(true);
    input->PrepareToDeleteCharacter();
}

void WorldController::DeleteCharacter(Pawn& pawn) const {
    SetReplacing(false);
    // Taken off the roster while the pawn still exists; after DestroySelf the reference must not
    // be used.
    pawns->UnregisterPlayerPawn(pawn);
    pawn.DestroySelf();
    // The roll is optional. With one, the rolled hero is spawned and the run goes on to PawnSpawn;
    // without one it goes to ChoosingPawn.
    const std::optional<BenchFullRolledUnit> rolled = GameMode().GetBenchFullRolledHero();
    if (rolled) pawns->SpawnPlayerPawn(rolled->id, rolled->starLevel, true);
    GameMode().SetRunState(rolled ? RunState::PawnSpawn : RunState::ChoosingPawn);
}

void WorldController::DiscardBenchFullRolledCharacter() const {
    SetReplacing(false);
    input->CancelDelete();
    // The campaign returns early, so the event mode is touched only outside it, where the rolls
    // left decide the next state.
    if (GameMode().CampaignActive()) {
        GameMode().SetRunState(RunState::PreparingForBattle);
        return;
    }
    const bool hasRollsLeft = GameMode().eventGameMode->Level().HasRollsLeft();
    GameMode().SetRunState(hasRollsLeft ? RunState::Event_AddedPawn : RunState::Event_EditSetup);
}
