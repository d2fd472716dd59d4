/*
 * Starts the widgets of the run overlay, passes frame updates down to them and switches them as
 * the game's state changes. UI_HUD initializes its children and forwards updates to some of them;
 * UI_TopUI forwards them further, but only to children that are active. The event info, the round
 * banner and the legendary bonuses each follow the run state through a listener of their own.
 * Campaign round changes and team bonus changes arrive through separate listeners that refresh the
 * content shown.
 */
#include "ui/hud/ui_hud.h"

#include "battle/team/team_bonus_controller.h"
#include "battle/view/camera_controller.h"
#include "battle/world/world_controller.h"
#include "engine/animation/animator.h"
#include "framework/text/set_text_core.h"
#include "game/audio/audio_service.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/arena/arena_event_level.h"
#include "modes/arena/event_game_mode.h"
#include "modes/campaign/campaign_game_mode.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "ui/cards/team_bonus_widgets.h"
#include "ui/hud/battle_prep.h"
#include "ui/hud/event_setup.h"
#include "ui/hud/progression_bar.h"
#include "ui/quests/quest_controller.h"
#include "ui/shell/screen_effects.h"
#include "ui/widgets/currency_counters.h"

void UI_HUD::OnInitialize() {
    topUI->Initialize(*this);
    battlePrepUI->Initialize(*this);
    round->Initialize(*this);
    victoryAnimation->Initialize(*this);
    defeatAnimation->Initialize(*this);
    eventSetup->Initialize(*this);
    battleSpeedButton->Initialize(*this);
}

void UI_HUD::HandleUpdate() {
    topUI->HandleUpdate();
    battlePrepUI->HandleUpdate();
    round->HandleUpdate();
    eventSetup->HandleUpdate();
}

void UI_HUD::ShowVictoryAnimation() {
    Audio().Play(AudioSampleID::UI_Win);
    victoryAnimation->DoShowSequence();
}

void UI_HUD::ShowDefeatAnimation() {
    GameController().cameraController->Shake(0);
    Audio().Play(AudioSampleID::UI_Defeat);
    defeatAnimation->DoShowSequence();
}

Node& UI_HUD::TargetCurrencyMedium() const {
    return topUI->mediumCurrency->Target();
}

Node& UI_HUD::TargetCurrencyHard() const {
    return topUI->hardCurrency->Target();
}

void UI_TopUI::OnInitialize() {
    quests->Initialize(*this);
    mediumCurrency->Initialize(*this);
    hardCurrency->Initialize(*this);
    // Assigned before the bar initializes, because from then on a round change starts a sequence
    // on this host. The bar deactivates its own node, so the host is the top bar instead.
    progressionBar->sequenceHost = *this;
    progressionBar->Initialize(*this);
    battlePassTopBar->Initialize(*this);
    GameMode().onRunStateChanged.AddListener(this, &UI_TopUI::OnRunStateChanged);
    // The listener only hears later changes, so the current state is applied once by hand.
    OnRunStateChanged(GameMode().RunState());
}

void UI_TopUI::HandleUpdate() {
    if (!GetNode().IsActiveInHierarchy()) return;
    if (quests->GetNode().IsActiveInHierarchy()) quests->HandleUpdate();
    // While the bar is inactive its arrow stands still, and an unfinished move resumes once the
    // bar is active again.
    if (progressionBar->GetNode().IsActiveInHierarchy()) progressionBar->HandleUpdate();
    if (battlePassTopBar->GetNode().IsActiveInHierarchy()) battlePassTopBar->HandleUpdate();
}

void UI_TopUI::OnRunStateChanged(RunState state) {
    const bool inChallenge = state == RunState::PreparingForBattle || state == RunState::Battle;
    const bool shown = GameMode().EventActive() && inChallenge;
    eventInfo->SetActive(shown);
    // Leaves before the event mode's level is read, which is needed only while an event is being
    // prepared or fought.
    if (!shown) return;
    const auto& opponent = GameMode().eventGameMode->Level().LastOpponent();
    opponentInfoText->SetText(opponent ? opponent->Name() : std::string("None"));
}

void UI_RoundUI::OnInitialize() {
    GetNode().SetActive(false);
    GameMode().onRunStateChanged.AddListener(this, &UI_RoundUI::OnGameStateChanged);
    GameMode().campaignGameMode->OnBattleRoundChanged.AddListener(this, &UI_RoundUI::UpdateRound);
    // Fills both numbers now, since the listener only reports rounds that change later.
    UpdateRound(GameMode().campaignGameMode->CampaignLevel().BattleRound());
}

void UI_RoundUI::OnGameStateChanged(RunState state) {
    GetNode().SetActive(state == RunState::Battle && GameMode().CampaignActive());
}

// The argument is zero-based, and the labels show the current round and the one after it: 3 gives
// 4 and 5.
void UI_RoundUI::UpdateRound(int battlesWon) {
    roundOld->SetText(battlesWon + 1);
    roundNew->SetText(battlesWon + 2);
}

void UI_LegendaryBonus::OnInitialize() {
    playerBonus->Initialize(*this);
    enemyBonus->Initialize(*this);
    GameMode().onRunStateChanged.AddListener(this, &UI_LegendaryBonus::OnRunStateChanged);
    TeamBonusController& bonuses = *World().teamBonus;
    bonuses.onEnemyBonusChanged.AddListener(this, &UI_LegendaryBonus::OnEnemyLegendaryBonusChanged);
    bonuses.onPlayerBonusChanged.AddListener(this, &UI_LegendaryBonus::OnPlayerLegendaryBonusChanged);
    // Bonuses that were set before these listeners existed are picked up here, and a side without
    // one is hidden.
    OnPlayerLegendaryBonusChanged();
    OnEnemyLegendaryBonusChanged();
}

// A null list is treated like an empty one and hides the widget. The bonus is set before the node
// is activated, so the widget does not appear with its previous content.
void UI_LegendaryBonus::ShowSide(UI_TeamBonus& widget, const std::vector<TeamBonusSource>* bonuses) {
    const bool hasBonus = bonuses && !bonuses->empty();
    if (hasBonus) widget.SetUIBonus(bonuses->front());
    widget.GetNode().SetActive(hasBonus);
}

void UI_LegendaryBonus::OnPlayerLegendaryBonusChanged() {
    ShowSide(*playerBonus, World().teamBonus->GetTeamBonuses(Team::Player));
}

void UI_LegendaryBonus::OnEnemyLegendaryBonusChanged() {
    ShowSide(*enemyBonus, World().teamBonus->GetTeamBonuses(Team::Enemy));
}

// Updates visibility alone, whatever the new state is; the widgets keep the content that ShowSide
// last gave them.
void UI_LegendaryBonus::OnRunStateChanged(RunState) {
    playerBonus->GetNode().SetActive(World().teamBonus->PlayerHasBonus());
    enemyBonus->GetNode().SetActive(World().teamBonus->EnemyHasBonus());
}
