/*
 * Turns each call for a pop-up into a request, which waits its turn, a stacking over the top page,
 * or a sequence that polls a condition every frame and opens the page once it holds. A few entry
 * points leave that choice to the page. The pages report back through `OpenPage`, `ShowModal` and
 * `ClosePage`, which between them change `infoStack` and `_isVisible`. `IsShowingPage` reads those
 * two together, so the top page and the background both count when a delayed prompt looks for a
 * quiet moment.
 */
#include "ui/pages/ui_page_controller.h"

#include <algorithm>

#include "battle/merging/merge_controller.h"
#include "battle/world/world_controller.h"
#include "engine/animation/animator.h"
#include "framework/animation/animator_extension.h"
#include "game/run/game_mode_controller.h"
#include "screens/arena/battle_end_page.h"
#include "screens/arena/end_of_event_page.h"
#include "screens/arena/leaderboard_page.h"
#include "screens/arena/pick_opponent_page.h"
#include "screens/arena/select_avatar_page.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "screens/collection/character_stats.h"
#include "screens/collection/collection_detail.h"
#include "screens/lootbox/lootbox_info_page.h"
#include "screens/lootbox/lootbox_opening_ui.h"
#include "screens/offers/offer_pack.h"
#include "screens/prompts/announcement_page.h"
#include "screens/prompts/generic_question_page.h"
#include "screens/prompts/join_discord_page.h"
#include "screens/prompts/rate_us_page.h"
#include "screens/prompts/survey_page.h"
#include "screens/shop/shop_pages.h"
#include "tutorial/tutorial_controller.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pick/bench_full_page.h"
#include "ui/pick/character_selection_page.h"
#include "ui/reveal/new_characters_page.h"
#include "ui/reveal/new_merge_page.h"
#include "ui/run/results/battle_results_page.h"
#include "ui/run/revive/revive_hard_currency_shop.h"
#include "ui/run/revive/revive_prompt.h"
#include "ui/run/world_complete/world_complete_page.h"
#include "ui/shell/ui_controller.h"
#include "ui/traits/trait_info_page.h"

void UIPageController::OnInitialize() {
    // Pages are initialised in list order, which is the order in which `BuildPages` adds them. A
    // page that listens to another one during its own initialisation therefore has to come after
    // it.
    for (const Ref<UIPage>& page : pages) {
        if (page) page->Initialize(*this);
    }
}

void UIPageController::HandleUpdate() {
    if (infoStack) infoStack->HandleUpdate();
}

bool UIPageController::IsPageAboutToShow() const {
    // A page that waits behind another does not count yet. With the leaderboard up and rate-us
    // requested the answer is false; it turns true once the stack is empty and the background is
    // hidden, if rate-us still waits.
    return !IsShowingPage() &&
           std::ranges::any_of(pages, [](const Ref<UIPage>& page) { return page && page->IsRequestedOrVisible(); });
}

void UIPageController::AskQuestion(const GenericQuestion& question) {
    askQuestion->RequestPage(question);
}

void UIPageController::OpenJoinDiscord() {
    joinDiscord->RequestPage();
}

void UIPageController::OpenPickOpponent() {
    eventPickOpponent->RequestPage();
}

void UIPageController::OpenEventBattleEnd(bool victory) {
    eventBattleEnd->RequestPage(victory);
}

void UIPageController::OpenOnce(UIPage& page, bool isModal) {
    // A stacked page counts as requested but not as visible, so the test has to cover both states.
    // It also keeps `ShowModal` from moving a page that is already in the stack.
    if (page.IsRequestedOrVisible()) return;
    if (isModal) {
        page.ShowModal();
    } else {
        page.RequestPage();
    }
}

void UIPageController::OpenLeaderboard(bool isModal) {
    OpenOnce(*leaderboard, isModal);
}

void UIPageController::OpenSelectAvatar(bool isModal) {
    OpenOnce(*selectAvatar, isModal);
}

// The end of an arena event.

bool UIPageController::CanOpenEndOfEventScreen() const {
    // Other open pages are left out on purpose of the caller: `OpenEndOfEvent` either stacks over
    // them or makes a request that waits for them.
    return GameMode().RunState() == RunState::Menu && !leaderboard->IsRequestedOrVisible() && !Tutorial().IsActive() &&
           !lootboxes->IsRequestedOrVisible();
}

// Over a page that is up in the menu it stacks; during a step, a run, or behind the leaderboard or a lootbox it waits.
void UIPageController::OpenEndOfEvent() {
    if (endOfEvent->IsRequestedOrVisible()) return;
    const auto later = [this] {
        OpenWhen([this] { return CanOpenEndOfEventScreen(); }, [this] { endOfEvent->RequestPage(); });
    };
    // This comes before the leaderboard is closed, so during a tutorial step the leaderboard stays
    // as it is.
    if (Tutorial().IsActive()) return later();
    // If the leaderboard still counts as requested or visible right after `Close`, the check below
    // fails and the page waits, rather than being stacked over a page on its way out.
    if (leaderboard->IsVisible()) leaderboard->Close();
    if (IsVisible()) {
        if (CanOpenEndOfEventScreen()) return endOfEvent->ShowModal();
        return later();
    }
    if (GameMode().RunState() != RunState::Menu) return later();
    endOfEvent->RequestPage();
}

void UIPageController::OpenShopUnlock() {
    shopUnlock->OpenShopUnlockPage();
}

void UIPageController::OpenIAPClaimPopup() {
    iapClaimPopup->RequestPage();
}

// The offer screen.

void UIPageController::OpenOfferScreen(const OfferHandle& offer, bool lastChance) {
    offerScreen->RequestPage(offer, lastChance);
}

void UIPageController::OpenWhen(std::function<bool()> ready, std::function<void()> open) {
    // Both functions are moved into the sequence's by-value parameters, so they outlive this call.
    // What they capture must last just as long, which is why callers copy a rolled hero or an
    // optional index into them.
    StartSequence(WaitThenOpen(std::move(ready), std::move(open)));
}

// The condition is tested before the first wait, so one that already holds costs no frame. Nothing
// suspends between the passing test and `open`, so they share a frame. `ready` may run many times
// and should change nothing.
Sequence UIPageController::WaitThenOpen(std::function<bool()> ready, std::function<void()> open) {
    while (!ready()) co_await NextFrame();
    open();
}

void UIPageController::OpenBattleResultsPage(bool isDefeat) {
    battleResults->RequestPage(isDefeat);
}

void UIPageController::OpenRevivePrompt() {
    revivePrompt->RequestPage();
}

void UIPageController::OpenReviveHardCurrencyShop(Delegate<> buyAction, Delegate<> cancelAction) {
    reviveHardCurrencyShop->ShowModal(std::move(buyAction), std::move(cancelAction));
}

void UIPageController::OpenWorldCompletePage() {
    worldComplete->RequestPage();
}

bool UIPageController::CanOpenLootboxInfo() const {
    return !Tutorial().IsTutorialBlockingElement(Element::LootboxInfoButton) && !lootboxInfo->IsRequestedOrVisible();
}

void UIPageController::ShowLootboxInfo(bool isModal) {
    if (isModal) {
        lootboxInfo->ShowModal();
    } else {
        lootboxInfo->RequestPage();
    }
}

void UIPageController::OpenLootboxInfo(LootboxID lootbox, bool isModal) {
    // The guard comes before `SetInfo`, so a second tap cannot swap the contents of a page that is
    // already up. `SetInfo` in turn comes before the page is shown.
    if (!CanOpenLootboxInfo()) return;
    lootboxInfo->SetInfo(lootbox);
    ShowLootboxInfo(isModal);
}

void UIPageController::OpenLootboxInfo(const ShopLootboxItem& item, bool isModal, std::function<void()> action) {
    if (!CanOpenLootboxInfo()) return;
    lootboxInfo->SetInfo(item, std::move(action));
    ShowLootboxInfo(isModal);
}

// The battle pass.

void UIPageController::OpenBattlePassCelebration() {
    if (battlePassCelebration->IsRequestedOrVisible()) return;
    // This also holds while only the background is up. The controller's `ShowModal` copes with an
    // empty stack by making the newcomer the top.
    if (IsShowingPage()) {
        battlePassCelebration->ShowModal();
    } else {
        battlePassCelebration->RequestPage();
    }
}

void UIPageController::OpenEndOfSeason() {
    if (endOfSeason->IsRequestedOrVisible()) return;
    endOfSeason->RequestPage();
}

void UIPageController::OpenBattlePassMilestones(std::optional<int> pingTo) {
    if (battlePassMilestones->IsRequestedOrVisible() ||
        Tutorial().IsTutorialBlockingElement(Element::BattlePassMilestones))
        return;
    // The tutorial and the page's state were checked above and are not checked again after the
    // wait; only the running state is polled.
    if (battlePassMilestones->IsNotRunning()) {
        OpenWhen([this] { return !battlePassMilestones->IsNotRunning(); },
                 [this, pingTo] { battlePassMilestones->RequestPage(pingTo); });
        return;
    }
    battlePassMilestones->RequestPage(pingTo);
}

void UIPageController::OpenBuyBattlePass(bool isModal) {
    OpenOnce(*buyBattlePass, isModal);
}

void UIPageController::OpenPage(bool withFlair, UIPage* page) {
    // Without a page the background is shown and the top of the stack stays as it was.
    if (page) infoStack = page;
    ShowBackground();
    // False does not switch the flair off: flair left on by an earlier page stays until
    // `HideBackgrounds(true)`.
    if (withFlair) ShowBackgroundFlair();
}

void UIPageController::ShowModal(UIPage& incoming, bool shouldHide) {
    if (infoStack) {
        // The top page links the newcomer in, and this branch leaves `infoStack` to the pages.
        // `shouldHide` has no effect when the stack is empty, as there is nothing beneath to hide.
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
    // The stack is not touched here, so `IsShowingPage` stays true after this call for as long as
    // `infoStack` holds a page.
    SetBackgroundShown(false);
    if (withFlair && backgroundFlair) backgroundFlair->SetActive(false);
}

void UIPageController::SetBackgroundShown(bool shown) {
    // Set before the animator is looked at, so the state is right even for a background without
    // one.
    _isVisible = shown;
    if (!animator) return;
    // The opposite trigger is cleared first, so the last call wins. If show and hide come in the
    // same frame, the second call clears `animShow` and leaves only `animHide` set.
    AnimatorExtension::ResetTrigger(animator, shown ? animHide : animShow);
    AnimatorExtension::SetTrigger(animator, shown ? animShow : animHide);
}

void UIPageController::ShowRateUs(Delegate<QuestionAnswer> answer) {
    const auto ready = [this] {
        const MenuState menu = UI().MenuButtons().MenuState();
        return !IsShowingPage() && !Tutorial().IsActive() &&
               TutorialController::IsCompleted(Tutorial().FTUE_MultiplayerEventQuests()) &&
               (menu == MenuState::Stages || menu == MenuState::Events);
    };
    if (rateUs->IsRequestedOrVisible()) return;
    // The direct path asks less than the delayed one: neither the finished quest tutorial nor the
    // menu's tab matters here. If a page is up instead, and closes while the menu is on some other
    // tab, the prompt goes on waiting until Stages or Events.
    if (!IsShowingPage() && !Tutorial().IsActive()) return rateUs->RequestPage(std::move(answer));
    OpenWhen(ready, [this, answer = std::move(answer)] { rateUs->RequestPage(answer); });
}

void UIPageController::OpenAnnouncement(const Announcement& shown) {
    announcement->OpenAnnouncement(shown);
}

void UIPageController::TryOpenSurvey(const GameSurvey* shown) {
    if (shown) survey->TryOpenSurvey(*shown);
}

// The hero pick and the pages around it

void UIPageController::OpenCharacterSelection(const CharacterRollResult& roll) {
    characterSelection->RequestPage(roll);
}

void UIPageController::OpenBenchFullPage(const BenchFullRolledUnit& rolledHero) {
    // The hero is captured by value, because the caller's reference may be gone before the page
    // runs.
    OpenWhen([this] { return benchFull->IsRunning(); }, [this, rolledHero] { benchFull->RequestPage(rolledHero); });
}

void UIPageController::OpenNewCharactersPage() {
    newCharacters->RequestPage();
}

void UIPageController::OpenNewMerge(const UnitAsset& unit, int starLevel) {
    // Asked only once, at the call; the sequence does not look at it again.
    if (GameMode().IsInMenu()) return;
    StartSequence(OpenNewMergeWhenQuiet(&unit, starLevel));
}

// The unit's asset lives as long as the game.
Sequence UIPageController::OpenNewMergeWhenQuiet(const UnitAsset* unit, int starLevel) {
    constexpr float delay = 1; // seconds
    // Set before the delay, so it already holds while the request is still to come.
    newMerge->willShow = true;
    // The delay is a minimum. A merge that ends after 0.4 seconds still gives a request at 1
    // second, while one that ends after 1.6 gives it in the first quiet frame after that.
    co_await Seconds(delay);
    while (IsShowingPage() || World().merge->Merging() || Tutorial().IsActive()) co_await NextFrame();
    newMerge->RequestPage(*unit, starLevel);
}

void UIPageController::RequestCollectionDetail(const UnitAsset& unit) {
    collectionDetail->RequestPage(unit);
}

void UIPageController::OpenCharacterUpgradeSequence(CardID id) {
    characterStats->ShowAsUpgradeSequence(id);
}

void UIPageController::OpenTraitInfo(TraitType type) {
    if (traitInfo->IsRequestedOrVisible()) return;
    traitInfo->ShowModal(type);
}
