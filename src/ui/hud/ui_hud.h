// The overlay of a run: the top bar, the panels in which the player arranges the units, the round banner and the
// speed button.
#pragma once

#include <vector>

#include "battle/team/team_bonus.h"
#include "game/run/run_state.h"
#include "ui/pages/ui_animated.h"

class Animator;
class SetTextCore;
class UI_BattlePassTopBar;
class UI_BattlePrep;
class UI_BattleSpeedButton;
class UI_EventSetup;
class UI_HardCurrency;
class UI_MediumCurrency;
class UI_QuestController;
class UI_ScreenTextAnimation;
class UI_TeamBonus;
class UI_ProgressionBar;

class UI_TopUI : public GameBehaviour {
public:
    void HandleUpdate() override;
    void OnRunStateChanged(RunState state);

    Ref<UI_ProgressionBar> progressionBar;
    Ref<UI_QuestController> quests;
    // Started before the main menu, so that they hear the end of a run before the bottom bar does.
    Ref<UI_MediumCurrency> mediumCurrency;
    Ref<UI_HardCurrency> hardCurrency;
    Ref<UI_BattlePassTopBar> battlePassTopBar;
    Ref<Node> eventInfo;
    Ref<SetTextCore> opponentInfoText;

private:
    void OnInitialize() override;
};

class UI_RoundUI : public GameBehaviour {
public:
    void OnGameStateChanged(RunState state);
    // Zero-based.
    void UpdateRound(int battlesWon);

    Ref<SetTextCore> roundOld;
    Ref<SetTextCore> roundNew;
    Ref<Animator> content;
    Ref<Animator> show;
    AnimatorParameter newRoundParam = "Showing";
    AnimatorParameter showParam = "Showing";

private:
    void OnInitialize() override;
};

class UI_LegendaryBonus : public GameBehaviour {
public:
    void OnRunStateChanged(RunState state);
    void OnPlayerLegendaryBonusChanged();
    void OnEnemyLegendaryBonusChanged();

    // Each shows its side's first bonus source, and only while the side has one.
    Ref<UI_TeamBonus> playerBonus;
    Ref<UI_TeamBonus> enemyBonus;

private:
    void OnInitialize() override;
    void ShowSide(UI_TeamBonus& widget, const std::vector<TeamBonusSource>* bonuses);
};

class UI_HUD : public UIBehaviour {
public:
    void HandleUpdate() override;

    void ShowVictoryAnimation();
    void ShowDefeatAnimation();

    // Where coins and gems fly to: the top bar's counters.
    Node& TargetCurrencyMedium() const;
    Node& TargetCurrencyHard() const;

    Ref<UI_TopUI> topUI;
    Ref<UI_BattlePrep> battlePrepUI;
    Ref<UI_RoundUI> round;
    Ref<UI_ScreenTextAnimation> victoryAnimation;
    Ref<UI_ScreenTextAnimation> defeatAnimation;
    Ref<UI_EventSetup> eventSetup;
    Ref<UI_BattleSpeedButton> battleSpeedButton;

private:
    void OnInitialize() override;
};

// On a node that fills the screen; every panel starts hidden.
UI_HUD& BuildHUD(Node& node);
