/*
 * Shows a campaign stage as pages of round slots, with an arrow on the current round. A round
 * change starts AdvanceTo, which waits for the right moment and then calls UpdateBar; the start of
 * a run calls UpdateBar directly. That renumbers the slots if the page has changed, then moves the
 * arrow and refreshes the chests. An animated move only records its start and target, and
 * HandleUpdate carries it out frame by frame. Rounds count from 0, except for the numbers given to
 * the slots.
 */
#include "ui/hud/progression_bar.h"

#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "framework/text/set_text_core.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/stage_data.h"

namespace {

CampaignGameMode& Campaign(const GameBehaviour& behaviour) {
    return *behaviour.GameMode().campaignGameMode;
}

} // namespace

void BattleSlot::OnInitialize() {
    settings = ArtSettings().topUI->progressionBar;
}

// Takes the number as displayed and keeps it zero-based for the questions put to the campaign: 5
// is stored as 4.
void BattleSlot::SetBattleRoundNumber(int battleRound) {
    curBattleRound = battleRound - 1;
    const bool boss = Campaign(*this).IsBossRound(curBattleRound);
    UpdateChestState(curBattleRound, boss);
    bossImage->GetNode().SetActive(boss);
    roundNumberText->SetText(battleRound);
}

void BattleSlot::SetBattleRoundNumberVisible(bool visible) {
    roundNumberText->GetNode().SetActive(visible);
}

void BattleSlot::UpdatedArrowPosition() {
    // Still -1 until the slot has been given a number.
    if (curBattleRound < 0) return;
    UpdateChestState(curBattleRound, Campaign(*this).IsBossRound(curBattleRound));
}

void BattleSlot::UpdateChestState(int round, bool boss) {
    const CampaignGameMode& campaign = Campaign(*this);
    const bool hasChest = !boss && campaign.GetTreasureChestReward(round, boss).has_value();
    treasureChestImage->GetNode().SetActive(hasChest);
    // A reward that exists but cannot be claimed counts as claimed and gets the unlocked sprite.
    if (hasChest) SetTreasureChestSprite(!campaign.CanClaimTreasureChestReward(round, boss));
}

void BattleSlot::SetTreasureChestSprite(bool claimed) {
    isClaimed = claimed;
    treasureChestImage->SetSprite(claimed ? settings.chestUnlockedSprite : settings.chestLockedSprite);
}

void UI_ProgressionBar::OnInitialize() {
    settings = GameSettings().UI->progressionBar;
    artSettings = ArtSettings().topUI->progressionBar;
    RecreateBattleSlots(settings.GroupSize());
    GameMode().onRunStateChanged.AddListener(this, &UI_ProgressionBar::OnRunStateChanged);
    Campaign(*this).OnBattleRoundChanged.AddListener(this, &UI_ProgressionBar::OnBattleRoundChanged);
    lastRunState = GameMode().RunState();
    GetNode().SetActive(false);
}

void UI_ProgressionBar::RecreateBattleSlots(int amount) {
    Node& container = *battleSlotContainer;
    for (Node* child : container.Children()) child->DestroyImmediate();
    battleSlots.clear();
    for (int i = 0; i < amount; ++i) {
        Node& node = Instantiate(settings.prefabBattleSlot, &container);
        node.SetName(Format("BattleSlot {0}", i));
        BattleSlot& slot = node.Require<BattleSlot>();
        slot.Initialize(*this);
        battleSlots.emplace_back(slot);
    }
    Layout::ForceRebuild(container);
}

void UI_ProgressionBar::OnRunStateChanged(RunState state) {
    const bool campaign = GameMode().CampaignActive();
    GetNode().SetActive(campaign && state != RunState::Menu && state != RunState::PreparingForBattle);

    // A new run raises no round change when its first round is the one the bar shows already, and the slots would
    // keep the marks of the stage played before.
    const bool runStarts = lastRunState == RunState::Menu && state != RunState::Menu;
    // Recorded before the return below, so that state changes outside the campaign also count when
    // the next start is detected.
    lastRunState = state;
    if (!campaign || !runStarts) return;
    updateRoutine.Stop();
    // No page has the index -1, so UpdateBattleSlotNumbers cannot return early and renumbers the
    // slots.
    currentBattleRoundGroup = -1;
    UpdateBar(Campaign(*this).CampaignLevel().BattleRound(), true);
}

void UI_ProgressionBar::OnBattleRoundChanged(int battleRound) {
    // An update still waiting is dropped, so that an older round cannot be applied after a newer
    // one.
    updateRoutine.Stop();
    updateRoutine = sequenceHost->StartSequence(AdvanceTo(battleRound));
}

Sequence UI_ProgressionBar::AdvanceTo(int battleRound) {
    if (firstTime) {
        firstTime = false;
        UpdateBar(battleRound, false);
        co_return;
    }
    // A later round waits out the pause after the last kill. Round 0 waits for the menu, where the
    // bar is hidden, so the arrow is not seen jumping back.
    if (battleRound > 0) {
        co_await Seconds(artSettings.delayAfterLastKill);
        UpdateBar(battleRound, false);
    } else {
        co_await Until([this] { return GameMode().IsInMenu(); });
        UpdateBar(battleRound, true);
    }
}

void UI_ProgressionBar::UpdateBar(int battleRound, bool snapArrow) {
    UpdateBattleSlotNumbers(battleRound);
    UpdateArrowPosition(battleRound, snapArrow);
}

int UI_ProgressionBar::ShownRound(int battleRound) const {
    // A finished stage stays on its last round: with 10 rounds, 10 becomes 9. A stage length of 0
    // gives -1, which the callers raise to 0.
    return std::min(battleRound, Campaign(*this).ActiveStageData().stageLength - 1);
}

void UI_ProgressionBar::UpdateBattleSlotNumbers(int battleRound) {
    const int size = settings.GroupSize();
    // With 4 slots, round 5 falls on page 1, whose slots are numbered 5 to 8. If the stage has 6
    // rounds, the numbers 7 and 8 are hidden.
    const int group = std::max(ShownRound(battleRound), 0) / size;
    if (group == currentBattleRoundGroup) return;
    currentBattleRoundGroup = group;
    const int stageLength = Campaign(*this).ActiveStageData().stageLength;
    for (int k = 1; k <= std::ssize(battleSlots); ++k) {
        BattleSlot& slot = *battleSlots[k - 1];
        const int number = k + group * size;
        slot.SetBattleRoundNumber(number);
        slot.SetBattleRoundNumberVisible(number <= stageLength);
    }
}

void UI_ProgressionBar::UpdateArrowPosition(int battleRound, bool snap) {
    // The slot within the page: round 5 with 4 slots gives index 1, the slot numbered 6.
    const int index = std::max(ShownRound(battleRound), 0) % settings.GroupSize();
    if (!arrowInitialized || snap) {
        MoveArrowSnapped(index);
        arrowInitialized = true;
    } else if (index != cachedArrowOffsetIndex) {
        MoveArrowAnimated(index);
    }
    // Done even when page and arrow stay put, because a chest's claim state can change without
    // either.
    for (const Ref<BattleSlot>& slot : battleSlots) slot->UpdatedArrowPosition();
}

// In the arrow's anchored position, which the bar's layout leaves alone.
Vector3 UI_ProgressionBar::ArrowTarget(int slotIndex) const {
    const Vector3 slot = battleSlots.at(slotIndex)->GetNode().Position();
    // The slot's position is in world space, so it is brought into the space of the arrow's
    // parent. Only x follows the slot; the arrow keeps its height.
    const Vector3 inParent = Vector3(glm::inverse(arrow->Parent()->WorldMatrix()) * Vector4(slot, 1));
    return {inParent.x, RectOf(*arrow).AnchoredPosition().y, 0};
}

void UI_ProgressionBar::PlaceArrow(const Vector3& position) const {
    RectOf(*arrow).SetAnchoredPosition(Vector2(position));
}

void UI_ProgressionBar::MoveArrowSnapped(int slotIndex) {
    cachedArrowOffsetIndex = slotIndex;
    arrowMoveProgress = 1;
    // ArrowTarget reads the slot's position next, so the layout has to be up to date by then.
    Layout::ForceRebuild(*battleSlotContainer);
    PlaceArrow(ArrowTarget(slotIndex));
}

void UI_ProgressionBar::MoveArrowAnimated(int slotIndex) {
    cachedArrowOffsetIndex = slotIndex;
    arrowMoveProgress = 0;
    // Starting from where the arrow is now lets a new move take over from an unfinished one
    // without a jump.
    arrowMoveStart = Vector3(RectOf(*arrow).AnchoredPosition(), 0);
    arrowMoveTarget = ArrowTarget(slotIndex);
}

void UI_ProgressionBar::HandleUpdate() {
    if (arrowMoveProgress >= 1) return;
    const float speed = ArtSettings().topUI->arrowAnimationSpeed;
    // Progress is a fraction of the move: at speed 2 a move takes half a second, whatever its
    // distance. The clamp makes the last step land exactly on the target.
    arrowMoveProgress = std::clamp(arrowMoveProgress + speed * Time::Delta(), 0.0f, 1.0f);
    PlaceArrow(glm::mix(arrowMoveStart, arrowMoveTarget, arrowMoveProgress));
}
