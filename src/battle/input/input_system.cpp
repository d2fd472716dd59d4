/*
 * Turns pointer phases into picking up, dragging, dropping and tapping units. StartDragging sets
 * draggedPawn, UpdateDragging moves that unit while the pointer is held, and StopDragging tells a
 * drop from a tap by comparing squares. A drag ends through HandOver, SendBack, AbandonDrag or
 * Tap, which let go of the unit. Callers can narrow all this with a forced move or a forced tap,
 * both tied to targetPawn. The raycasts share one buffer, so a result holds only until the next
 * Cast.
 */
#include "battle/input/input_system.h"

#include "battle/grid/dynamic_grid.h"
#include "battle/merging/merge_controller.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/battle_layers.h"
#include "battle/world/world_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer_system.h"
#include "game/audio/audio_settings_asset.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "tutorial/tutorial_controller.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/bench_full_page.h"

namespace {

constexpr std::uint32_t playerPawnMask = Layers::Mask(BattleLayers::playerPawns);
constexpr std::uint32_t gridMask = Layers::Mask(BattleLayers::squares);
constexpr std::uint32_t backgroundMask = Layers::Mask(BattleLayers::backdropCollider);
constexpr std::uint32_t worldSpaceUIMask = Layers::Mask(BattleLayers::worldUI);

// World units.
constexpr float pickUpReach = 200;
constexpr float dragReach = 100;
constexpr float dropHeight = 5;

const RaycastHit* FirstOnLayer(std::span<const RaycastHit> hits, int layer) {
    const auto found = std::ranges::find(hits, layer, [](const auto& hit) { return hit.collider->GetNode().Layer(); });
    return found == hits.end() ? nullptr : &*found;
}

} // namespace

Pawn* InputSystem::DraggedPawn() const {
    return draggedPawn.Get();
}

GridSquare* InputSystem::PlayerSquareHoveringOver() const {
    return playerSquareHoveringOver.Get();
}

// While this is in force and the pawn exists, no other can be picked up. A drop on a different
// player square of the field, or a snap to the closest square, lifts it.
void InputSystem::ForceDragMovement(Pawn& pawn) {
    targetPawn = pawn;
    forceMovement = true;
}

void InputSystem::ForceTap(Pawn& pawn) {
    targetPawn = pawn;
    forceTap = true;
}

void InputSystem::StopForceTap() {
    targetPawn = nullptr;
    forceTap = false;
}

void InputSystem::HandleUpdate() {
    if (TutorialBlocksInput() || World().pawns->Swapping()) return;

    if (!IsInputAllowed()) {
        // Input can be withdrawn in mid-drag, for instance when the run state changes; the unit
        // then goes back before anything else happens.
        if (IsDragging()) return AbandonDrag();
        RemoveTapInfo();
        playerSquareHoveringOver = nullptr;
        return;
    }

    const PointerPhase phase = Input::Phase();
    if (IsDragging()) {
        if (phase == PointerPhase::Moved || phase == PointerPhase::Stationary) {
            return UpdateDragging(Input::PointerPosition());
        }
        if (phase == PointerPhase::Ended) return StopDragging();
        // There is no return here, so a new touch that begins in this same frame can still pick up
        // a unit below.
        AbandonDrag(); // the touch was cancelled, or ended while the game was not looking
    }
    if (phase == PointerPhase::Began) StartDragging(Input::PointerPosition());
}

bool InputSystem::IsInputAllowed() const {
    const GameModeController& run = GameMode();
    if (!run.CampaignActive() && !run.EventActive()) throw std::out_of_range("No input rules for this game mode");

    const RunState arranging = run.CampaignActive() ? RunState::PreparingForBattle : RunState::Event_EditSetup;
    return (run.RunState() == arranging || run.RunState() == RunState::DeletePawn) && !World().BattlePrepCooldown();
}

bool InputSystem::TutorialBlocksInput() const {
    return Tutorial().IsTutorialBlockingElement(Element::InputSystem);
}

bool InputSystem::TutorialBlocksHover() const {
    return Tutorial().IsTutorialBlockingElement(Element::HoverOverSquares);
}

bool InputSystem::TutorialBlocksTap() const {
    return Tutorial().IsTutorialBlockingElement(Element::TapUnit);
}

DynamicGrid& InputSystem::Grid() const {
    return *World().grid;
}

std::span<const RaycastHit> InputSystem::Cast(const Ray& ray, float distance, std::uint32_t mask) {
    return std::span(raycastInfo).first(Physics::Raycast(ray, raycastInfo, distance, mask));
}

void InputSystem::StartDragging(Vector2 screenPoint) {
    if (PointerSystem::Get().IsPointerOverUi()) return;
    const auto hits = Cast(camera->ScreenPointToRay(screenPoint), pickUpReach, playerPawnMask);
    Pawn* pawn = hits.empty() ? nullptr : hits.front().collider->GetNode().GetInChildren<Pawn>();
    // A forced unit that has gone forces nothing.
    if (!pawn || (forceMovement && targetPawn && pawn != targetPawn.Get())) return;
    // A press in delete mode is used up here, so no drag begins.
    if (IsDeleteAction(*pawn)) return AudioSamplesExtension::Play(AudioSettings().ui.inputDeletePawn);
    if (!CanPickUp(*pawn)) return;

    // Another unit's stats and range are hidden now; for the same unit they stay, and Tap deals
    // with them.
    if (pawn != lastTappedPawn.Get()) RemoveTapInfo();
    AudioSamplesExtension::Play(AudioSettings().ui.inputPickUpPawn);
    draggedPawn = pawn;
    pawn->UpdateSortingLayer(true, true);
    pawn->SetPickedUp(true);
    // Grabbed off centre, the unit keeps its offset from the pointer: at x 2.0 with a hit at 1.7
    // it is 0.3, which UpdateDragging adds back.
    dragDistance = pawn->Position() - hits.front().point;
    onUnitPicked.Invoke();
}

bool InputSystem::CanPickUp(const Pawn& pawn) const {
    return !pawn.swapping && !World().merge->IsPawnWaitingForMergeOperation(&pawn);
}

void InputSystem::UpdateDragging(Vector2 screenPoint) {
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const auto hits = Cast(ray, dragReach, backgroundMask | worldSpaceUIMask);
    if (hits.empty()) return LoseTrack();
    if (forceMovement && FirstOnLayer(hits, BattleLayers::worldUI)) return SendBack();

    // The point under the pointer is shifted by the grab offset and the ray is aimed anew through
    // it from the same origin, so that the unit's place, not the finger, selects the square.
    const Vector3 aim = hits.front().point + Vector3(dragDistance.x, dragDistance.y, 0);
    MoveHeldUnitAlong({ray.origin, Math::Normalized(aim - ray.origin)});
}

void InputSystem::MoveHeldUnitAlong(const Ray& ray) {
    const auto hits = Cast(ray, dragReach, gridMask | backgroundMask);
    if (hits.empty()) return LoseTrack();

    const RaycastHit* squareHit = FirstOnLayer(hits, BattleLayers::squares);
    GridSquare* square = squareHit ? squareHit->collider->GetNode().Get<GridSquare>() : nullptr;
    draggedPawn->SetPosition(squareHit ? squareHit->point : hits.front().point);

    const bool isOnTargetSquare = square && targetPawn && square == targetPawn->CurrentOccupiedSquare();
    // A forced tap ends as soon as the unit leaves the target's square. SendBack empties
    // draggedPawn, so nothing after it may use the unit.
    if (forceTap && !isOnTargetSquare) return SendBack();
    SetPlayerSquareHoveringOver(square && square->isPlayerSquare ? square : nullptr);
}

void InputSystem::LoseTrack() {
    SetPlayerSquareHoveringOver(nullptr);
    Log::Warning("No viable hit object, this should never happen check background collider");
}

void InputSystem::StopDragging() {
    // Starts 5 units before the unit on the z axis, so that the ray does not begin on the face of
    // the square where the unit is held.
    const Ray intoTheField{draggedPawn->Position() - Vector3(0, 0, dropHeight)};
    const auto hits = Cast(intoTheField, dragReach, gridMask);
    if (hits.empty()) return SendBack();

    if (auto* square = hits.front().collider->GetNode().GetInChildren<GridSquare>()) return DropOn(*square);
    if (!TrySnapToClosestSquare(hits.front().point)) SendBack();
}

void InputSystem::DropOn(GridSquare& square) {
    if (&square == draggedPawn->StartingSquare()) {
        Tap();
        onUnitReleased.Invoke(false);
    } else if (!IsForcedMovement(square)) {
        AudioSamplesExtension::Play(AudioSettings().ui.inputReleasePawn);
        HandOver(square);
    }
}

bool InputSystem::TrySnapToClosestSquare(const Vector3& point) {
    GridSquare* square = Grid().GetClosestSquare(point, false, GameSettings().input.SnapDistanceSqrt());
    if (!square) return false;
    forceMovement = false;
    HandOver(*square);
    return true;
}

void InputSystem::HandOver(GridSquare& square) {
    // The order matters: the move needs draggedPawn, ClearCurrentData empties it, and listeners
    // are told last, when no unit is held.
    World().pawns->MovePawnToSquare(*draggedPawn, square);
    ClearCurrentData();
    onUnitReleased.Invoke(true);
}

void InputSystem::SendBack() {
    draggedPawn->ReturnToStartingPosition();
    ClearCurrentData();
    onUnitReleased.Invoke(false);
}

void InputSystem::AbandonDrag() {
    draggedPawn->ReturnToInitialDragPosition();
    ClearCurrentData();
    onUnitReleased.Invoke(false);
}

void InputSystem::ClearCurrentData() {
    draggedPawn->SetPickedUp(false);
    // Must come before draggedPawn is emptied, because switching off the highlight reads it.
    SetPlayerSquareHoveringOver(nullptr);
    draggedPawn = nullptr;
}

// Answers true when the drop was refused, and has then already sent the unit back. An accepted
// drop needs a player square of the field other than the pawn's present one; it lifts the force
// and answers false, so DropOn carries on.
bool InputSystem::IsForcedMovement(const GridSquare& square) {
    if (!forceMovement) return false;
    if (square.isPlayerSquare && !square.benchSquare && &square != draggedPawn->CurrentOccupiedSquare()) {
        forceMovement = false;
        return false;
    }
    if (!square.isPlayerSquare) Grid().StartEnemyRedFlashAnimation();
    SendBack();
    return true;
}

bool InputSystem::IsDeleteAction(Pawn& pawn) {
    if (!deleteNextTappedCharacter) return false;
    lastTappedPawn = nullptr;

    const GridSquare* square = pawn.CurrentOccupiedSquare();
    // Off the bench nothing is deleted and the mode stays on, but the press still counts as used.
    if (square && square->benchSquare) {
        World().DeleteCharacter(pawn);
        deleteNextTappedCharacter = false;
        UIPages().benchFull->Close();
    }
    return true;
}

void InputSystem::Tap() {
    Pawn& pawn = *draggedPawn;
    RemoveTapInfo();
    pawn.ReturnToInitialDragPosition();
    if (TutorialBlocksTap()) return ClearCurrentData();

    // RemoveTapInfo has just hidden the stats, and a second tap leaves them so; emptying the
    // member lets a third tap show them again.
    if (&pawn == lastTappedPawn.Get()) {
        onUnitTapped.Invoke(pawn);
        lastTappedPawn = nullptr;
        return ClearCurrentData();
    }

    lastTappedPawn = pawn;
    if (IsDeleteAction(pawn)) return ClearCurrentData();

    pawn.ShowStatsUI(true);
    onUnitTapped.Invoke(pawn);
    // ClearCurrentData is not used on this way out: it would also drop the hovered square and
    // switch off its highlight, while the tapped unit's range is to be shown.
    pawn.SetPickedUp(false);
    const GridSquare* square = pawn.CurrentOccupiedSquare();
    if (square && !square->benchSquare) Grid().StartHighlightRange(square, true, false, pawn);
    draggedPawn = nullptr;
}

void InputSystem::RemoveTapInfo() const {
    if (TutorialBlocksTap() || !lastTappedPawn || !lastTappedPawn->CurrentOccupiedSquare()) return;
    Pawn& pawn = *lastTappedPawn;
    pawn.ShowStatsUI(false);
    if (pawn.CurrentOccupiedSquare()->benchSquare) return;

    // A teleporting unit has a range at two places, its starting square and the mirrored one, so
    // both are switched off.
    if (GridSquare* start = pawn.StartingSquare(); start && pawn.HasTrait(TraitType::Teleport)) {
        Grid().StopHighlightRange(start, false, false, pawn);
        Grid().StopHighlightRange(Grid().GetMirroredSquare(*start, true), false, false, pawn);
    } else {
        Grid().StopHighlightRange(pawn.CurrentOccupiedSquare(), false, false, pawn);
    }
}

void InputSystem::SetPlayerSquareHoveringOver(GridSquare* square) {
    // With hover blocked by the tutorial the square is still recorded, but no highlight changes.
    // Otherwise the old square is switched off before the member is replaced, since
    // ShowHoverHighlight reads the member.
    const bool changesHighlight = !TutorialBlocksHover() && square != playerSquareHoveringOver.Get();
    if (changesHighlight) ShowHoverHighlight(false);
    playerSquareHoveringOver = square;
    if (changesHighlight) ShowHoverHighlight(true);
}

void InputSystem::ShowHoverHighlight(bool show) const {
    GridSquare* square = playerSquareHoveringOver.Get();
    if (!square || square->benchSquare) return;

    const auto highlight = show ? &DynamicGrid::StartHighlightRange : &DynamicGrid::StopHighlightRange;
    (Grid().*highlight)(square, true, false, *draggedPawn);
    if (draggedPawn->HasTrait(TraitType::Teleport)) {
        (Grid().*highlight)(Grid().GetMirroredSquare(*square, true), true, true, *draggedPawn);
    }
}

InputSystem& BuildBattleInput(Node& parent, Camera& camera) {
    Node& node = parent.AddChild("Input");
    Node& backdrop = node.AddChild("BackdropCollider");
    backdrop.SetLayer(BattleLayers::backdropCollider);
    // Centred at 0.7 with depth 1, its near face is at z 0.2, behind the square colliders, which
    // reach from 0 to 0.1 in their own nodes.
    backdrop.Add<BoxCollider>(Vector3(400, 400, 1), Vector3(0, 0, 0.7f));

    auto& input = node.Add<InputSystem>();
    input.camera = camera;
    return input;
}
