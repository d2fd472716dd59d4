/*
 * Runs the reveal of newly unlocked heroes as a chain of sequences. RequestPage gathers the heroes
 * and waits for the page and its animator; RevealNext then shows one hero and returns to
 * SetRevealAvailable, which starts the next by itself or waits for a press, until revealID reaches
 * revealTotal. newCharacterPageState tells OnPress what a press means, and HandleUpdate slides the
 * row towards scrollTargetPos while the page is visible.
 */
#include "ui/reveal/new_characters_page.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"
#include "framework/animation/animator_extension.h"
#include "game/audio/audio_service.h"
#include "game/cards/card_asset_database.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "screens/widgets/ui_character.h"
#include "ui/kit/flourishes.h"
#include "ui/kit/smart_controls.h"

void UIPage_NewCharacters::OnInitialize() {
    UIPage::OnInitialize();
    for (const Ref<UI_NewCharacterHeroSlot>& slot : heroSlots) slot->Initialize(*this);
    scrollDefaultPos = scrollTargetPos = RectOf(*scrollContainer).AnchoredPosition();
    pressButton->onClick.AddLazyListener(this, &UIPage_NewCharacters::OnPress);
}

void UIPage_NewCharacters::RequestPage() {
    UIPage::RequestPage();
    newCharacterPageState = NewCharacterPageState::Start;
    pressButton->GetNode().SetActive(false);
    scrollTargetPos = scrollDefaultPos;
    SetupCharacters();
    // With nobody to show, SetupCharacters has already closed the page, and there is no reveal to
    // wait for.
    if (newCharacterPageState != NewCharacterPageState::Closing) StartSequence(WaitUntilReady());
}

void UIPage_NewCharacters::SetupCharacters() {
    const CampaignGameMode& campaign = *GameMode().campaignGameMode;
    // Indexes from 0 become steps from 1: world index 0 and stage index 4 ask for world 1, stage
    // 5.
    const auto unlocked =
        CardDatabase().GetUnlockedAtStep(campaign.CurrentWorldIndex() + 1, campaign.CurrentStageIndex() + 1);
    newCharacters.clear();
    if (unlocked) {
        std::ranges::copy_if(*unlocked, std::back_inserter(newCharacters),
                             [this](CardID id) { return !CardDatabase().IsCurrentlyDroppable(id); });
    }
    // Rarities go in the order of their values, so the highest comes last; heroes of equal rarity
    // keep the order in which the database gave them.
    std::ranges::stable_sort(newCharacters, {}, [](CardID id) { return Card::GetRarity(id); });
    if (newCharacters.empty()) {
        // Not Close: the page may still be waiting for its turn.
        newCharacterPageState = NewCharacterPageState::Closing;
        return SetClosed();
    }

    // Seven heroes and five slots give five reveals; newCharacters still holds all seven.
    const std::size_t shown = std::min(newCharacters.size(), heroSlots.size());
    for (std::size_t i = 0; i < heroSlots.size(); ++i) {
        heroSlots[i]->GetNode().SetActive(i < shown);
        if (i < shown) heroSlots[i]->SetupCharacter(newCharacters[i]);
    }
    revealID = 0;
    revealTotal = static_cast<int>(shown);
}

// Looks again every frame, so that no hero is revealed while the page still waits for its turn or
// the animator is not yet at rest.
Sequence UIPage_NewCharacters::WaitUntilReady() {
    while (!IsVisible() || !revealAnimator->IsInState(preRevealIdleState)) co_await NextFrame();
    SetRevealAvailable();
}

void UIPage_NewCharacters::SetRevealAvailable() {
    newCharacterPageState = NewCharacterPageState::RevealAvailable;
    pressButton->GetNode().SetActive(!automatedSequence);
    if (automatedSequence) StartReveal();
}

void UIPage_NewCharacters::StartReveal() {
    newCharacterPageState = NewCharacterPageState::Reveal;
    pressButton->GetNode().SetActive(false);
    StartSequence(RevealNext());
}

Sequence UIPage_NewCharacters::RevealNext() {
    AnimatorExtension::SetTrigger(revealAnimator, reveal);
    // The first hero jumps into the middle, as the row may still stand where the last visit left
    // it; later ones already got their target at the end of the reveal before.
    SetScrollbarPosition(revealID, revealID == 0);
    Audio().Play(AudioSampleID::UI_CharacterUnlockReveal);
    co_await Seconds(delayShowCharacter);

    heroSlots.at(static_cast<std::size_t>(revealID))->ShowCharacter();
    co_await Seconds(delayParticles);

    BurstAt(*revealParticleSpot);
    // Raised after the hero is shown, so it counts the heroes revealed and is also the index of
    // the next slot. With three heroes the third pass gives 3, which makes it the last.
    ++revealID;
    const bool last = revealID >= revealTotal;
    AnimatorExtension::SetBool(revealAnimator, revealAvailable, !last);
    co_await Seconds(delayAfterReveal);
    while (revealAnimator->IsInState(revealState)) co_await NextFrame();

    if (last) {
        newCharacterPageState = NewCharacterPageState::RevealFinished;
        // The button appears here in automatic mode too, since closing takes a press.
        pressButton->GetNode().SetActive(true);
        co_return;
    }
    SetScrollbarPosition(revealID, false);
    SetRevealAvailable();
}

void UIPage_NewCharacters::BurstAt(Node& spot) {
    Node& burst = spot.AddChild("Reveal Burst");
    Kit::Particles(burst, Flourishes::SparkBurst());
    burst.DestroyAfter(5);
}

void UIPage_NewCharacters::OnPress() {
    if (newCharacterPageState == NewCharacterPageState::RevealFinished) return CloseReveal();
    if (newCharacterPageState == NewCharacterPageState::RevealAvailable && !automatedSequence) StartReveal();
}

void UIPage_NewCharacters::SetReveal() {
    StartReveal();
}

void UIPage_NewCharacters::CloseReveal() {
    // A trigger still pending could play a reveal the next time the page opens.
    AnimatorExtension::ResetTrigger(revealAnimator, reveal);
    newCharacterPageState = NewCharacterPageState::Closing;
    Close();
}

// The row moves so that the slot's hero stands in the middle of the view.
void UIPage_NewCharacters::SetScrollbarPosition(int slot, bool immediate) {
    const auto index = static_cast<std::size_t>(std::clamp(slot, 0, static_cast<int>(heroSlots.size()) - 1));
    RectTransform& row = RectOf(*scrollContainer);
    const Vector3 local = heroSlots[index]->GetNode().LocalPosition();
    // A slot 434 to the right of the row's origin needs the row at -434.
    scrollTargetPos = {-local.x, row.AnchoredPosition().y};
    if (immediate) row.SetAnchoredPosition(scrollTargetPos);
}

void UIPage_NewCharacters::HandleUpdate() {
    if (!IsVisible()) return;
    RectTransform& row = RectOf(*scrollContainer);
    const Vector2 current = row.AnchoredPosition();
    // From 100 away the row covers 10, then 9, so it slows down as it nears the target. The height
    // stays as it is.
    row.SetAnchoredPosition({current.x + (scrollTargetPos.x - current.x) * scrollLerpFactor, current.y});
}

void UIPage_NewCharacters::SetClosed() {
    UIPage::SetClosed();
    for (const Ref<UI_NewCharacterHeroSlot>& slot : heroSlots) slot->CleanUp();
}
