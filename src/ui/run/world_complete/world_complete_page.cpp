/*
 * Fills the world completion page from the campaign's finished world, then runs one coroutine that
 * leads the player through its windows by animator triggers, fixed waits and taps. The ending
 * depends on the world's index: either the chest window, where the claim button closes the page
 * and collects the reward, or an early close that resets the completed world itself. The claim
 * button stays disabled until the coroutine reaches its last step.
 */
#include "ui/run/world_complete/world_complete_page.h"

#include "battle/presentation/character.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "engine/animation/animator.h"
#include "engine/format/format.h"
#include "engine/input/input.h"
#include "framework/animation/animator_extension.h"
#include "game/audio/audio_service.h"
#include "game/cards/card_asset_database.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/world_settings.h"
#include "modes/campaign/boss_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_settings.h"
#include "screens/cards/card_head_preview.h"
#include "ui/kit/controls.h"
#include "ui/pages/ui_page_controller.h"

void UIPage_WorldComplete::OnInitialize() {
    UIPage::OnInitialize();
    claimRewardButton->onClick.AddLazyListener(this, &UIPage_WorldComplete::OnClaimRewardButtonPressed);
}

void UIPage_WorldComplete::RequestPage() {
    CampaignGameMode& campaign = *GameMode().campaignGameMode;
    const int index = campaign.CompletedWorld();
    // Requests while the page is already up are ignored, so the running sequence is not restarted.
    if (index == -1 || IsRequestedOrVisible()) return;

    const auto& settings = *GameSettings().campaign;
    // With a start index of 2, worlds 0 and 1 end in the early close and world 2 is the first to
    // give a chest.
    giveWorldCompleteLootbox = index >= settings.giveWorldCompleteLootboxStartIndex;
    const auto* definition = settings.GetCampaignWorldDefinition(index);
    if (!definition) return;
    const CampaignWorldData& world = definition->GetData();
    worldTitleText->SetText(world.worldName);
    background->SetSprite(ArtSettings().GetWorldSettings(world.themeId).blurredBackground);
    lootboxIcon->SetSprite(Lootboxes().GetLootboxIcon(world.worldCompleteLootbox));
    // A sequence stopped during WaitForPress would otherwise leave the hint showing.
    tapHint->SetActive(false);

    HandleBoss(world);
    HandleNewCards();
    UIPage::RequestPage();
    // Two routines at once would both set triggers on the same animator.
    sequence.Stop();
    sequence = StartSequence(_SequenceRoutine());
}

void UIPage_WorldComplete::HandleBoss(const CampaignWorldData& world) {
    // The page is reused, so the last boss is let go before its nodes are destroyed. The early
    // returns below then leave the socket empty.
    bossCharacter.Drop();
    for (Node* child : bossCharacterSocket->Children()) child->Destroy();

    const BossSettings* boss = world.GetLatestStageBoss();
    if (!boss) return Log::Warning(Format("{0} has no boss stage, so no boss is shown", world.worldName));
    const UnitAsset* unit = CardDatabase().GetUnit(boss->bossID);
    if (!unit) return DevLog::LogError("", "Could not load Boss " + EnumName(boss->bossID));

    bossCharacter.Start(unit->InstantiateAsyncCharacter(boss->bossStarLevel, *bossCharacterSocket, true), *this,
                        [](Character* figure) {
                            if (!figure) return;
                            figure->HideShadow();
                            figure->SetEnemyGlowEnabled(true);
                        });
}

void UIPage_WorldComplete::HandleNewCards() {
    for (Node* child : collectionItemHolder->Children()) child->Destroy();
    const CampaignGameMode& campaign = *GameMode().campaignGameMode;
    const CardArray* cards = CardDatabase().TryGetCardArrayUnlockedAtWorldIndex(campaign.UnlockedWorldIndex());
    if (!cards) return;
    hasHeroeUnlocksToShow = false;
    for (CardID id : *cards) {
        const UnitAsset* unit = CardDatabase().GetUnit(id);
        // Heroes of an earlier stage are skipped: at stage index 3, a hero with worldStageToBeat 2
        // gets no seat and one with 3 does.
        if (!unit || unit->worldStageToBeat < campaign.CurrentStageIndex()) continue;
        hasHeroeUnlocksToShow = true;
        AddWorldCompleteHeroSeat(*collectionItemHolder, unit->name).Setup(*unit);
    }
}

void UIPage_WorldComplete::CrossFadeBoss(const AnimatorParameter& state) const {
    // Nothing happens without a figure or when its controller lacks the state, so the sequence can
    // call this without checking first.
    if (!bossCharacter.Get()) return;
    Animator& rig = *bossCharacter.Get()->animator;
    if (rig.Controller().HasState(state)) rig.CrossFade(state, 0.2f);
}

// Only a press on this page counts, not one on a page stacked over it.
bool UIPage_WorldComplete::WasPressed() const {
    return IsInfoStack() && Input::PointerPressed();
}

Sequence UIPage_WorldComplete::WaitForPress() {
    tapHint->SetActive(true);
    co_await NextFrame(); // not the press that ended the last wait
    co_await Until([this] { return WasPressed(); });
    tapHint->SetActive(false);
}

Sequence UIPage_WorldComplete::_MoveToNextScreen(AnimatorParameter trigger, float duration) {
    // The wait is for the given time, not for the animation, so a duration shorter than the clip
    // lets the next trigger cut it off. The vortex clip takes 1.2 seconds and by default gets 1.5.
    AnimatorExtension::SetTrigger(animator, trigger);
    co_await Seconds(duration);
}

Sequence UIPage_WorldComplete::_SequenceRoutine() {
    claimRewardButton->SetInteractable(false);
    co_await _PlayBossVortex();
    co_await _InformAboutBiggerGiftBoxes();
    if (giveWorldCompleteLootbox) {
        co_await _PresentWorldLootbox();
    } else {
        co_await _EarlyClose();
    }
}

// Without a figure the boss's part is left out, rather than waited for.
Sequence UIPage_WorldComplete::_PlayBossVortex() {
    co_await While([this] { return bossCharacter.IsLoading(); });
    co_await Until([this] { return IsVisible(); });
    CrossFadeBoss(deathIdle);
    co_await Seconds(showSequenceDelay);
    co_await WaitForPress();
    CrossFadeBoss(vortexSuck);
    Audio().Play(AudioSampleID::UI_SpinningStop);
    // The vacuum trigger is set even without a figure, but then the next window follows after 0.25
    // seconds by default instead of 1.5.
    co_await _MoveToNextScreen(vacuum, bossCharacter.Get() ? vortexSuckDuration : showSequenceDelay);
}

Sequence UIPage_WorldComplete::_InformAboutBiggerGiftBoxes() {
    co_await _MoveToNextScreen(showWindow, showLootboxDuration);
    co_await WaitForPress();
}

Sequence UIPage_WorldComplete::_PresentWorldLootbox() {
    co_await _MoveToNextScreen(nextWindow, showLootboxDuration);
    Audio().Play(AudioSampleID::UI_CharacterUnlockReveal);
    co_await WaitForPress();
    claimRewardButton->SetInteractable(true);
}

Sequence UIPage_WorldComplete::_EarlyClose() {
    // Done before the waits, so the reset does not depend on the page staying open through them.
    GameMode().campaignGameMode->ResetCompletedWorld();
    co_await _MoveToNextScreen(close, hideFromBiggerGiftBoxesInfo);
    // A page stacked over this one, such as a lootbox, would refuse the close.
    co_await Until([this] { return IsInfoStack(); });
    Close();
    claimRewardButton->SetInteractable(true);
}

// Closing first, because the claim may stack the lootbox page, and a page beneath another cannot start closing.
void UIPage_WorldComplete::OnClaimRewardButtonPressed() {
    // Also meant for a second tap while the page is closing, which must not claim the reward
    // again.
    if (!CanStartClosing()) return;
    Close();
    GameMode().campaignGameMode->ClaimWorldCompleteReward();
}
