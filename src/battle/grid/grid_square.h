// One square of the field or the bench. It holds at most one occupant, and shows its side, an attack area or a refusal.
#pragma once

#include <span>

#include "battle/grid/gradient_blender.h"
#include "battle/grid/grid_object.h"
#include "battle/traits/trait_type.h"
#include "battle/traits/traits_controller.h"
#include "battle/units/team.h"
#include "game/run/run_state.h"
#include "game/settings/art_settings.h"

class Pawn;
class Sprite;
class SpriteRenderer;

// The overlay that fades in on the squares that a unit can strike.
class RangeIndicator {
public:
    static constexpr int EnemyRangeIndicatorSortingOrder = 3;
    static constexpr int PlayerRangeIndicatorSortingOrder = 4;

    void Initialize(const ArtSettings::GridSettings& settings) { gridSettings = &settings; }
    void UpdateState(bool active, bool playerSquare);
    void HandleUpdate();
    void StartHighlight();
    void StopHighlight();

    Ref<SpriteRenderer> sprite;

private:
    GradientBlender gradientBlender;
    std::optional<GradientBlender::GradientBlenderHandle> handle;
    const ArtSettings::GridSettings* gridSettings = nullptr;
    bool isActive = false;
    bool isPlayerSquare = false;
};

class GridSquare : public GameBehaviour {
public:
    static constexpr int EnemySquareSortingOrder = 1;
    static constexpr int PlayerSquareSortingOrder = 2;
    static constexpr float size = 2; // world units

    using GameBehaviour::SetPosition;
    void SetPosition(Vector2Int coordinates, bool playerSquare, bool onBench);
    void SetVisuals(const Sprite& picture, bool onBench);
    void SetVisualsEnabled(bool enabled);
    void HandleUpdate() override;
    void DestroySelf() { GetNode().Destroy(); }

    GridObject* OccupyingObject() const { return occupyingObject.Get(); }
    Pawn* OccupyingPawn() const;
    GridObjectType OccupyingType() const { return Occupied() ? occupyingObject->Type() : GridObjectType::Invalid; }
    bool Occupied() const { return static_cast<bool>(occupyingObject); }
    bool IsFree() const { return !Occupied() && !teleportPoint; }
    bool CanPlacePlayer() const { return !Occupied() && isPlayerSquare; }
    bool CanPlaceEnemy() const { return !Occupied() && !isPlayerSquare; }

    bool TryOccupy(GridObject& gridObject);

    // Throws when somebody else holds the square.
    void Unoccupy(const GridObject& gridObject);

    bool IsAdjacent(const GridSquare& other, bool countDiagonal) const;
    bool IsPartOfColumns(std::span<const int> columns) const;
    int SortingOrder() const { return isPlayerSquare ? PlayerSquareSortingOrder : EnemySquareSortingOrder; }

    void StartHighlight() { rangeIndicator.StartHighlight(); }
    void StopHighlight() { rangeIndicator.StopHighlight(); }
    void StartRedFlashAnimation();

    // These two hurt an occupant of the other side.
    void HandleDealDamage(Team team, float damage) const;
    void HandleDealDamage(Pawn& dealer, float damage) const;

    void AddTrait(TraitType type, Pawn* source);
    void HandleRemoveTrait(TraitType type);

    GridObjectEvent onOccupied;

    Vector2Int position{0}; // column and row; on the bench, the place and -1
    bool benchSquare = false;
    bool isPlayerSquare = false;
    bool teleportPoint = false; // reserved for a unit that is about to appear
    float movementCost = 1;
    GridTraitsController traits{*this};

    // Set by the template.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> backgroundTile;
    RangeIndicator rangeIndicator;
    Ref<Node> particleSocket;

private:
    void OnInitialize() override;
    void OnRunStateChanged(RunState state);

    Ref<GridObject> occupyingObject;
    GradientBlender gradientBlender;
    Color baseColor;
};
