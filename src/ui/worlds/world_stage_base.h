// What the world and stage tabs share: a snapping list of cards, a title, a start button, and the animation that
// walks from a finished card to the one it opened.
#pragma once

#include <string>
#include <vector>

#include "modes/framework/game_mode.h"
#include "ui/menu/menu_base.h"
#include "ui/worlds/world_stage_visual.h"

class CampaignGameMode;
class SetTextCore;
class RectTransform;
class SmartButton;

class UI_WorldStageBase : public UI_MenuBase {
public:
    // The battle end that plays the unlock animation when the tab opens.
    virtual BattleEndType AnimateCondition() const = 0;
    virtual void OnStartButtonPressed() = 0;
    virtual void OnMenuStateChanged(MenuState state) = 0;
    virtual void OnTutorialChanged() = 0;
    virtual void OnScrollTargetChanged() = 0;
    virtual UI_WorldStageVisual& CreateVisual();
    // All of them for a world before the unlocked one, none for one after it.
    virtual int GetCurrentUnlockedStageIndex(int worldIndex, int stageCount) const;

    CampaignGameMode& Campaign() const;
    int CurrentWorldIndex() const;
    void SetCurrentWorldIndex(int index) const;
    int UnlockedWorldIndex() const;
    int UnlockedStageIndex() const;
    bool IsAnimating() const { return isAnimating; }
    const std::vector<Ref<UI_WorldStageVisual>>& Visuals() const { return visuals; }

    Ref<SetTextCore> titleText;
    Ref<UI_SnappingScrollRect> uiSnappingScrollRect;
    Ref<SmartButton> startButton;
    Ref<RectTransform> sideSlot; // beside the card in the middle, where the side bar's buttons stand
    Ref<Node> visualsSocket;
    Template visualPrefab;
    std::string titleNameFormat;

protected:
    void OnInitialize() override;
    bool WaitForConditions() const override;
    void SetClosed() override;

    // After the cards have their states: picks the start card, hands the list its cards, and plays the unlock
    // animation when the last battle asks for it. `count` cards are shown.
    void ShowCards(int count);
    Sequence PlayUnlock(Ref<UI_WorldStageVisual> from, Ref<UI_WorldStageVisual> to);
    void StopUnlockAnimation();

    std::vector<Ref<UI_WorldStageVisual>> visuals;
    bool isAnimating = false;
    SequenceHandle unlockRoutine;
};
