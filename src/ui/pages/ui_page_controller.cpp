#include "ui/pages/ui_page_controller.h"

#include "battle/merging/merge_controller.h"
#include "battle/world/world_controller.h"
#include "engine/animation/animator.h"
#include "game/run/game_mode_controller.h"
#include "screens/prompts/generic_question_page.h"
#include "screens/prompts/join_discord_page.h"
#include "ui/pick/bench_full_page.h"
#include "ui/pick/character_selection_page.h"
#include "ui/reveal/new_characters_page.h"
#include "ui/reveal/new_merge_page.h"
#include "ui/traits/trait_info_page.h"

void UIPageController::OnInitialize() {
    for (const Ref<UIPage>& page : pages) {
        if (page) page->Initialize(*this);
    }
}

void UIPageController::HandleUpdate() {
    if (infoStack) infoStack->HandleUpdate();
}

void UIPageController::AskQuestion(const GenericQuestion& question) {
    askQuestion->RequestPage(question);
}

void UIPageController::OpenJoinDiscord() {
    joinDiscord->RequestPage();
}

void UIPageController::OpenPage(bool withFlair, UIPage* page) {
    if (page) infoStack = page;
    ShowBackground();
    if (withFlair) ShowBackgroundFlair();
}

void UIPageController::ShowModal(UIPage& incoming, bool shouldHide) {
    if (infoStack) {
        infoStack->HideFor(incoming, shouldHide);
    } else {
        infoStack = incoming;
    }
}

void UIPageController::ShowBackground() {
    SetBackgroundShown(true);
}

void UIPageController::ShowBackgroundFlair() {
    if (backgroundFlair) backgroundFlair->SetActive(true);
}

void UIPageController::HideBackgrounds(bool withFlair) {
    SetBackgroundShown(false);
    if (withFlair && backgroundFlair) backgroundFlair->SetActive(false);
}

void UIPageController::SetBackgroundShown(bool shown) {
    _isVisible = shown;
    if (!animator) return;
    animator->ResetTrigger(shown ? animHide : animShow);
    animator->SetTrigger(shown ? animShow : animHide);
}

// The hero pick and the pages around it

void UIPageController::OpenCharacterSelection(const CharacterRollResult& roll) {
    characterSelection->RequestPage(roll);
}

void UIPageController::OpenBenchFullPage(const BenchFullRolledUnit& rolledHero) {
    if (benchFull->IsNotRunning()) {
        StartSequence(OpenBenchFullWhenRunning(rolledHero));
    } else {
        benchFull->RequestPage(rolledHero);
    }
}

Sequence UIPageController::OpenBenchFullWhenRunning(BenchFullRolledUnit rolledHero) {
    while (benchFull->IsNotRunning()) co_await NextFrame();
    benchFull->RequestPage(rolledHero);
}

void UIPageController::OpenNewCharactersPage() {
    newCharacters->RequestPage();
}

void UIPageController::OpenNewMerge(const UnitAsset& unit, int starLevel) {
    if (GameMode().IsInMenu()) return;
    StartSequence(OpenNewMergeWhenQuiet(&unit, starLevel));
}

// The unit's asset lives as long as the game.
Sequence UIPageController::OpenNewMergeWhenQuiet(const UnitAsset* unit, int starLevel) {
    constexpr float delay = 1; // seconds
    newMerge->willShow = true;
    co_await Seconds(delay);
    // TODO(tutorial): also wait while a tutorial step is active
    while (IsShowingPage() || World().merge->Merging()) co_await NextFrame();
    newMerge->RequestPage(*unit, starLevel);
}

void UIPageController::OpenTraitInfo(TraitType type) {
    if (traitInfo->IsRequestedOrVisible()) return;
    traitInfo->ShowModal(type);
}
