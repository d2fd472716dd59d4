// Keeps the units of a world across restarts. One level component can serve several worlds, with a saved record for
// each; it holds one of them at a time.
#pragma once

#include <span>

#include "battle/units/unit_state.h"
#include "game/root/persisted_game_behaviour.h"
#include "modes/framework/game_mode.h"

struct BaseLevelState {
    int battlesPlayed = 0;
    std::vector<UnitState> activeUnits;
    std::vector<UnitState> benchedUnits;
    std::vector<UnitState> enemyUnits;

    RECORD(BaseLevelState, battlesPlayed, activeUnits, benchedUnits, enemyUnits);
};

template <std::derived_from<BaseLevelState> TStateClass>
class BaseLevel : public PersistedGameBehaviour<TStateClass>, public ILevel {
public:
    // The key of a record in the save.
    static std::string SaveKey(LevelStateId id) { return std::to_string(static_cast<int>(id)); }
    std::string PersistedFieldName() const override { return SaveKey(loadedId); }
    LevelStateId LoadedId() const { return loadedId; }

    int BattlesPlayed() const override { return this->State().battlesPlayed; }
    void SetBattlesPlayed(int value) override { this->Edit().battlesPlayed = value; }
    const std::vector<UnitState>& ActiveUnits() const override { return this->State().activeUnits; }
    void SetActiveUnits(std::vector<UnitState> units) override { this->Edit().activeUnits = std::move(units); }
    const std::vector<UnitState>& BenchedUnits() const override { return this->State().benchedUnits; }
    void SetBenchedUnits(std::vector<UnitState> units) override { this->Edit().benchedUnits = std::move(units); }
    const std::vector<UnitState>& EnemyUnits() const override { return this->State().enemyUnits; }
    void SetEnemyUnits(std::vector<UnitState> units) override { this->Edit().enemyUnits = std::move(units); }

    LoadResult LoadLevel(LevelStateId id) override {
        loadedId = id;
        return this->LoadData() ? LoadResult::Loaded : LoadResult::CreatedNew;
    }

    void SaveLevel() override { this->SaveData(); }

    void ForceSaveLevel() override {
        this->SetDirty();
        SaveLevel();
    }

protected:
    // Registers before main the keys of the records of the worlds that the level serves:
    //
    //     static inline const bool areKeysRegistered = RecordKeys(LevelStateStatics::EventSlots);
    static bool RecordKeys(std::span<const LevelStateId> ids) {
        for (const LevelStateId id : ids) PersistedGameBehaviour<TStateClass>::RecordKey(SaveKey(id));
        return true;
    }

    // Only `LoadLevel` reads a record.
    void OnInitialize() override {}

    // Writes a newly made record under `id` and holds it, as if it had been loaded, so that the level stays the only
    // writer of its records. The record held before is written first.
    void HoldNew(LevelStateId id, TStateClass record) {
        if (id != loadedId) SaveLevel();
        loadedId = id;
        this->SetState(std::move(record));
        SaveLevel();
    }

private:
    LevelStateId loadedId = LevelStateId::None;
};
