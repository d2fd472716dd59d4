/*
 * Builds the battle's node tree and passes the root's start and step down to the world.
 * BuildBattle adds nodes and connects references; the start comes afterwards, when
 * GameplayController initializes WorldController, which in turn initializes the controllers
 * connected here, LevelUIController among them. So the references that the world uses at its start
 * have to be set in BuildBattle first.
 */
#include "battle/world/gameplay_controller.h"

#include "battle/grid/dynamic_grid.h"
#include "battle/grid/grid_view.h"
#include "battle/input/input_system.h"
#include "battle/merging/merge_controller.h"
#include "battle/projectiles/projectiles_manager.h"
#include "battle/team/character_selection_controller.h"
#include "battle/team/team_bonus_controller.h"
#include "battle/units/pawns_controller.h"
#include "battle/view/camera_controller.h"
#include "battle/view/damage_pop_up.h"
#include "battle/world/world_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_service.h"
#include "game/remote/rig_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/treasure_chest.h"
#include "tutorial/ui_tutorial.h"

void GameplayController::OnInitialize() {
    // Added before the world starts, so a run state change raised during that start already
    // reaches the music.
    GameMode().onRunStateChanged.AddListener(this, &GameplayController::OnRunStateChanged);
    worldController->Initialize(*this);
}

void GameplayController::HandleUpdate() {
    worldController->HandleUpdate();
}

void GameplayController::OnRunStateChanged(RunState state) {
    Audio().MusicStart(AudioSettingsAsset::Music::GetMusicId(state));
}

void LevelUIController::OnInitialize() {
    damagePopUpController->Initialize(*this);
    damagePopUpController->PreparePopUps();
    // The canvas lies in world space and takes its camera from the root, which must have its
    // camera controller by now.
    worldSpaceCanvas->worldCamera = GameController().cameraController->camera;
}

namespace {

LevelUIController& BuildLevelUI(Node& world) {
    Node& node = world.AddChild("Level UI");
    auto& levelUI = node.Add<LevelUIController>();
    auto& canvas = AddRect<Canvas>(node, "Canvas", Place::Center({2000, 4600}), Canvas::Space::World);
    // Shrinks canvas units to world units: at 100 to a unit, the 2000 by 4600 canvas covers 20 by
    // 46 units of the field.
    canvas.GetNode().SetLocalScale(1 / Canvas::unitsPerWorldUnit);
    canvas.sortingLayer = SortingLayers::ui;
    levelUI.worldSpaceCanvas = canvas;
    levelUI.damagePopUpController = BuildDamagePopUps(node);
    BuildWorldSpaceTutorial(levelUI);
    return levelUI;
}

PawnsController& BuildRoster(Node& world) {
    auto& roster = world.AddChild("Pawns").Add<PawnsController>();
    // The build function itself is stored, not called, so no pawn is made here.
    roster.pawnPrefab = BuildPawn;
    roster.pawnsSlot = roster.GetNode();
    return roster;
}

} // namespace

void BuildBattle(GameController& root) {
    Node& node = root.GetNode().AddChild("World");
    auto& world = node.Add<WorldController>();
    root.gameplay = node.Add<GameplayController>();
    root.gameplay->worldController = world;

    world.backgroundVisuals = node.AddChild("Background");
    world.grid = BuildGrid(node);
    world.teamBonus = BuildTeamBonuses(node);
    // Dereferences the root's camera, so the camera controller has to be set before BuildBattle is
    // called.
    world.input = BuildBattleInput(node, *root.cameraController->camera);
    world.pawns = BuildRoster(node);
    world.selection = node.Add<CharacterSelectionController>();
    world.rigController = node.Add<RigController>();
    world.levelUI = BuildLevelUI(node);
    world.merge = node.Add<MergeController>();
    world.treasureChest = node.AddChild("Treasure").Add<TreasureChestController>();
    world.projectiles = node.AddChild("Projectiles").Add<ProjectilesManager>();
}
