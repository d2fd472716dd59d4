/*
 * Moves a mode between worlds and keeps the figures and the hero roll that go with the one in
 * play. `LoadWorld` saves the old level, points `activeLevel` and `activeLevelData` at the new
 * one, and only then calls the loading hooks, which read them. `UpdatePowers` works out both
 * teams' strength from the level's active units and the drawn enemies, for `EnemyAdvantage` to
 * compare. Changes to the mode's record pass through `Edit`, which marks it for saving.
 */
#include "modes/framework/base_game_mode.h"

#include "battle/grid/dynamic_grid.h"
#include "battle/team/character_selection_controller.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "game/analytics/game_analytics.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/card_settings.h"
#include "game/notifications/game_notification_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/treasure_chest.h"

void GameModeBase::OnInitialize() {
    LoadData();
    World().pawns->onSetupChanged.AddLazyListener(this, &GameModeBase::OnSetupChanged);
    Notifications().onStartNotifications.AddLazyListener(this, &GameModeBase::HandleNotifications);
}

void GameModeBase::OnSetupChanged() {
    // The active mode alone recalculates; the others ignore changes to the pawns.
    if (GameMode().ActiveGameMode() == this) UpdatePowers();
}

BaseGameModeState& GameModeBase::Edit() {
    SetDirty();
    return const_cast<BaseGameModeState&>(Shared());
}

void GameModeBase::LoadWorld(WorldLoadParameter parameter) {
    // Throws before anything is saved or switched, so a wrong id leaves the earlier world in
    // place.
    CheckLoadParameter(parameter);
    // Must come before `LoadLevel`, because the same level component may serve both worlds and
    // would replace the record it holds.
    if (activeLevel) activeLevel->SaveLevel();
    activeLevelData = &GetData(parameter.typeId);
    activeLevel = &GetLevel(parameter.typeId);
    // Compares by position in the enum, so the event types have to stand from `Event_Arena`
    // onwards.
    if (parameter.typeId >= LevelTypeId::Event_Arena) GameAnalytics().Properties().SetCurrentEventID(parameter.typeId);

    if (activeLevel->LoadLevel(parameter.stateId) == LoadResult::Loaded) {
        OnLevelStateLoaded();
    } else {
        OnNewLevelStateCreated();
        World().grid->GenerateWorldGrid();
    }
    PostLoad();
}

void GameModeBase::RebuildBench() const {
    World().grid->UpdateBenchSquares(activeLevelData->themeId);
}

void GameModeBase::PostLoad() {
    World().ApplyThemeVisuals(activeLevelData->themeId);

    // Two worlds of one theme can differ in the size of their bench.
    World().grid->UpdateBenchVisuals(activeLevelData->themeId);
    // The run state itself has not changed here; the call lets the mode do its work for that state
    // in the new world.
    OnRunStateChanged(GameMode().RunState());
}

void GameModeBase::UnloadLevel() {
    // `activeLevel` stays set after unloading, so it still answers `ActiveLevel` until another
    // world is loaded.
    if (activeLevel) activeLevel->SaveLevel();
    World().pawns->DestroyPawns();
    World().treasureChest->DestroyTreasureChest();
}

void GameModeBase::CleanUpField(CleanupType type) {
    if (type == CleanupType::RemoveEnemyUnits || type == CleanupType::RemoveAll) World().pawns->ClearEnemyPawns();
    if (type == CleanupType::RemovePlayerUnits || type == CleanupType::RemoveAll) {
        World().ClearPlayerPawns();
    } else {
        // Reached for `None` too, which removes no units but still resets the player's and takes
        // the chest away.
        World().pawns->ResetPlayerPawns();
    }
    World().treasureChest->DestroyTreasureChest();
}

bool GameModeBase::IsRoundSetupValid() const {
    return activeLevel && (!activeLevel->ActiveUnits().empty() || !activeLevel->BenchedUnits().empty());
}

bool GameModeBase::ShouldShowOutOfBattleVisuals(RunState runState) const {
    using enum RunState;
    return runState != Menu && runState != Battle && runState != WinningSequence && runState != LosingSequence;
}

void GameModeBase::ReturnToMainMenu(::BattleEndType endType) {
    // Set just before the state change and withdrawn after it, so that whoever is called during
    // the change can read how the run ended.
    battleEndType = endType;
    GameMode().SetRunState(RunState::Menu);
    battleEndType = ::BattleEndType::Invalid;
}

float GameModeBase::EnemyAdvantage() const {
    const float total = enemyPower + playerPower;
    // Enemy power 300 against 100 gives 200 / 400 = 0.5. Two teams without power count as even,
    // which also avoids dividing zero by zero.
    return total == 0 ? 0 : (enemyPower - playerPower) / total;
}

void GameModeBase::UpdatePowers() {
    // Without a level the old figures stand and no event is raised.
    if (!activeLevel) return;
    playerPower = 0;
    for (const UnitState& unit : activeLevel->ActiveUnits()) {
        const UnitAsset* asset = CardDatabase().GetUnit(unit.card);
        const CardCollectionData* owned = CardCollection().GetCollectionData(unit.card);
        // A unit adds nothing if its asset or its collection entry is missing. Its level comes
        // from the collection, its stars from the unit on the field.
        if (asset && owned) playerPower += asset->GetPower(owned->level, unit.starLevel);
    }

    enemyPower = 0;
    const auto bossFactor = static_cast<float>(GameSettings().cardSystem->bossPowerMultiplier);
    for (const EnemyData& enemy : Enemies()) {
        const UnitAsset* asset = CardDatabase().GetUnit(enemy.id);
        if (asset) enemyPower += asset->GetPower(enemy.level, enemy.stars) * (enemy.isBoss ? bossFactor : 1);
    }
    onPowerRecalculated.Invoke();
}

void GameModeBase::AddRerollIntoSelectPawnOptions() {
    if (SelectPawnOptions().empty()) return;
    BaseGameModeState& roll = Edit();
    // Options A, B, C with D as the reroll become A, B, D, and the reroll option is emptied. One
    // must be set beforehand, or the last place receives `INVALID`.
    roll.selectPawnOptions.back() = std::exchange(roll.rerollOption, CardID::INVALID);
}

CharacterRollResult GameModeBase::RerollAllPawnOptions() {
    ClearSelectPawnOptions();
    return World().selection->RollSelection();
}

void GameModeBase::ClearSelectPawnOptions() {
    SetSelectPawnOptions({});
    SetRerollOption(CardID::INVALID);
}

GameEvents::Pawns GameModeBase::DescribePawns() const {
    GameEvents::Pawns pawns{World().pawns->GetStarLevelCount(), {}};
    for (const PawnEventInfo& info : World().pawns->GetPawnsInfo()) pawns.units.push_back({info.level, info.unit});
    return pawns;
}
