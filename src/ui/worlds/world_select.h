// The Worlds tab: a card for each world of the campaign, the progress through the one in the middle, and the way on
// to its stages.
#pragma once

#include "ui/worlds/world_stage_base.h"

class UI_WorldProgressMark : public Component {
public:
    void SetActive(bool active) const;

    Ref<Image> image;
    Ref<Node> checkMark;
    Ref<Node> checkMarkShadow;
    Color imageColorActive;
    Color imageColorInactive;
};

class UI_WorldProgressBar : public Component {
public:
    // `unlockedStage` of `stageCount` are done.
    void UpdateBar(int stageCount, int unlockedStage);

    const std::vector<Ref<UI_WorldProgressMark>>& Marks() const { return marks; }

    Ref<RectTransform> progressBarTransform;
    Ref<Image> progressBar;
    std::vector<Ref<UI_WorldProgressMark>> marks;
    Ref<Node> socket;
    Template prefab;
};

class UI_WorldSelect : public UI_WorldStageBase {
public:
    BattleEndType AnimateCondition() const override { return BattleEndType::CompleteWorld; }
    void OnStartButtonPressed() override;
    void OnMenuStateChanged(MenuState state) override;
    void OnTutorialChanged() override;
    void OnScrollTargetChanged() override;
    void Open() override;

    Ref<UI_WorldProgressBar> progressBar;

private:
    void OnInitialize() override;
    WorldStageState StateOf(int world) const;
};

// On a node that fills the screen.
UI_WorldSelect& BuildWorldSelect(Node& node);
