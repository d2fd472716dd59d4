// Turns touches on the battlefield into unit handling: a drag moves, swaps or benches a unit, and a tap shows its stats
// and its reach. It listens only while the player may arrange the units.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/root/game_behaviour.h"

class DynamicGrid;
class GridSquare;
class Pawn;

class InputSystem : public GameBehaviour {
public:
    void HandleUpdate() override;

    bool IsDragging() const { return static_cast<bool>(draggedPawn); }
    Pawn* DraggedPawn() const;
    GridSquare* PlayerSquareHoveringOver() const;

    // The next benched unit that is touched is deleted.
    void PrepareToDeleteCharacter() { deleteNextTappedCharacter = true; }
    void CancelDelete() { deleteNextTappedCharacter = false; }

    // For the tutorial: only this unit can be lifted, until it has been dropped on another of the player's squares.
    void ForceDragMovement(Pawn& pawn);

    // For the tutorial: a held unit that leaves this one's square goes back.
    void ForceTap(Pawn& pawn);
    void StopForceTap();

    Event<> onUnitPicked;
    Event<bool> onUnitReleased; // whether the roster was asked to move it, which it may still refuse
    Event<Pawn&> onUnitTapped;

    // Set by the scene.
    Ref<Camera> camera;

private:
    bool IsInputAllowed() const;
    bool TutorialBlocksInput() const;
    bool TutorialBlocksHover() const;
    bool TutorialBlocksTap() const;
    DynamicGrid& Grid() const;

    // Nearest first, and good until the next cast.
    std::span<const RaycastHit> Cast(const Ray& ray, float distance, std::uint32_t mask);

    void StartDragging(Vector2 screenPoint);
    bool CanPickUp(const Pawn& pawn) const;
    void UpdateDragging(Vector2 screenPoint);
    void MoveHeldUnitAlong(const Ray& ray);
    void LoseTrack();
    void StopDragging();
    void DropOn(GridSquare& square);
    bool TrySnapToClosestSquare(const Vector3& point);
    void HandOver(GridSquare& square);
    void SendBack();
    void AbandonDrag();
    void ClearCurrentData();

    // These two answer whether their mode has taken the touch.
    bool IsForcedMovement(const GridSquare& square);
    bool IsDeleteAction(Pawn& pawn);

    void Tap();
    void RemoveTapInfo() const;
    void SetPlayerSquareHoveringOver(GridSquare* square);
    void ShowHoverHighlight(bool show) const;

    Ref<Pawn> draggedPawn;
    Vector3 dragDistance; // from where the unit was grabbed to its feet
    Ref<GridSquare> playerSquareHoveringOver;
    Ref<Pawn> lastTappedPawn; // outlives its display
    bool deleteNextTappedCharacter = false;

    Ref<Pawn> targetPawn;
    bool forceMovement = false;
    bool forceTap = false;

    std::array<RaycastHit, 5> raycastInfo;
};

// On a new child of `parent`, with the collider behind the field that catches the rays which miss the squares.
InputSystem& BuildBattleInput(Node& parent, Camera& camera);
