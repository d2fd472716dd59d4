// The battle as a whole. It starts and steps the battle's controllers, calls the outcome, sets up the enemies, stores
// the units in the active level, and runs the choice that a full bench forces on the player.
#pragma once

#include <span>
#include <vector>

#include "battle/stage/world_stage.h"
#include "battle/units/unit_state.h"
#include "game/run/run_state.h"

class CharacterSelectionController;
class DynamicGrid;
class GridSquare;
class ILevel;
class LevelUIController;
class MergeController;
class Pawn;
class PawnsController;
class ProjectilesManager;
class RigController;
class TeamBonusController;
class TreasureChestController;
struct BenchFullRolledUnit;
struct BossSettings;

class WorldController : public WorldStage {
public:
    void HandleUpdate() override;

    // Throws until a world has been loaded.
    ILevel& ActiveLevel() const;

    void StartBattle() const;
    void WinBattle() const;
    void LoseBattle() const;

    // Holds back the start button and the player's hand after a hero was placed. The game mode hosts the sequence, and
    // clears the flag if it is cut off.
    Sequence _DoBattlePrepCooldown();
    bool BattlePrepCooldown() const { return battlePrepCooldown; }
    void SetBattlePrepCooldown(bool value) { battlePrepCooldown = value; }

    // Nobody is on the way to or from the display line.
    bool PawnsAreInPosition() const;
    void OnChoosingPawnGameState() const { MoveActivePlayerPawnsToDisplay(); }
    void MoveActivePlayerPawnsToDisplay() const;

    // Clones are never stored.
    static std::vector<UnitState> CreateUnitState(std::span<const Ref<Pawn>> units);
    void SavePlayerPawns() const;
    void SaveEnemyPawns() const;
    void SaveAllPawns() const;

    // From the level's record as well as from the grid.
    void ClearPlayerPawns() const;

    // Each of these replaces the enemies, leaving out with an error those whose card has no unit. The caller stores
    // what `CreateEnemies` answers.
    std::vector<UnitState> CreateEnemies(std::span<const PawnCreationParameter> parameters) const;
    void CreateBoss(const BossSettings& bossSettings) const;
    void LoadEnemies(std::span<const UnitState> enemyStates) const;

    // With field and bench full: the page calls `ReplaceCharacter` as it opens and `DiscardBenchFullRolledCharacter` as
    // it closes, and a tap on a benched unit in between leads to `DeleteCharacter`.
    void OpenReplaceMenu(const BenchFullRolledUnit& unit);
    void ReplaceCharacter() const;
    void DeleteCharacter(Pawn& pawn) const;
    void DiscardBenchFullRolledCharacter() const;

    // Raised by the game modes.
    Event<> onRoundWon;

    // Set by the scene.
    Ref<DynamicGrid> grid;
    Ref<TeamBonusController> teamBonus;
    Ref<::InputSystem> input;
    Ref<PawnsController> pawns;
    Ref<CharacterSelectionController> selection;
    Ref<RigController> rigController;
    Ref<LevelUIController> levelUI;
    Ref<MergeController> merge;
    Ref<TreasureChestController> treasureChest;
    Ref<ProjectilesManager> projectiles;

private:
    bool HasUnitCard(CardID id) const;
    void OnInitialize() override;
    void OnRunStateChanged();

    int BackgroundStageIndex() const override;
    int GridWidth() const override;
    void OnThemeApplied(const ::ArtSettings::WorldSettings& worldSettings) override;
    void ShowBenchVisuals(bool isShown) override;
    void TriggerLegendaryOnGrid(float intensity) override;

    void CheckOutcome() const;
    Pawn& CreateEnemy(CardID id, int stars, int level, bool loading) const;
    bool EnlistEnemy(Pawn& pawn, GridSquare& square) const;
    Sequence ShowReplaceMenu(BenchFullRolledUnit unit);
    void SetReplacing(bool replacing) const;

    bool battlePrepCooldown = false;
};
