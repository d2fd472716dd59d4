// The row of round slots at the top of a campaign run: which round is being fought, which hold a chest, and where
// the boss waits.
#pragma once

#include <vector>

#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"
#include "ui/hud/top_ui_settings.h"
#include "ui/hud/ui_game_settings.h"

class Image;
class SetTextCore;

class BattleSlot : public GameBehaviour {
public:
    // Counted from 1.
    void SetBattleRoundNumber(int battleRound);
    void SetBattleRoundNumberVisible(bool visible);
    void UpdatedArrowPosition();
    // `round` counts from 0.
    void UpdateChestState(int round, bool boss);
    void SetTreasureChestSprite(bool claimed);

    int CurBattleRound() const { return curBattleRound; }
    bool IsClaimed() const { return isClaimed; }

    Ref<Image> treasureChestImage;
    Ref<Image> bossImage;
    Ref<SetTextCore> roundNumberText;
    ArtSettings::TopUISettings::ProgressionBarSettings settings;

private:
    void OnInitialize() override;

    int curBattleRound = -1;
    bool isClaimed = false;
};

class UI_ProgressionBar : public GameBehaviour {
public:
    void HandleUpdate() override;

    void RecreateBattleSlots(int amount);
    void OnRunStateChanged(RunState state);
    // Zero-based.
    void OnBattleRoundChanged(int battleRound);
    void UpdateBar(int battleRound, bool snapArrow);
    void UpdateBattleSlotNumbers(int battleRound);
    void UpdateArrowPosition(int battleRound, bool snap);
    void MoveArrowSnapped(int slotIndex);
    void MoveArrowAnimated(int slotIndex);

    const std::vector<Ref<BattleSlot>>& BattleSlots() const { return battleSlots; }
    int CachedArrowOffsetIndex() const { return cachedArrowOffsetIndex; }
    bool ArrowIsMoving() const { return arrowMoveProgress < 1; }

    Ref<Node> battleSlotContainer;
    Ref<Node> arrow;
    // Where the bar's update waits out the end of a round, so that it also runs while the bar is hidden.
    Ref<GameBehaviour> sequenceHost;

private:
    void OnInitialize() override;
    Sequence AdvanceTo(int battleRound);
    int ShownRound(int battleRound) const;
    Vector3 ArrowTarget(int slotIndex) const;
    void PlaceArrow(const Vector3& position) const;

    UIGameSettings::ProgressionBarSettings settings;
    ArtSettings::TopUISettings::ProgressionBarSettings artSettings;
    SequenceHandle updateRoutine;
    std::vector<Ref<BattleSlot>> battleSlots;
    int currentBattleRoundGroup = -1;
    float arrowMoveProgress = 1;
    int cachedArrowOffsetIndex = -1;
    Vector3 arrowMoveStart{0};
    Vector3 arrowMoveTarget{0};
    bool arrowInitialized = false;
    bool firstTime = true;
    RunState lastRunState = RunState::Menu;
};
