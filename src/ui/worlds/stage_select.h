// The Stages tab: a card for each stage of the current world, what the one in the middle unlocks or pays, and the
// button that starts a run on it.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "ui/worlds/world_stage_base.h"

class CardAssetDatabaseQV27;
class CardHeadPreview;
class Image;
class InfoPopUp;
struct StageData;

class UI_StageSelectNewHeroes : public GameBehaviour {
public:
    // Whether any head is shown. `worldIndex` and `stageIndex` count from 0.
    bool UpdateHeads(WorldStageState state, int worldIndex, int stageIndex);
    // The heroes that the heads show, in order.
    const std::vector<CardID>& ShownHeroes() const { return shownHeroes; }

    Ref<CardAssetDatabaseQV27> database;
    Ref<SmartButton> infoPopUpButton;
    Ref<InfoPopUp> infoPopUp;
    std::vector<Ref<CardHeadPreview>> characterHeads;

private:
    void OnInitialize() override;

    std::vector<CardID> shownHeroes;
};

class UI_StageSelectReward : public GameBehaviour {
public:
    void UpdateReward(const StageData& stage);

    Ref<Image> rewardIcon;
    Ref<SetTextCore> rewardText;
    std::string completeStageString = "Complete {X} to claim";
};

class UI_StageSelect : public UI_WorldStageBase {
public:
    BattleEndType AnimateCondition() const override { return BattleEndType::CompleteStage; }
    void OnStartButtonPressed() override;
    void OnBackButtonPressed();
    void OnMenuStateChanged(MenuState state) override;
    void OnTutorialChanged() override;
    void OnScrollTargetChanged() override;
    UI_WorldStageVisual& CreateVisual() override;
    void Open() override;

    int CurrentStageIndex() const { return currentStageIndex; }
    // Of the current world; INVALID for a stage it does not have.
    WorldStageState StateOf(int stageIndex) const;

    Ref<SmartButton> backButton;
    Ref<SetTextCore> stageProgressText;
    Ref<UI_StageSelectReward> rewards;
    Ref<UI_StageSelectNewHeroes> newHeroes;
    Color lockedStageProgressColor;
    Color otherStageProgressColor;
    std::string stageProgressCompleted = "Completed";
    std::string stageProgressLocked = "Locked";
    std::string stageProgressFormat = "Top battle: {0}/{1}";

private:
    void OnInitialize() override;

    int currentStageIndex = 0;
};

// On a node that fills the screen.
UI_StageSelect& BuildStageSelect(Node& node);
