/*
 * Runs the results of a campaign run, from a snapshot of the campaign to the closing of the page.
 * RequestPage copies the progress into fields, fills in the texts and starts PanelSequence, which
 * reveals the panels one after another. HandleUpdate turns taps into faster playback or, when
 * there is no treasure, into the wish to continue. With treasure, that wish comes from the claim
 * or double button, through a second sequence running beside the first. The two meet in
 * pressedContinue, which WaitForTapToContinue awaits before it closes the page.
 */
#include "ui/run/results/battle_results_page.h"

#include <algorithm>
#include <cmath>

#include "economy/ads/game_ad_controller.h"
#include "engine/animation/animator.h"
#include "engine/format/format.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/time/time.h"
#include "framework/animation/animator_extension.h"
#include "framework/ui/fillbar.h"
#include "game/analytics/game_analytics.h"
#include "game/audio/audio_service.h"
#include "game/cards/card_asset_database.h"
#include "game/currencies/currency.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/particle_settings.h"
#include "game/settings/art/world_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_settings.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/controls.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/quests/quest_visuals_battle_results.h"
#include "ui/shell/ui_controller.h"
#include "ui/shell/ui_particles.h"

void UIPage_BattleResults::OnInitialize() {
    UIPage::OnInitialize();
    for (const Ref<UI_QuestVisualsBattleResults>& quest : questUIs) quest->Initialize(*this);
    singleRewardButton->onClick.AddLazyListener(this, &UIPage_BattleResults::OnSingleRewardButtonPressed);
    doubleRewardButton->onClick.AddLazyListener(this, &UIPage_BattleResults::OnDoubleRewardButtonPressed);
    // Taps are ignored for as long as PanelSequence waits at its start. The field is read here so
    // that a value set after construction counts.
    interactionTimer = Timer(sequenceStartDelay);
    database = &CardDatabase();
}

void UIPage_BattleResults::RequestPage(bool defeat) {
    isDefeat = defeat;
    RequestPage();
}

void UIPage_BattleResults::RequestPage() {
    hasPressedButton = false;
    isWaitingForClosing = false;
    pressedContinue = false;

    // These fields must be filled before UpdateUnlockedUnits and PanelSequence, which read them
    // instead of asking the campaign again.
    const CampaignGameMode& campaign = *GameMode().campaignGameMode;
    worldIndex = campaign.CurrentWorldIndex();
    unlockedWorldIndex = campaign.UnlockedWorldIndex();
    stageIndex = campaign.CurrentStageIndex();
    unlockedStageIndex = campaign.UnlockedStageIndex();
    // The highest battle is the one reached, so the rounds won are one fewer: a highest battle of
    // 8 gives 7.
    highestRoundBeat = campaign.CampaignLevel().HighestBattle() - 1;
    roundBeat = campaign.CampaignLevel().BattleRound();

    const CampaignWorldData& world = campaign.CampaignData();
    worldNameTxt->SetText(world.worldName);
    stageNameTxt->SetText(world.GetStageData(stageIndex).stageName);
    numRounds = world.GetStageData(stageIndex).stageLength;
    progressFillbar->SetText(0.0f, 0.0f, static_cast<float>(numRounds), false, false, true);

    titleTxt->SetText(isDefeat ? "DEFEAT" : "VICTORY");
    titleRibbon->SetSprite(Theme::Toned("ribbon", isDefeat ? Tone::Red : Tone::Green));
    victoryRays->SetActive(!isDefeat);
    newBestBadge->SetActive(false);
    playersBeatTxt->SetText("0");
    UpdateUnlockedUnits();

    treasureGained = campaign.CurrentTreasureCollected();
    earnedCurrency = treasureGained > 0;
    currencyContainer->SetActive(earnedCurrency);
    currencyTxt->SetText("0");
    doubleRewardParticles->SetActive(false);
    doubleCurrencyTxt->SetText(Format("<sprite=0> {0:N0}", 2 * treasureGained));
    doubleOfflineTxt->SetText(Format("<sprite=0> {0:N0}", 2 * treasureGained));
    singleRewardButton->SetInteractable(true);

    const bool offersDouble = earnedCurrency && GameAds().MinPlayTimeAchieved();
    doubleRewardButton->GetNode().SetActive(offersDouble);
    if (offersDouble) GameAnalytics().StandardEvents().SendAdOfferedEvent(GameAdPlacement::DoubleReward);
    // Behind the shade, the stage that was played.
    const ArtSettings::WorldSettings& art = ArtSettings().GetWorldSettings(world.themeId);
    const StageScenery* scenery = art.GetBackground(stageIndex);
    blurredBackground->SetSprite(scenery ? scenery->picture : art.blurredBackground);

    UIPage::RequestPage();
    UpdateQuests();
    SetAnimationSpeed(false);
    interactionTimer.Start();
    // A sequence left from an earlier showing could still set pressedContinue or reveal panels, so
    // both stop before the new one starts.
    panelRoutine.Stop();
    rewardRoutine.Stop();
    Audio().Play(isDefeat ? AudioSampleID::UI_Defeat : AudioSampleID::UI_Win);
    panelRoutine = StartSequence(PanelSequence());
}

void UIPage_BattleResults::UpdateQuests() {
    // Every card is hidden first, so those beyond the shown count stay hidden and
    // ShowQuestProgress passes over them. With three cards and two quests, shown is 2.
    for (const Ref<UI_QuestVisualsBattleResults>& quest : questUIs) quest->GetNode().SetActive(false);
    const std::vector<QuestState>& quests = Quests().Campaign().ActiveQuests();
    const std::size_t shown = std::min(questUIs.size(), quests.size());
    for (std::size_t i = 0; i < shown; ++i) questUIs[i]->UpdateQuest(quests[i], QuestType::Campaign);
    noQuestsNote->SetActive(shown == 0);
}

void UIPage_BattleResults::UpdateUnlockedUnits() {
    hasUnlockedCharacters = false;
    if (!database) return;
    // The lookup counts worlds and stages from 1: worldIndex 0 and stageIndex 2 ask for world 1,
    // stage 3. No entry leaves the flag false, and Close then opens no further page.
    const std::optional<CardArray> unlocked = database->GetUnlockedAtStep(worldIndex + 1, stageIndex + 1);
    if (!unlocked) return;
    const auto count = std::ranges::count_if(*unlocked, [&](CardID id) { return !database->IsCurrentlyDroppable(id); });
    hasUnlockedCharacters =
        (worldIndex >= unlockedWorldIndex || stageIndex >= unlockedStageIndex) && !isDefeat && count > 0;
}

// The figure is an estimate from campaign progress alone: the share of stages done is mapped to
// 0.05 to 0.99 and shifted at random by up to 0.02, so two calls can differ. Take 100 stages in
// worlds of 10, with world index 2 and stage index 4 unlocked and just won: done is 20 + 4 + 1 =
// 25, and 0.25 * 0.94 + 0.05 gives 0.285, shown as 26 to 30.
int UIPage_BattleResults::GetAheadOfOtherPercentage(bool defeat) const {
    const auto& worlds = GameSettings().campaign->Worlds();
    int sum = 0;
    int done = 0;
    for (int index = 0; index < static_cast<int>(worlds.size()); ++index) {
        const int stages = worlds[index].GetData().StageCount();
        sum += stages;
        if (index < unlockedWorldIndex) done += stages;
        if (index == unlockedWorldIndex) done += unlockedStageIndex + (!defeat && unlockedStageIndex == stageIndex);
    }
    if (sum == 0) return 5;
    float ahead = static_cast<float>(done) / static_cast<float>(sum) * 0.94f + 0.05f;
    // Full progress gives 0.99 and skips the shift, so it reads 99 each time.
    if (ahead < 0.99f) ahead += Random::Range(-0.02f, 0.02f);
    return static_cast<int>(std::clamp(ahead, 0.05f, 0.99f) * 100);
}

void UIPage_BattleResults::HandleUpdate() {
    UIPage::HandleUpdate();
    if (!IsRequestedOrVisible()) return;
    const bool online = HasInternet();
    // Set anew on each update, as the connection can come and go. This also frees the button after
    // a failed video, once hasPressedButton is cleared.
    doubleRewardButton->SetInteractable(online && !hasPressedButton && !pressedContinue);
    doubleOffline->SetActive(!online);
    if (!interactionTimer.IsDone() || !Input::PointerPressed()) return;
    // isWaitingForClosing becomes true only without treasure. With treasure, a tap just speeds
    // things up and a reward button has to end the page.
    if (isWaitingForClosing) {
        pressedContinue = true;
    } else {
        SetAnimationSpeed(true);
    }
}

void UIPage_BattleResults::SetAnimationSpeed(bool isFastForward) {
    animationSpeed = isFastForward ? fastForwardAnimationSpeed : 1;
    animator->SetSpeed(animationSpeed);
    // The bars keep their own time multiplier; left at 1, they would still be filling after the
    // scaled waits had run out.
    progressFillbar->SetDeltaTimeMultiplier(animationSpeed);
    for (const Ref<UI_QuestVisualsBattleResults>& quest : questUIs)
        quest->fillbar->SetDeltaTimeMultiplier(animationSpeed);
}

Sequence UIPage_BattleResults::WaitForSecondsScaled(float seconds) {
    // The speed is read each frame, so a tap shortens a wait already running: 0.5 seconds with 0.2
    // gone needs only 0.1 more at speed 3.
    for (float waited = 0; waited < seconds; waited += Time::Delta() * animationSpeed) co_await NextFrame();
}

// t runs from 0 to 1 over the curve's own length, and the curve's value blends start into target:
// from 0 to 40, a curve value of 0.5 shows 20. Parameters are taken by value, so the suspended
// sequence holds its own copies.
Sequence UIPage_BattleResults::AnimateNumberWithCurve(Ref<Text> text, AnimationCurve curve, int start, int target) {
    const float duration = curve.EndTime();
    if (curve.keys.empty() || duration <= 0) {
        text->SetText(Format("{0:N0}", target));
        co_return;
    }
    for (float t = 0; t < 1; t += Time::Delta() * animationSpeed / duration) {
        const float value =
            std::lerp(static_cast<float>(start), static_cast<float>(target), curve.Evaluate(t * duration));
        text->SetText(Format("{0:N0}", static_cast<int>(std::lround(value))));
        co_await NextFrame();
    }
    // The last pass of the loop falls short of t = 1, so the exact target is written here.
    text->SetText(Format("{0:N0}", target));
}

Sequence UIPage_BattleResults::TriggerPanelAnimationParam(PanelAnimationParam param) {
    AnimatorExtension::SetTrigger(animator, param.animatorParameter);
    co_await WaitForSecondsScaled(param.animationDuration);
}

Sequence UIPage_BattleResults::PanelSequence() {
    // This wait and the one for finalDisplayDuration use plain Seconds, so fast forward does not
    // shorten them.
    co_await Seconds(sequenceStartDelay);
    co_await ShowLevelProgress();
    co_await ShowPlayersBeat();
    co_await ShowQuestProgress();
    co_await ShowTapToContinue();
    co_await ShowCurrency();
    co_await Seconds(finalDisplayDuration);
    co_await WaitForTapToContinue();
}

Sequence UIPage_BattleResults::ShowLevelProgress() {
    co_await TriggerPanelAnimationParam(showLevelProgressParam);
    // With no round won, the bar stays empty and the badge is out of the question.
    if (roundBeat == 0) co_return;
    progressFillbar->SetFill(static_cast<float>(roundBeat), 0.0f, static_cast<float>(numRounds), true, true);
    co_await WaitForSecondsScaled(progressFillbar->animDuration);
    const bool furthest = worldIndex >= unlockedWorldIndex && stageIndex >= unlockedStageIndex;
    if (furthest && roundBeat >= highestRoundBeat) {
        newBestBadge->SetActive(true);
        co_await WaitForSecondsScaled(newBestBadgeDuration);
    }
}

Sequence UIPage_BattleResults::ShowPlayersBeat() {
    co_await TriggerPanelAnimationParam(showPlayersBeatParam);
    const int target = GetAheadOfOtherPercentage(isDefeat);
    if (target != 0) co_await AnimateNumberWithCurve(playersBeatTxt, playersBeatCurve, 0, target);
}

Sequence UIPage_BattleResults::ShowQuestProgress() {
    co_await TriggerPanelAnimationParam(showQuestProgressParam);
    for (const Ref<UI_QuestVisualsBattleResults>& quest : questUIs) {
        if (!quest->GetNode().IsActiveSelf() || !quest->questState || quest->questState->progress == 0) continue;
        quest->SetFillBar(true);
        co_await WaitForSecondsScaled(quest->fillbar->animDuration);
    }
}

Sequence UIPage_BattleResults::ShowTapToContinue() {
    tapSpacer->SetActive(earnedCurrency);
    tapText->GetNode().SetActive(!earnedCurrency);
    co_await TriggerPanelAnimationParam(showTapToContinueParam);
}

Sequence UIPage_BattleResults::ShowCurrency() {
    if (!earnedCurrency) {
        isWaitingForClosing = true;
        co_return;
    }
    co_await TriggerPanelAnimationParam(showCurrencyParam);
    Audio().Play(AudioSampleID::UI_CurrencyEarn);
    co_await AnimateNumberWithCurve(currencyTxt, currencyGainedCurve, 0, treasureGained);
}

// A reward pressed early has already asked to continue, and that must not be lost.
Sequence UIPage_BattleResults::WaitForTapToContinue() {
    // Without a reward press, taps made during the final display are dropped and a new one is
    // needed.
    if (!hasPressedButton) pressedContinue = false;
    co_await Until([this] { return pressedContinue; });
    pressedContinue = false;
    Close();
}

void UIPage_BattleResults::OnSingleRewardButtonPressed() {
    if (pressedContinue || hasPressedButton) return;
    hasPressedButton = true;
    singleRewardButton->SetInteractable(false);
    rewardRoutine = StartSequence(ClaimSequence());
}

// Makes no Gain call: it plays the particles, then asks to continue. If panels are still
// appearing, the page closes only once PanelSequence arrives at its last step.
Sequence UIPage_BattleResults::ClaimSequence() {
    FireMCParticles(currencyTxt->GetNode(), treasureGained);
    co_await Seconds(continueDelay);
    pressedContinue = true;
}

void UIPage_BattleResults::OnDoubleRewardButtonPressed() {
    if (pressedContinue || hasPressedButton) return;
    hasPressedButton = true;
    singleRewardButton->SetInteractable(false);
    GameAds().StartDoubleRewardRv({this, &UIPage_BattleResults::HandleDoubleRewardRV},
                                  {this, &UIPage_BattleResults::HandleRVFailure});
}

void UIPage_BattleResults::HandleDoubleRewardRV(AdPlacement /*placement*/, bool rewarded) {
    if (!rewarded) {
        hasPressedButton = false;
        singleRewardButton->SetInteractable(true);
        return;
    }
    // One more treasureGained is added, while the label and the particles stand for the double: 40
    // found means a gain of 40 here and particles for 80.
    MediumCurrency().Gain(treasureGained, "Double Reward RV");
    rewardRoutine = StartSequence(DoubleSequence());
}

void UIPage_BattleResults::HandleRVFailure(AdPlacement /*placement*/, const std::string& /*error*/) {
    hasPressedButton = false;
    singleRewardButton->SetInteractable(true);
}

Sequence UIPage_BattleResults::DoubleSequence() {
    co_await Seconds(doubleRewardRVDelay);
    doubleRewardButtonAnimator->Play(doubleCurrencyBumpAnimation);
    doubleRewardParticles->SetActive(true);
    FireMCParticles(doubleCurrencyTxt->GetNode(), 2 * treasureGained);
    co_await Seconds(continueDelay);
    pressedContinue = true;
}

void UIPage_BattleResults::FireMCParticles(Node& source, int amount) {
    // The amount only decides how many particles fly.
    const int particles = ArtSettings().particles->GetParticleAmount(RewardType::Currency_Medium, amount);
    Audio().Play(AudioSampleID::UI_CurrencyEarn);
    UI().particles->Fire(RewardType::Currency_Medium, &source, UI().hud->TargetCurrencyMedium(), particles);
}

void UIPage_BattleResults::Close() {
    // The guard comes first so that a call while closing cannot start yet does not open the new
    // characters page.
    if (!CanStartClosing()) return;
    UIPage::Close();
    interactionTimer.Stop();
    if (hasUnlockedCharacters) UIPages().OpenNewCharactersPage();
}
