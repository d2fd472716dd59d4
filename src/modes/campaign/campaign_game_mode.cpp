/*
 * Carries the campaign from the choice of a world and stage, through a run, and back to the menu.
 * Control follows the run state: preparing a round draws its enemies, the hero pick places a pawn,
 * and the battle is set up or the winning or losing sequence started. Two stores share the data:
 * the mode's own state, changed through Edit(), holds progress and the drawn enemies, while the
 * level record of the current world holds units, round, chest and difficulty counters. The current
 * world decides which level record is used, so it has to be selected before anything that touches
 * one.
 */
#include "modes/campaign/campaign_game_mode.h"

#include <stdexcept>

#include "battle/grid/dynamic_grid.h"
#include "battle/team/team_bonus_controller.h"
#include "battle/team/team_setup_controller.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "economy/ads/game_ad_controller.h"
#include "game/analytics/game_analytics.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/unit_card.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/event_settings.h"
#include "modes/campaign/campaign_settings.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"

namespace {

// Serves both the type and the state enum. It compares positions, so every campaign id has to stay
// between Medieval and Endless in both enums.
template <class Id>
void RequireCampaignId(Id id) {
    if (id >= Id::Campaign_Medieval && id <= Id::Campaign_Endless) return;
    throw std::invalid_argument(Format("parameter: {0} is not a {1} of the campaign", id, TableOf(id).TypeName()));
}

} // namespace

// OnInitialize dereferences both level references, so they must be set by the time it runs.
void BuildCampaign(GameController& root) {
    Node& node = root.progression->GetNode().AddChild("Campaign");
    auto& campaign = node.Add<CampaignGameMode>();
    campaign.normalCampaignLevel = node.Add<NormalCampaignLevel>();
    campaign.endlessCampaignLevel = node.Add<EndlessCampaignLevel>();
    root.progression->campaignGameMode = campaign;
}

void CampaignGameMode::OnInitialize() {
    BaseGameMode::OnInitialize();
    for (::CampaignLevel* level : std::array<::CampaignLevel*, 2>{&*normalCampaignLevel, &*endlessCampaignLevel}) {
        level->Initialize(*this);
        level->campaignGameMode = this;
    }
}

void CampaignGameMode::OnDisabled() {
    // The flag is the world's, but the sequence that would have cleared it ran here.
    if (GameController::Current() && IsRunning()) World().SetBattlePrepCooldown(false);
}

// Records the run count once, when the unlock point is first seen. Later updates leave at the
// first line, so the count that CanUnlockEventMode measures from does not move.
void CampaignGameMode::HandleUpdate() {
    if (TriggerToUnlockEventMode() != -1) return;
    if (GameSettings().eventGameMode->CanUnlockEventMode(UnlockedWorldIndex(), UnlockedStageIndex())) {
        Edit().triggerToUnlockEventMode = GameMode().TotalRunsCompleted();
    }
}

// If the point was recorded at 12 completed runs and 3 more are asked for, this turns true at 15.
// The test for -1 matters: without it, 4 completed runs and no recorded point would count as 5
// runs since.
bool CampaignGameMode::CanUnlockEventMode() const {
    const int runsSince = GameMode().TotalRunsCompleted() - TriggerToUnlockEventMode();
    return TriggerToUnlockEventMode() != -1 && runsSince >= GameSettings().eventGameMode->unlockAfterRuns;
}

void CampaignGameMode::Activate() {
    BaseGameMode::Activate();
    // An unclaimed world reward survives a restart.
    if (CompletedWorld() >= 0) UIPages().OpenWorldCompletePage();

    // A run whose revive was still pending when the mode was last left is closed as a defeat.
    // Clearing the flag keeps the next activation from ending another run.
    if (State().usedRvForRevive) {
        ReturnToMainMenu(::BattleEndType::Defeat);
        SetUsedRvForRevive(false);
    }
}

bool CampaignGameMode::IsLastWorld() const {
    return CurrentWorldIndex() + 1 == GameSettings().campaign->WorldCount();
}

// The range is checked before the write, so a rejected index leaves the old world selected. The
// write must come before LoadWorld, because GetCurrentWorld reads the stored index.
void CampaignGameMode::SetCurrentWorldIndex(int value) {
    if (value == CurrentWorldIndex()) return;
    if (value < 0 || value >= GameSettings().campaign->WorldCount()) {
        throw std::out_of_range("Can't be higher than the amount of campaign levels.");
    }
    Edit().currentWorldIndex = value;
    LoadWorld(GetCurrentWorld());
}

// Choosing the same stage again keeps its counters, so the relief earned by losses there lasts
// from run to run. They belong to the current world's level, so a change of both sets the world
// first.
void CampaignGameMode::SetCurrentStageIndex(int value) {
    if (value != CurrentStageIndex()) {
        ::CampaignLevel& level = CampaignLevel();
        level.SetDynamicRound(0);
        level.SetDynamicLossCounter(0);
        level.SetDynamicBossLossCounter(0);
        level.SetDynamicAdjustment(0);
    }
    Edit().currentStageIndex = value;
}

// The cast relies on each world having the same number in both enums. An unknown index gives an
// invalid parameter here, whereas GetData throws for an unknown type.
WorldLoadParameter CampaignGameMode::GetWorldByIndex(int index) const {
    const auto* world = GameSettings().campaign->GetCampaignWorldDefinition(index);
    if (!world) return {LevelTypeId::INVALID, LevelStateId::None};
    return {world->typeId, static_cast<LevelStateId>(world->typeId)};
}

// The cast holds because GetLevel returns one of the two campaign levels. All worlds but the
// endless one share the normal level.
CampaignLevel& CampaignGameMode::CampaignLevel() const {
    return static_cast<::CampaignLevel&>(GetLevel(GetCurrentWorld().typeId));
}

const CampaignWorldData& CampaignGameMode::CampaignData() const {
    return static_cast<const CampaignWorldData&>(GetData(GetCurrentWorld().typeId));
}

// The result depends on both current indices, so a reference kept across a change of stage still
// describes the old one.
const StageData& CampaignGameMode::ActiveStageData() const {
    return CampaignData().GetStageData(CurrentStageIndex());
}

const DynamicDifficultyData& CampaignGameMode::GetActiveDynamicDifficulty() const {
    return ActiveStageData().difficultyData;
}

const BossSettings& CampaignGameMode::GetCurrentStageBossSettings() const {
    return ActiveStageData().bossSettings;
}

void CampaignGameMode::CheckLoadParameter(const WorldLoadParameter& parameter) const {
    RequireCampaignId(parameter.stateId);
    RequireCampaignId(parameter.typeId);
}

const WorldData& CampaignGameMode::GetData(LevelTypeId typeId) const {
    const auto* world = GameSettings().campaign->GetCampaignWorldDefinition(typeId);
    if (!world) throw std::out_of_range(Format("The campaign has no world {0}", typeId));
    return world->GetData();
}

ILevel& CampaignGameMode::GetLevel(LevelTypeId typeId) const {
    if (typeId == LevelTypeId::Campaign_Endless) return *endlessCampaignLevel;
    return *normalCampaignLevel;
}

void CampaignGameMode::OnNewLevelStateCreated() {
    BaseGameMode::OnNewLevelStateCreated();
    CampaignLevel().SetAccumulatedDuplicatesChance(GameSettings().rigSettings.baseDuplicateChance);
    // The world index counts from 0 and the reported figure from 1, so the first world is sent as
    // 1.
    if (UnlockedWorldIndex() == 0) GameAnalytics().Properties().SetHighestCampaignWorldReached(1);
}

void CampaignGameMode::OnLevelStateLoaded() {
    BaseGameMode::OnLevelStateLoaded();
    ::CampaignLevel& level = CampaignLevel();

    // A game that was closed during a defeat comes back in the menu, with that run still in its records.
    if (GameMode().IsInMenu()) {
        // This has to come before the pawns are loaded below: it empties the unit lists that they
        // are loaded from, and otherwise the ended run's heroes would be put back on the field.
        ForgetRun();
        level.SetTreasureChest(std::nullopt);
        Edit().currentTreasureCollected = 0;
    }
    World().grid->GenerateWorldGrid();
    World().pawns->LoadPawnsData(level.ActiveUnits(), level.BenchedUnits());
}

void CampaignGameMode::PostLoad() {
    BaseGameMode::PostLoad();
    OnBattleRoundChanged.Invoke(Round());
}

// The stage is stored first, since the new run reads it for its stage data and for the analytics
// event.
void CampaignGameMode::StartWorldStage(int index) {
    SetCurrentStageIndex(index);
    StartNewRun();
}

// The old enemies must go before the state becomes PrepareRound, because GenerateEnemies keeps a
// list that is not empty and the new run would meet the last one's enemies. Resetting the revive
// flag gives each run its own revive.
void CampaignGameMode::StartNewRun() {
    ClearEnemies();
    World().grid->GenerateWorldGrid();
    Edit().showdRevive = false;
    GameMode().HandleCampaignRunStarted();
    GameMode().SetRunState(RunState::PrepareRound);
    GameAnalytics().Events().SendRunStartedEvent(DescribeRun());
    World().LoadBackground();
    World().teamBonus->RecalculateTeamBonus();
}

GameEvents::Run CampaignGameMode::DescribeRun() const {
    GameEvents::Run run{CurrentWorldIndex(), CurrentStageIndex(), {}};
    for (const UnitCard* card : TeamSetupController().GetAllCards()) run.deck.push_back(card->ID);
    return run;
}

// True means that no round is left to play: PrepareRound then draws no enemies and goes on to the
// winning sequence.
bool CampaignGameMode::IsPastTheStage() const {
    return CampaignLevel().IsLastRound(Round(), ActiveStageData().stageLength);
}

void CampaignGameMode::OnRunStateChanged(RunState newState) {
    switch (newState) {
        case RunState::PrepareRound:
            // The enemies are drawn before the hero pick, though they are placed only when the
            // battle is prepared. A game closed during the pick can thus find the same enemies in
            // its saved state.
            if (!IsPastTheStage()) GenerateEnemies();
            GameMode().SetRunState(IsPastTheStage() ? RunState::WinningSequence : RunState::ChoosingPawn);
            break;
        case RunState::ChoosingPawn:
            World().OnChoosingPawnGameState();
            break;
        case RunState::PawnSpawn:
            if (Pawn* pawn = World().pawns->LastSpawnedPawn()) pawn->DoSpawnActions();
            break;
        case RunState::PreparingForBattle:
            PrepareBattle();
            break;
        case RunState::WinningSequence:
            // The round's enemy records and chest are emptied before the winning sequence starts.
            // The losing branch keeps them, as a revive plays the round again against the same
            // enemies.
            CloseRound();
            StartSequence(DoWinningSequence());
            break;
        case RunState::LosingSequence:
            StartSequence(DoLosingSequence());
            break;
        default:
            break;
    }
}

void CampaignGameMode::PrepareBattle() {
    // An invalid setup ends the run before enemies or a chest are placed.
    if (!IsRoundSetupValid()) {
        CleanUpField(CleanupType::RemoveAll);
        ReturnToMainMenu(::BattleEndType::Invalid);
        return;
    }
    SpawnEnemies();
    ClearSelectPawnOptions();
    SpawnTreasureChest();
}

void CampaignGameMode::CloseRound() {
    GameAds().ResetExtraStarCooldown();
    ClearEnemies();
    CampaignLevel().SetTreasureChest(std::nullopt);
}

// The hero is not placed here. The sequence waits for the selection page to close and does it
// then.
void CampaignGameMode::CardSelected(CardID id, int starLevel) {
    CardCollection().SetSeen(id);
    StartSequence(ShowTransition(id, starLevel));
}

// The roll is cleared in the frame that places the hero, so that no save holds the pick half done: a save taken while
// the page closes offers the same roll again.
Sequence CampaignGameMode::ShowTransition(CardID id, int starLevel) {
    while (UIPages().characterSelection->IsRequestedOrVisible()) co_await NextFrame();
    const auto& rig = GameSettings().rigSettings;
    // One-star picks build up the chance of a duplicate, and a pick of two or more stars sets it
    // back. With a base of 0.2 and an increase of 0.1, two one-star picks give 0.3 and 0.4, and a
    // two-star pick returns it to 0.2.
    CampaignLevel().SetAccumulatedDuplicatesChance(starLevel < 2 ? GetDuplicateChance() + rig.duplicateChanceIncrease
                                                                 : rig.baseDuplicateChance);
    const Pawn* pawn = World().pawns->SpawnPlayerPawn(id, starLevel, true);
    ClearSelectPawnOptions();
    if (pawn) {
        if (!showTransition.IsRunning()) showTransition = StartSequence(World()._DoBattlePrepCooldown());
        // The placed pawn's own star level decides, not the level that was picked. Above one star
        // the run goes straight to the battle's preparation and passes over PawnSpawn with its
        // spawn actions.
        GameMode().SetRunState(pawn->StarLevel() > 1 ? RunState::PreparingForBattle : RunState::PawnSpawn);
    }
    co_await NextFrame();
}

// Empties the units, the enemies and the round, but leaves the stage and the difficulty counters,
// so that the next try keeps its relief. It works on the current world's level and must run before
// another world is selected.
void CampaignGameMode::ForgetRun() {
    ::CampaignLevel& level = CampaignLevel();
    level.SetActiveUnits({});
    level.SetBenchedUnits({});
    ClearEnemies();
    level.SetBattleRound(0);
}

void CampaignGameMode::ReturnToMainMenu(::BattleEndType endType) {
    // The base class runs after this, when the round is already 0 and the unit lists are empty.
    ForgetRun();
    BaseGameMode::ReturnToMainMenu(endType);
}
