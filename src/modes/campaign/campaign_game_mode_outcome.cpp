/*
 * Turns the end of a battle into the next round or a return to the main menu. DoWinningSequence
 * books a won battle and puts the run back into PrepareRound; once the round lies past the stage,
 * it shows the results and completes the stage or the world instead. DoLosingSequence offers a
 * revive if none was offered before, and books the defeat when the run does not go on. The order
 * of steps matters: progress is compared before it is raised, and the lost round is used before it
 * is reset.
 */
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/rewards/reward_helper.h"
#include "engine/math/scalar.h"
#include "game/analytics/game_analytics.h"
#include "game/cards/card_asset_database.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_settings.h"
#include "screens/prompts/rate_us.h"
#include "ui/hud/top_ui_settings.h"
#include "ui/hud/ui_hud.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/reveal/new_characters_page.h"
#include "ui/run/results/battle_results_page.h"
#include "ui/run/revive/revive_prompt.h"
#include "ui/shell/screen_effects.h"
#include "ui/shell/ui_controller.h"

void CampaignGameMode::HandleBattleProgression(bool victory) {
    ::CampaignLevel& level = CampaignLevel();
    if (victory) {
        level.SetBattleRound(Round() + 1);
        World().onRoundWon.Invoke();
        GameMode().HandleBattleWin();
    } else {
        GameAnalytics().Events().SendRunLostEvent(DescribeRun(), {PlayerPower(), EnemyPower()}, DescribePawns(),
                                                  Round());
        // Rounds count from 0, so in a stage of 20 this is round 19. The test has to come before
        // SetBattleRound(0), which forgets the round that was fought.
        if (Round() + 1 == ActiveStageData().stageLength) {
            level.SetDynamicBossLossCounter(level.DynamicBossLossCounter() + 1);
        }
        level.SetBattleRound(0);
        Edit().currentTreasureCollected = 0;
        GameMode().HandleBattleLose();
        GameMode().HandleRunLost();
    }
    HandleDynamicAdjustment(victory);
    level.SetBattlesPlayed(level.BattlesPlayed() + 1);
}

// Runs twice after the last battle: for the battle, and then, by way of the next round, for the stage.
Sequence CampaignGameMode::DoWinningSequence() {
    if (!IsPastTheStage()) {
        TryClaimingTreasureChest();
        HandleBattleProgression(true);
        co_await HandleMovingToNextRound();
        co_return;
    }

    UIPages().OpenBattleResultsPage(false);
    // The results page can give way to the new characters page, so both must be gone before the
    // run is closed and the field is cleared.
    co_await While([this] {
        return UIPages().battleResults->IsRequestedOrVisible() || UIPages().newCharacters->IsRequestedOrVisible();
    });
    GameMode().HandleRunWon();
    Edit().currentTreasureCollected = 0;
    if (CampaignData().IsLastStage(CurrentStageIndex())) {
        co_await HandleWorldCompletion();
    } else {
        co_await HandleStageCompletion();
    }
    HandleRateUs();
}

// HandleBattleProgression has already raised the round, so what remains is to clear the enemies
// and change the state. The enemies stay on the field until the victory animation has had its
// time.
Sequence CampaignGameMode::HandleMovingToNextRound() {
    co_await Seconds(ArtSettings().topUI->delayAfterLastKillVictory);
    UI().hud->ShowVictoryAnimation();
    co_await Seconds(UI().hud->victoryAnimation->hideAfterDuration);
    CleanUpField(CleanupType::RemoveEnemyUnits);
    GameMode().SetRunState(RunState::PrepareRound);
}

Sequence CampaignGameMode::HandleStageCompletion() {
    ReportRunCompleted();
    // Must be read before SetUnlockedStage moves the frontier. Clearing stage 4 while 4 is the
    // unlocked one opens stage 5; replaying stage 2 unlocks nothing and pays no stage reward.
    const bool isFirstClear = IsHighestWorld() && CurrentStageIndex() == UnlockedStageIndex();
    if (isFirstClear) {
        SetUnlockedStage(Math::SaturatingAdd(UnlockedStageIndex(), 1));
        // The highest battle belongs to the stage at the frontier, and that has just become
        // another stage.
        CampaignLevel().SetHighestBattle(0);
        const RewardDefinition& reward = ActiveStageData().stageReward;
        if (reward.type != RewardType::Invalid) RewardHelper::HandlePayload(reward, GameController(), nullptr, false);
    }
    // Comes after the unlock, so that the drops are worked out from the new progress.
    CardDatabase().UpdateDrops(GameMode().Progress());
    EndStage(isFirstClear ? ::BattleEndType::CompleteStage : ::BattleEndType::ReplayStage);
    co_await NextFrame();
}

void CampaignGameMode::ReportRunCompleted() const {
    GameAnalytics().Events().SendRunCompleted(DescribeRun(), {PlayerPower(), EnemyPower()}, DescribePawns());
}

void CampaignGameMode::EndStage(::BattleEndType endType) {
    CampaignLevel().SetDynamicBossLossCounter(0);
    CleanUpField(CleanupType::RemoveAll);
    ReturnToMainMenu(endType);
}

Sequence CampaignGameMode::HandleWorldCompletion() {
    const bool isFirstClear = CompleteCurrentCampaignWorld();
    ReportRunCompleted();
    if (isFirstClear) {
        // Kept in the state so that ClaimWorldCompleteReward can pay for this world later.
        Edit().completedWorld = CurrentWorldIndex();
        UIPages().OpenWorldCompletePage();
    }
    co_await NextFrame();
    EndStage(isFirstClear ? ::BattleEndType::CompleteWorld : ::BattleEndType::ReplayWorld);
}

// Unlocks the next world and tells whether this was a first clear, which has to be read before the
// unlock. Clearing world 2 as the highest opens world 3 at stage 0. Replaying world 2 afterwards
// gives the same next world, but leaves the stage reached in world 3 alone. Replaying world 1
// gives 2, which std::max discards in favour of 3.
bool CampaignGameMode::CompleteCurrentCampaignWorld() {
    const bool isFirstClear = IsHighestWorld();
    // The last world has no successor, so it stands in as its own next world.
    const int next = IsLastWorld() ? CurrentWorldIndex() : CurrentWorldIndex() + 1;
    SetUnlockedWorld(std::max(UnlockedWorldIndex(), next));
    if (next == UnlockedWorldIndex()) {
        if (isFirstClear) SetUnlockedStage(0);
        CardDatabase().UpdateDrops(GameMode().Progress());
    }
    GameAnalytics().Properties().SetHighestCampaignWorldReached(Math::SaturatingAdd(UnlockedWorldIndex(), 1));
    onCompletedCampaign.Invoke();
    return isFirstClear;
}

void CampaignGameMode::ClaimWorldCompleteReward() {
    const auto& campaign = *GameSettings().campaign;
    const int completed = CompletedWorld();
    // Cleared before the checks, so a second call finds nothing to pay, even if this one ends
    // without a lootbox.
    ResetCompletedWorld();
    // The lower bound of 0 also turns away a negative index when the setting itself is negative,
    // before the lookup would log it as an error.
    if (completed < std::max(campaign.giveWorldCompleteLootboxStartIndex, 0)) return;

    const auto* world = campaign.GetCampaignWorldDefinition(completed);
    if (world && world->data.worldCompleteLootbox != LootboxID::Invalid) {
        Lootboxes().AddLootboxID(world->data.worldCompleteLootbox, false);
    }
}

void CampaignGameMode::HandleRateUs() const {
    if (UnlockedWorldIndex() >= GameSettings().rateUs->campaignWorldUnlock) RateUs().TryShowRateUsCampaign();
}

Sequence CampaignGameMode::DoLosingSequence() {
    co_await Seconds(ArtSettings().topUI->delayAfterLastKillDefeat);
    // Remembered here because TryRevive sets the flag, and the close delay further down still
    // needs to know whether the prompt was shown.
    const bool offersRevive = !State().showdRevive;
    if (offersRevive) {
        TryRevive();
        co_await While([this] { return UIPages().revivePrompt->IsRequestedOrVisible(); });
        if (UIPages().revivePrompt->ShouldRevive()) {
            // Leaves before anything is booked as lost, so the counters and the battle round stay
            // as they were.
            Revive();
            co_return;
        }
    }
    CloseRound();
    if (offersRevive) co_await Seconds(UIPages().revivePrompt->CloseDelay());

    if (showDefeatAnimation) {
        UI().hud->ShowDefeatAnimation();
        co_await Seconds(UI().hud->defeatAnimation->hideAfterDuration);
    }

    // Before the run is recorded, which resets what the page reads.
    UIPages().OpenBattleResultsPage(true);
    HandleBattleProgression(false);
    CleanUpField(CleanupType::RemoveAll);
    ReturnToMainMenu(::BattleEndType::Defeat);
}

void CampaignGameMode::TryRevive() {
    // Set as the prompt opens, so declining uses up the offer as well.
    Edit().showdRevive = true;
    UIPages().OpenRevivePrompt();
}

void CampaignGameMode::Revive() {
    World().pawns->ResetEnemyPawns();
    World().pawns->ResetPlayerPawns();
    GameMode().SetRunState(RunState::PrepareRound);
}
