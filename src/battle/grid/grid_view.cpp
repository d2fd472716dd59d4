#include "battle/grid/grid_view.h"

#include "battle/grid/bench_visuals.h"
#include "battle/grid/dynamic_grid.h"
#include "battle/grid/pawn_display.h"
#include "battle/world/battle_layers.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "ui/kit/theme.h"

namespace {

// On the bench's sorting layer, behind any unit there.
constexpr int seatOrder = -500;
constexpr int dividerOrder = -600;

SpriteRenderer& AddFieldPicture(Node& parent, std::string name, Sprite sprite = {}) {
    auto& picture = parent.AddChild(std::move(name)).Add<SpriteRenderer>(std::move(sprite));
    picture.sortingLayer = SortingLayers::squares;
    return picture;
}

GridSquare& BuildSquare(Node& node, Vector2 extent) {
    auto& square = node.Add<GridSquare>();
    square.backgroundTile = AddFieldPicture(node, "Tile");
    square.spriteRenderer = AddFieldPicture(node, "Side");
    square.rangeIndicator.sprite = AddFieldPicture(node, "Range", Sprite("worlds/shared/square_outline"));
    square.particleSocket = node.AddChild("Particles");

    // The collider's face lies in the square's plane, which is where a held unit is put.
    constexpr float depth = 0.1f;
    node.SetLayer(BattleLayers::squares);
    node.Add<BoxCollider>(Vector3(extent, depth), Vector3(0, 0, depth / 2));
    return square;
}

// Only the frame jolts: the units take their places from the squares.
StateMachine FrameStates() {
    const auto jolt = [](float swell) {
        return AnimationClip().Scale("Frame", {{0, 1}, {0.06f, swell}, {0.4f, 1, Ease::OutBounce}});
    };
    const When struck = When::Trigger("OnLegendary");
    StateMachine machine;
    machine.Add("Idle");
    machine.Add("Tremor", jolt(1.015f)).Then("Idle");
    machine.Add("Quake", jolt(1.04f)).Then("Idle");
    machine.Any().To("Tremor", {struck, When::Less("Intensity", 1)}).To("Quake", {struck});
    return machine;
}

void BuildBench(DynamicGrid& grid, Node& node) {
    grid.benchParent = node;
    grid.benchSquaresParent = node.AddChild("Squares");

    Node& seat = node.AddChild("Seat");
    // Just below the feet of a unit resting there, so that it stands on the seat, behind its front edge, and clear of
    // the ornament that hangs from there.
    seat.SetLocalPosition({0, -0.6f, 0});
    auto& group = seat.Add<SortingGroup>();
    group.sortingLayer = SortingLayers::bench;
    group.sortingOrder = seatOrder;
    grid.benchVisuals = seat.Add<BenchVisuals>();
    grid.benchVisuals->spriteRenderer = seat.AddChild("Picture").Add<SpriteRenderer>();
    grid.benchVisuals->spriteRenderer->drawMode = SpriteRenderer::DrawMode::Sliced;
    grid.benchVisuals->lineParent = seat.AddChild("Pieces");
}

// Shades everything but the bench.
Node& BuildDivider(Node& parent) {
    SpriteRenderer& shade = AddFieldPicture(parent, "Divider", Sprite("worlds/shared/square"));
    shade.color = Theme::shade;
    shade.sortingLayer = SortingLayers::bench;
    shade.sortingOrder = dividerOrder;
    shade.GetNode().SetLocalScale(100);
    shade.GetNode().SetActive(false);
    return shade.GetNode();
}

} // namespace

void BuildFieldSquare(Node& node) {
    BuildSquare(node, Vector2(GridSquare::size));
}

void BuildBenchSquare(Node& node) {
    BuildSquare(node, {1.76f, 1.7f}).SetVisualsEnabled(false); // the seat is its picture
}

DynamicGrid& BuildGrid(Node& world) {
    Node& node = world.AddChild("Grid");
    auto& grid = node.Add<DynamicGrid>();
    grid.squareTemplate = BuildFieldSquare;

    Node& surround = node.AddChild("Surround");
    grid.frame = AddFieldPicture(surround, "Frame");
    grid.frame->drawMode = SpriteRenderer::DrawMode::Sliced;
    grid.gridAnimator = surround.Add<Animator>(FrameStates());

    grid.gridLocation = node.AddChild("Squares");
    grid.gridCenter = node.AddChild("Centre");
    grid.divider = BuildDivider(node);
    grid.displayLine = node.AddChild("DisplayLine").Add<PawnDisplay>();
    BuildBench(grid, node.AddChild("Bench"));
    return grid;
}
