/*
 * Runs a square's claim, colours and effects. TryOccupy and Unoccupy guard the single claim;
 * damage goes to the pawn that holds it, and traits go to the square's own controller. SetPosition
 * fixes side, coordinates and base colour, on which SetVisuals and the update build, so it has to
 * run first. Each frame the flash is mixed over the base colour and the range overlay is advanced;
 * the overlay has a blender of its own, so the two effects run independently.
 */
#include "battle/grid/grid_square.h"

#include <fmt/format.h>

#include "battle/grid/grid_settings.h"
#include "battle/units/pawn.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "game/run/game_mode_controller.h"

// Hides the overlay until HandleUpdate finds a running curve. While a square is inactive, as bench
// squares are, that method returns early and does not show it.
void RangeIndicator::UpdateState(bool active, bool playerSquare) {
    isActive = active;
    isPlayerSquare = playerSquare;
    sprite->SetEnabled(false);
    sprite->sortingOrder = playerSquare ? PlayerRangeIndicatorSortingOrder : EnemyRangeIndicatorSortingOrder;
}

void RangeIndicator::HandleUpdate() {
    if (!isActive || !handle) return;
    gradientBlender.UpdateBlending(Time::Delta());
    sprite->color = gradientBlender.BlendedColor();
    sprite->SetEnabled(gradientBlender.IsBlending());
    // Forgetting the ended curve lets the next StartHighlight add a new one instead of addressing
    // a handle that no longer names anything.
    if (!gradientBlender.IsBlending()) handle.reset();
}

void RangeIndicator::StartHighlight() {
    constexpr auto stay = GradientBlender::GradientCompletionBehaviour::Stay;
    // A curve that is still running, even one set to Reverse, is turned back to Stay, so the
    // overlay holds at most one curve.
    if (handle) return gradientBlender.SetBehaviourForCurve(*handle, stay);
    handle = gradientBlender.AddGradient(gridSettings->GetHighlightAnimationGradient(isPlayerSquare),
                                         gridSettings->GetHighlightAnimationDuration(isPlayerSquare), stay);
}

void RangeIndicator::StopHighlight() {
    if (handle) gradientBlender.SetBehaviourForCurve(*handle, GradientBlender::GradientCompletionBehaviour::Reverse);
}

void GridSquare::OnInitialize() {
    GameMode().onRunStateChanged.AddLazyListener(this, &GridSquare::OnRunStateChanged);
    rangeIndicator.Initialize(*ArtSettings().grid);
}

void GridSquare::OnRunStateChanged(RunState state) {
    if (state == RunState::WinningSequence || state == RunState::LosingSequence)
        traits.CheckTrigger(TraitTriggerType::Reset, nullptr);
}

void GridSquare::SetPosition(Vector2Int coordinates, bool playerSquare, bool onBench) {
    position = coordinates;
    // The side must be stored before SortingOrder is called, which reads it. A player square gives
    // 2, so its tile draws at 2 and its side picture at 3.
    isPlayerSquare = playerSquare;
    benchSquare = onBench;

    const auto& art = *ArtSettings().grid;
    baseColor = art.GetSquareColor(playerSquare, coordinates);
    spriteRenderer->sprite = art.GetSquareSprite(playerSquare);
    spriteRenderer->color = baseColor;
    spriteRenderer->sortingOrder = SortingOrder() + 1;
    backgroundTile->sortingOrder = SortingOrder();
    rangeIndicator.UpdateState(!onBench, playerSquare);
}

void GridSquare::SetVisuals(const Sprite& picture, bool onBench) {
    const auto& art = *ArtSettings().grid;
    backgroundTile->SetEnabled(!onBench);
    backgroundTile->sprite = picture;
    backgroundTile->color = art.GetBackgroundTileColor(position);
    backgroundTile->GetNode().SetLocalScale(art.backgroundTileSizeAdjustment);
}

void GridSquare::SetVisualsEnabled(bool enabled) {
    spriteRenderer->SetEnabled(enabled);
}

void GridSquare::HandleUpdate() {
    gradientBlender.UpdateBlending(Time::Delta());
    traits.CheckTrigger(TraitTriggerType::Update, nullptr);

    const Color& flash = gradientBlender.BlendedColor();
    // The flash's alpha is the mixing weight: 0.25 gives a quarter flash and three quarters base
    // colour. Alpha is set to 1 in the target so that a faint flash does not make the square
    // transparent.
    spriteRenderer->color =
        gradientBlender.IsBlending() ? Math::Lerp(baseColor, flash.WithAlpha(1), flash.a) : baseColor;
    rangeIndicator.HandleUpdate();
}

Pawn* GridSquare::OccupyingPawn() const {
    return OccupyingType() == GridObjectType::Pawn ? static_cast<Pawn*>(OccupyingObject()) : nullptr;
}

bool GridSquare::TryOccupy(GridObject& gridObject) {
    if (Occupied()) return false;
    occupyingObject = gridObject;
    // Runs after the claim is stored, so listeners find the square occupied.
    onOccupied.Invoke(gridObject);
    return true;
}

void GridSquare::Unoccupy(const GridObject& gridObject) {
    const std::string& name = GetNode().Name();
    const std::string& leaver = gridObject.GetNode().Name();
    if (!Occupied()) {
        Log::Warning(fmt::format("{0} is not claimed, you're trying to unclaim it from {1}.", name, leaver));
    } else if (OccupyingObject() != &gridObject) {
        // Thrown before the claim is cleared, so the holder keeps the square.
        throw std::logic_error(fmt::format("{0} is claimed by {1}, you're trying to unclaim it from {2}.", name,
                                           occupyingObject->GetNode().Name(), leaver));
    }
    occupyingObject = nullptr;
}

bool GridSquare::IsAdjacent(const GridSquare& other, bool countDiagonal) const {
    const Vector2Int apart = glm::abs(position - other.position);
    // The distances add up to 1 for a side neighbour, 2 for a diagonal one and 0 for the square
    // itself. (2, 0) also adds up to 2, hence the exact test for (1, 1).
    return apart.x + apart.y == 1 || (countDiagonal && apart == Vector2Int(1, 1));
}

bool GridSquare::IsPartOfColumns(std::span<const int> columns) const {
    return std::ranges::count(columns, position.x) > 0;
}

void GridSquare::StartRedFlashAnimation() {
    const auto& art = *ArtSettings().grid;
    gradientBlender.AddGradient(art.redFlashGradient, art.redFlashDuration,
                                GradientBlender::GradientCompletionBehaviour::Once);
}

void GridSquare::HandleDealDamage(Team team, float damage) const {
    Pawn* pawn = OccupyingPawn();
    if (pawn && pawn->Team() != team) pawn->ReceiveDamage(damage, nullptr, TraitType::None);
}

void GridSquare::HandleDealDamage(Pawn& dealer, float damage) const {
    Pawn* pawn = OccupyingPawn();
    if (pawn && pawn->Team() != dealer.Team()) pawn->ReceiveDamage(damage, &dealer, TraitType::None);
}

void GridSquare::AddTrait(TraitType type, Pawn* source) {
    if (source) traits.AddTrait(type, *source);
}

void GridSquare::HandleRemoveTrait(TraitType type) {
    traits.RemoveTraitOfType(type);
}
