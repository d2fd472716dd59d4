// A field with no rules around it, for tests, pictures and benchmarks: it stands in for the game mode, so that nothing
// draws enemies, pays rewards or moves on after a battle. The shipped game never makes one.
#pragma once

#include "modes/framework/base_game_mode.h"
#include "modes/framework/base_level.h"

class Pawn;

class Sandbox : public PersistedGameBehaviour<BaseGameModeState, GameModeBase> {
public:
    // Takes over from the active mode, preparing for battle with the units that were saved from an earlier sandbox.
    static Sandbox& Install(::GameController& root, const WorldData& world = {});

    // Empties the field and lays it out anew.
    void Reset(const WorldData& world);

    // Begins the preparation again, so that units added since hear of it.
    void Prepare();

    // At card level 1, with no regard for the unit limit or merges. Row -1 is the bench.
    Pawn& AddPlayer(CardID id, Vector2Int square, int stars = 1);
    Pawn& AddEnemy(CardID id, Vector2Int square, int stars = 1, int cardLevel = 1);

    static inline const std::string saveKey = RecordKey("Sandbox");

    std::string PersistedFieldName() const override { return saveKey; }
    bool IsModeUnlocked() const override { return true; }
    WorldLoadParameter GetCurrentWorld() const override { return {}; }
    float GetDuplicateChance() const override { return 0; }
    void CardSelected(CardID id, int starLevel) override;
    void OnRunStateChanged(RunState newState) override;

private:
    void CheckLoadParameter(const WorldLoadParameter&) const override {}
    const WorldData& GetData(LevelTypeId) const override { return worldData; }
    ILevel& GetLevel(LevelTypeId) const override { return *level; }
    void OnLevelStateLoaded() override;
    void HandleNotifications() override {}
    const BaseGameModeState& Shared() const override { return State(); }

    WorldData worldData;
    Ref<BaseLevel<BaseLevelState>> level;
};
