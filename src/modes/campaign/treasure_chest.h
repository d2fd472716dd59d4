// The chest that stands behind the enemy in some rounds, and opens when the round is won.
#pragma once

#include "battle/grid/grid_object.h"

class Animator;
class SetTextCore;
struct RewardDefinition;

class TreasureChest : public GridObject {
public:
    static constexpr const char* openTrigger = "Open";
    static constexpr const char* openedState = "Opened";

    // A chest that will not pay stands open from the start.
    using GridObject::Initialize;
    void Initialize(GameBehaviour& parent, bool isClaimable);

    GridObjectType Type() const override { return GridObjectType::Chest; }
    bool IsOpened() const { return isOpened; }

    // Shows the reward; paying it is the caller's business.
    void Open(const RewardDefinition& reward);
    // The amount rises over the chest, but stays below `top`, in the world.
    void KeepAmountBelow(float top) const;

    Ref<Animator> animator;
    Ref<SetTextCore> gainedText;
    Ref<Node> mediumCurrencyParticle;
    Ref<Node> hardCurrencyParticle;
    Ref<Node> battlePassExperienceParticle;
    Ref<Node> amount; // holds the gained text over the chest
    float amountHeight = 0;

private:
    bool isOpened = false;
};

void BuildTreasureChest(Node& node);

// Keeps the one chest. It marks a square without occupying it, so units walk through.
class TreasureChestController : public GameBehaviour {
public:
    // Answers where it stands; none when the enemy's half is full.
    std::optional<GridObjectState> CreateTreasureChest(bool canClaim);
    void LoadTreasureChest(const GridObjectState& state, bool canClaim);
    void DestroyTreasureChest();
    void OpenTreasureChest(const RewardDefinition& reward) const;

    TreasureChest* SpawnedTreasureChest() const { return spawnedTreasureChest.Get(); }

    Template chestTemplate = BuildTreasureChest;

private:
    void Spawn(const GridSquare* square, bool canClaim);

    Ref<TreasureChest> spawnedTreasureChest;
};
