/*
 * Builds the squares of the field and the bench for the active world, and keeps the frame, the
 * placement bands and the bench's position in step with them. GenerateGrid clears the old field
 * and records the new size first, because the side of a square, the frame and the offset are all
 * worked out from it. The bench is rebuilt separately, and its picture takes its width from the
 * squares just made. Changes of the run state then only show, hide or move what has been built.
 */
#include "battle/grid/dynamic_grid.h"

#include <fmt/format.h>

#include "battle/grid/bench_visuals.h"
#include "battle/grid/grid_settings.h"
#include "battle/grid/pawn_display.h"
#include "battle/view/camera_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "framework/animation/animator_extension.h"
#include "framework/extensions/utility_extensions.h"
#include "framework/logging/dev_log.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/camera_grid_adjustment.h"
#include "modes/framework/game_mode.h"

void DynamicGrid::OnInitialize() {
    GameMode().onRunStateChanged.AddLazyListener(this, &DynamicGrid::OnRunStateChanged);
    displayLine->Initialize(*this);
}

void DynamicGrid::HandleUpdate() {
    for (GridSquare* square : grid) square->HandleUpdate();
}

const WorldData& DynamicGrid::ActiveWorld() const {
    // Static, so that the returned reference stays valid after the call.
    static const WorldData standard;
    const IGameMode* mode = GameMode().ActiveGameMode();
    const WorldData* world = mode ? mode->ActiveLevelData() : nullptr;
    return world ? *world : standard;
}

int DynamicGrid::Width() const {
    return ActiveWorld().gridSizeX;
}

int DynamicGrid::Height() const {
    return ActiveWorld().gridSizeY;
}

void DynamicGrid::GenerateGrid(int xSize, int ySize) {
    ClearGrid();
    // Has to precede CreateSquare, which asks IsPlayerSquare; with a width of 0 no column would
    // count as the player's.
    size = {xSize, ySize};
    const auto& art = ArtSettings().GetWorldSettings(ActiveWorld().themeId);
    // Rows run inside columns to match IndexOf: with 5 rows, square {2, 3} is entry 2 * 5 + 3 =
    // 13.
    for (int x = 0; x < xSize; ++x) {
        for (int y = 0; y < ySize; ++y) {
            GridSquare& square = CreateSquare(squareTemplate, *gridLocation, {x, y}, art.square);
            square.GetNode().SetLocalPosition({(Vector2(x, y) + 0.5f) * GridSquare::size, 0});
            grid.push_back(&square);
        }
    }
    // The halving is done in whole numbers: 7 columns shift the field by 3 squares, not by 3.5.
    gridLocation->SetLocalPosition({Vector2(-(size / 2)) * GridSquare::size, 0});
    FitFrame(art.frame);
    CalculatePlacements(xSize);
}

void DynamicGrid::SetGrid(int xSize, int ySize) {
    if (size != Vector2Int(xSize, ySize)) GenerateGrid(xSize, ySize);
}

void DynamicGrid::ClearGrid() {
    UtilityExtensions::DestroyChildren(gridLocation);
    // The list holds plain pointers, so it is emptied together with the nodes.
    grid.clear();
    size = {0, 0};
    frame->sprite = {};
}

GridSquare& DynamicGrid::CreateSquare(const Template& build, Node& parent, Vector2Int position, const Sprite& picture) {
    // A negative row marks a bench square, which counts as the player's whatever its column.
    const bool onBench = position.y < 0;
    auto& square = Instantiate<GridSquare>(build, &parent);
    square.GetNode().SetName(fmt::format("Grid Square [{0},{1}]", position.x, position.y));
    square.Initialize(*this);
    square.SetPosition(position, onBench || IsPlayerSquare(static_cast<float>(position.x)), onBench);
    square.SetVisuals(picture, onBench);
    return square;
}

void DynamicGrid::FitFrame(const Sprite& picture) const {
    const Vector2 extent = Vector2(size) * GridSquare::size;
    frame->sprite = picture;
    frame->size = extent + 2 * ::ArtSettings::WorldSettings::frameMargin;
    // Centres the frame on the field, measured from its lower left corner, so gridLocation must
    // have been moved already.
    frame->GetNode().Parent()->SetLocalPosition(gridLocation->LocalPosition() + Vector3(extent * 0.5f, 0));
}

void DynamicGrid::CalculatePlacements(int columns) {
    // Keeps the position but drops the columns of the previous field.
    for (Placement& band : placements) band = {band.placement};

    const int bands = static_cast<int>(placements.size());
    // An odd column goes to the player, as in IsPlayerSquare: 9 columns give 4 to the enemy and 5
    // to the player.
    const int enemyColumns = columns / 2;
    const int playerColumns = columns - enemyColumns;
    // Fewer than three columns a side would make the band width below 0 and divide by it. The
    // player never has fewer than the enemy, so one check is enough.
    if (enemyColumns < bands) return;

    // Counted from a side's outer edge; the front takes what is left over.
    const auto bandOf = [&](int column, int sideColumns) -> Placement& {
        // With 8 columns a side a band is 8 / 3 = 2 wide: 0 and 1 are back, 2 and 3 center, and 4
        // to 7 front.
        return placements[std::min(column / (sideColumns / bands), bands - 1)];
    };
    for (int i = 0; i < playerColumns; ++i) bandOf(i, playerColumns).playerColumns.push_back(i);
    for (int i = 0; i < enemyColumns; ++i) bandOf(i, enemyColumns).enemyColumns.push_back(columns - 1 - i);
}

void DynamicGrid::UpdateBenchSquares(WorldTheme theme) {
    UtilityExtensions::DestroyChildren(benchSquaresParent);
    bench.clear();

    const auto& art = ArtSettings().GetWorldSettings(theme);
    const int places = GetNumberOfBenchSquares();
    for (int i = 0; i < places; ++i) {
        GridSquare& square =
            CreateSquare(GameSettings().gridSettings->benchSquare, *benchSquaresParent, {i, -1}, art.square);
        square.GetNode().SetLocalPosition(
            {art.bench.singleWidth * static_cast<float>(2 * i + 1 - places) * 0.5f, 0, 0});
        bench.push_back(&square);
    }
    // Comes after the loop, because the width is taken from the squares now in the list.
    UpdateBenchVisuals(theme);
}

void DynamicGrid::UpdateBenchVisuals(WorldTheme theme) {
    benchVisuals->UpdateBench(ArtSettings().GetWorldSettings(theme).bench, BenchSpots());
}

int DynamicGrid::GetNumberOfBenchSquares() const {
    const int places = std::max(ActiveWorld().benchSize, 0);
    if (places == 0) Log::Error("[GetNumberOfBenchSquares] Getting the number of bench squares failed.");
    return places;
}

void DynamicGrid::OnRunStateChanged(RunState state) {
    const bool shown = GameMode().ShouldShowOutOfBattleVisuals(state);
    benchParent->SetActive(shown);
    // Without a field the bench is not moved either; this is logged only while a level is active.
    if (grid.empty()) {
        const IGameMode* mode = GameMode().ActiveGameMode();
        if (mode && mode->ActiveLevel()) DevLog::LogError("Grid", "OnRunStateChanged Grid is null for some reason");
        return;
    }

    const bool showsSides = shown || GameSettings().gridSettings->showGridDuringBattle;
    for (GridSquare* square : grid) square->SetVisualsEnabled(showsSides);
    AdaptBenchPosition(state);
}

Vector3 DynamicGrid::GetAspectRatioOffset() const {
    // A ratio of 0.9 gives 1 / 0.9 - 1 = 0.11, a lift of 1.1 at the default distance of 2. The
    // clamp limits the lift to 2 there, and a ratio of 1 or more gives none.
    const float widening = Math::Clamp(1 / GameController().cameraController->FOVRatio(), 1.0f, 1.2f) - 1;
    return {0, benchRepositionDistance * widening * 5, 0};
}

void DynamicGrid::AdaptBenchPosition(RunState state) {
    const auto& layout = *ArtSettings().camera;
    // Only columns beyond the base size move the bench, and the menu ignores the world's width.
    const int extraColumns = state == RunState::Menu ? 0 : std::max(Width() - layout.baseSize, 0);
    benchParent->SetPosition(layout.baseBenchPosition + GetAspectRatioOffset() +
                             static_cast<float>(extraColumns) * layout.benchMovementPerIncreasedSize);
    onBenchMoved.Invoke();
}

void DynamicGrid::OnLegendary(float intensity) const {
    if (!gridAnimator) return;
    AnimatorExtension::SetFloat(gridAnimator, "Intensity", intensity);
    AnimatorExtension::SetTrigger(gridAnimator, "OnLegendary");
}

void DynamicGrid::ForSide(bool playerSide, void (GridSquare::*action)()) const {
    for (GridSquare* square : grid) {
        if (square->isPlayerSquare == playerSide) (square->*action)();
    }
}
