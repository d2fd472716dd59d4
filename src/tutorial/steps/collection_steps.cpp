/*
 * Leads the player through the menu with a hand, a focus and a text: to the collection tab, to a
 * hero's row, to a button on that hero's page, and from the worlds button into a run. CanStart
 * gates a step on saved progress or unlocked cards and on the current screen; activation then
 * starts the Guide coroutine, which loops until it sets the flag that CanComplete reports. One
 * pass looks at where the player is, shows one hint and waits for a press or a change of screen,
 * so a detour leads back to the fitting hint.
 */
#include "tutorial/steps/collection_steps.h"

#include "game/cards/card_collection_controller.h"
#include "game/cards/card_collection_data.h"
#include "game/cards/cards_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "screens/collection/character_stats.h"
#include "screens/collection/collection.h"
#include "screens/collection/collection_detail.h"
#include "screens/collection/unit_skins.h"
#include "screens/lootbox/lootbox_opening_ui.h"
#include "tutorial/steps/menu_step_elements.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/ui_tutorial.h"
#include "ui/kit/controls.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/run/results/battle_results_page.h"
#include "ui/shell/ui_controller.h"
#include "ui/traits/trait_display.h"
#include "ui/worlds/stage_select.h"
#include "ui/worlds/world_select.h"

namespace {

// MenuState::None stands for no menu at all, which the worlds guide further down takes as a run in
// progress.
bool InAMenu(const UIController& ui) {
    return ui.MenuButtons().CurrentState() != MenuState::None;
}

// Every "{0}" of the text becomes the rarity's name.
std::string WithRarity(std::string text, Card::Rarity rarity) {
    const std::string name(EnumName(rarity));
    // The search goes on behind the inserted name, so the name itself is not scanned for markers.
    // In "A {0} hero" with a name of four letters, the match at 2 is replaced and the next search
    // starts at 6.
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + name.size())) {
        text.replace(at, 3, name);
    }
    return text;
}

} // namespace

// What the collection steps share

void CollectionStep::ChangeToActive() {
    // The handle is kept so that the sequence can be stopped from outside while it waits.
    guide = StartSequence(Guide());
}

// The guide stops first: a sequence still running could bring the hand or the text back after
// ClearGuidance has hidden them.
void CollectionStep::ChangeToDone() {
    guide.Stop();
    click.Stop();
    ClearGuidance();
}

void CollectionStep::ClearGuidance() {
    TutorialUI().HideUIHand();
    TutorialUI().HideUIFocus();
    TutorialUI().HideText();
}

UI_Collection& CollectionStep::CollectionTab() const {
    return UI().Collection();
}

bool CollectionStep::InCollection() const {
    return UI().MenuButtons().CurrentState() == MenuState::Collection;
}

// Holds from the moment the page is requested, before it can be seen. The guides therefore wait
// for it to be visible and no longer busy before they point at something on it.
bool CollectionStep::DetailUp() const {
    return UIPages().collectionDetail->IsRequestedOrVisible();
}

// The sequence carries no value, so the answer goes into lastPressed; callers read it right after
// their co_await, because the next wait overwrites it. `leave` is asked when there is no press, so
// a press that also changes the screen still counts as a press.
Sequence CollectionStep::AwaitPress(Button& target, std::function<bool()> leave) {
    click.Watch(*this, target);
    const auto done = [this, &leave] { return click.Pressed() || leave(); };
    co_await Until(done);
    // The answer is taken while the watch is still on. The hint then goes away whichever way the
    // wait ended.
    lastPressed = click.Pressed();
    click.Stop();
    ClearGuidance();
    // What the press opens shows from the next frame.
    co_await NextFrame();
}

// Also returns when a page opens over the menu, not just when the collection is open; the caller's
// loop then comes back here and waits that page out first. The text stands half the focus height
// plus the margin from the socket: a focus 200 high gives 100 plus focusMargin.
Sequence CollectionStep::GoToCollection(Vector2 focusSize, std::string text, Vector2 textPosition) {
    // A page over the menu would take the press meant for the tab.
    const auto pageShown = [this] { return UIPages().IsShowingPage(); };
    co_await While(pageShown);
    BottomUIButton& tab = *UI().MenuButtons().collectionButton;
    TutorialUI().PlaceUIHand(*tab.tutorialSocket);
    TutorialUI().PlaceUIFocus(*tab.tutorialSocket, focusSize.x, focusSize.y);
    TutorialUI().ShowTextBeside(std::move(text), textPosition, *tab.tutorialSocket,
                                focusSize.y / 2 + UI_Tutorial::focusMargin);
    const auto opened = [this] { return InCollection() || UIPages().IsShowingPage(); };
    Sequence press = AwaitPress(*tab.button, opened);
    co_await press;
}

// Gives up early when the player switches to another tab, so callers have to ask InCollection
// again before they rely on the row.
Sequence CollectionStep::ShowCardInCollection(CardID id) {
    UI_Collection& tab = CollectionTab();
    // Leaving the tab ends the wait as well; otherwise it would hang on a screen the player has
    // walked away from.
    const auto shown = [this, &tab] { return !InCollection() || (tab.IsVisible() && !tab.IsBusy()); };
    co_await Until(shown);
    if (!InCollection()) co_return;
    tab.TeleportToCard(id);
    // The rows take their places in the layout of the next frame.
    co_await NextFrame();
}

// Upgrade

FTUE_UpgradeTutorial::FTUE_UpgradeTutorial() {
    // The collection is left out of the blocked elements because the first hint sends the player
    // there.
    blockedElements = MenuNavigationExcept({Element::CollectionScreen});
    analyticsName = "UpgradeTutorial";
    tutorialOrder = 10;
}

void FTUE_UpgradeTutorial::OnInitialize() {
    CollectionStep::OnInitialize();
    settings = GameSettings().tutorialSettings->upgradeTutorial;
}

// Turns the saved progress into the step's own state, so a lesson finished in an earlier session
// loads as done.
void FTUE_UpgradeTutorial::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_UpgradeTutorial())) currentState = State::Done;
}

void FTUE_UpgradeTutorial::Save() {
    Controller().SetFTUE_UpgradeTutorial(TutorialState::Completed);
}

// The upgrade is checked for the hero named in the settings, not for whichever hero is ready: if
// another one could be upgraded and this one could not, the step waits.
bool FTUE_UpgradeTutorial::CanStart() {
    return TutorialController::IsCompleted(Controller().FTUE_QuestCompleted()) && InAMenu(UI()) &&
           Cards().CanUpgradeCard(settings.unitToUpgrade) && !UIPages().IsShowingPage();
}

// The settings are taken again before the base call, since that call starts Guide, which copies
// the hero's id from them once.
void FTUE_UpgradeTutorial::ChangeToActive() {
    settings = GameSettings().tutorialSettings->upgradeTutorial;
    CollectionStep::ChangeToActive();
}

// Three stages, chosen anew on each pass: outside the collection it points at the tab, inside it
// at the hero's row, and with the hero's page up at the upgrade button. Setting canComplete does
// not leave at once; the `continue` after it takes control back to the loop's test.
Sequence FTUE_UpgradeTutorial::Guide() {
    const CardID unit = settings.unitToUpgrade;
    UIPage_CollectionDetail& detail = *UIPages().collectionDetail;
    while (!canComplete) {
        if (!InCollection()) {
            Sequence toCollection =
                GoToCollection(settings.focusSize1, settings.goToCollectionText, settings.goToCollectionTextPosition);
            co_await toCollection;
            continue;
        }
        if (!DetailUp()) {
            co_await ShowCardInCollection(unit);
            CollectionItem* item = CollectionTab().GetCardItem(unit);
            // A player who has left the tab and a hero without a row both land here, but just the
            // second ends the lesson; the first goes round the loop again.
            if (!InCollection() || !item) {
                // A hero without a row cannot be upgraded here.
                if (InCollection()) canComplete = true;
                continue;
            }
            characterSelectionButton = *item->SelectButton();
            TutorialUI().PlaceUIHand(item->SelectButton()->GetNode());
            // The hero's page may open by another route than this button, so its appearance ends
            // the wait too.
            const auto left = [this] { return !InCollection() || DetailUp(); };
            Sequence press = AwaitPress(*item->SelectButton(), left);
            co_await press;
            continue;
        }

        // Passes when the page has settled or has been closed meanwhile, which is why DetailUp is
        // asked again right after it.
        const auto settled = [this, &detail] { return !DetailUp() || (detail.IsVisible() && !detail.IsBusy()); };
        co_await Until(settled);
        if (!DetailUp()) continue;
        UI_UnitStatistics& statistics = *detail.statistics;
        SmartButton& upgrade = *statistics.upgrade->upgradeButtonActive;
        if (!upgrade.GetNode().IsActiveInHierarchy()) {
            // Nothing to pay with any more: the lesson has nothing left to show.
            canComplete = true;
            continue;
        }
        TutorialUI().PlaceUIHand(upgrade.GetNode());
        TutorialUI().PlaceUIFocus(*statistics.tutorialSocket, settings.focusSize2.x, settings.focusSize2.y);
        TutorialUI().ShowTextBeside(settings.textContent, settings.textPosition, *statistics.tutorialSocket,
                                    settings.focusSize2.y / 2 + UI_Tutorial::focusMargin);
        const auto closed = [this] { return !DetailUp(); };
        Sequence press = AwaitPress(upgrade, closed);
        co_await press;
        // If the page was closed without the press, lastPressed is false and the next pass leads
        // back to the hero's row.
        if (lastPressed) canComplete = true;
    }
}

// Star variant

FTUE_UnitVariantClaim::FTUE_UnitVariantClaim() {
    // The close button of the hero's page stays free as well, because the last hint asks for a
    // press on it.
    blockedElements = MenuNavigationExcept({Element::CollectionScreen, Element::CollectionDetailCloseButton});
    analyticsName = "UnitVariantClaim";
    tutorialOrder = 11;
}

void FTUE_UnitVariantClaim::OnInitialize() {
    CollectionStep::OnInitialize();
    settings = GameSettings().tutorialSettings->unitVariantClaim;
}

void FTUE_UnitVariantClaim::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_UnitVariantClaim())) currentState = State::Done;
}

void FTUE_UnitVariantClaim::Save() {
    Controller().SetFTUE_UnitVariantClaim(TutorialState::Completed);
}

// Names the pages that hold it back one by one, where the upgrade and traits steps refuse any
// page. An open hero's page is thus allowed, and ChooseCard can take up the hero viewed there. A
// true answer has a side effect Guide depends on: selectedCard is set.
bool FTUE_UnitVariantClaim::CanStart() {
    if (!TutorialController::IsCompleted(Controller().FTUE_UpgradeTutorial()) || !InAMenu(UI())) return false;
    const UIPageController& pages = UIPages();
    if (pages.battleResults->IsRequestedOrVisible() || pages.characterStats->IsRequestedOrVisible() ||
        pages.lootboxes->IsRequestedOrVisible()) {
        return false;
    }
    return ChooseCard();
}

// Without a hero's page, the collection names a card with a claimable variant, INVALID meaning
// there is none. With the page open the viewed hero decides: a claimable one replaces the earlier
// choice, any other holds the step back even if a different hero has a reward waiting.
bool FTUE_UnitVariantClaim::ChooseCard() {
    const UIPage_CollectionDetail& detail = *UIPages().collectionDetail;
    if (!detail.IsRequestedOrVisible()) {
        selectedCard = CardCollection().GetCardWithVariantClaimable();
        return selectedCard != CardID::INVALID;
    }
    const CardID viewing = detail.CurrentlyViewing();
    // The page is up but names no hero: an earlier choice stands, and without one the step cannot
    // start.
    if (viewing == CardID::INVALID) return selectedCard != CardID::INVALID;
    const CardCollectionData* record = CardCollection().GetData(viewing);
    if (!record || !record->HasClaimableVariant()) return false;
    selectedCard = viewing;
    return true;
}

Sequence FTUE_UnitVariantClaim::Guide() {
    UIPage_CollectionDetail& detail = *UIPages().collectionDetail;
    // Declared outside the loop so that it outlasts a pass: after one claim the guide goes on to
    // the close button, even when the hero has a second variant to claim.
    bool claimed = false;
    while (!canComplete) {
        if (!InCollection()) {
            Sequence toCollection =
                GoToCollection(settings.focusSize1, settings.goToCollectionText, settings.goToCollectionTextPosition);
            co_await toCollection;
            continue;
        }
        if (!DetailUp()) {
            co_await ShowCardInCollection(selectedCard);
            CollectionItem* item = CollectionTab().GetCardItem(selectedCard);
            // Asked before the missing row is judged, or a player who merely switched tabs would
            // end the lesson.
            if (!InCollection()) continue;
            if (!item) {
                canComplete = true;
                continue;
            }
            SmartButton& select = *item->SelectButton();
            characterSelectionButton = select;
            TutorialUI().PlaceUIHand(select.GetNode());
            TutorialUI().PlaceUIFocus(select.GetNode(), settings.cardFocus.x, settings.cardFocus.y);
            const auto left = [this] { return !InCollection() || DetailUp(); };
            Sequence press = AwaitPress(select, left);
            co_await press;
            // The wait also ends when the player leaves the collection, and then there is no panel
            // to wait for.
            if (!DetailUp()) continue;
            co_await Seconds(settings.claimDelay);
            // The star variants have to come to rest before the next pass looks for the claimable
            // one and points at it.
            const auto busy = [&detail] { return detail.starVariants->IsBusy(); };
            co_await While(busy);
            continue;
        }

        const auto settled = [this, &detail] { return !DetailUp() || (detail.IsVisible() && !detail.IsBusy()); };
        co_await Until(settled);
        if (!DetailUp()) continue;
        // Null after a claim and also when nothing is claimable; both cases fall through to the
        // close button below.
        UI_UnitStarVariantEntry* entry = claimed ? nullptr : detail.starVariants->GetClaimableVariant();
        if (entry) {
            // The panel pays the reward itself.
            claimButton = *entry->claimButton;
            // The whole tile takes the claim; the hand points at its pill.
            const auto* pill = dynamic_cast<const KitButton*>(entry->claimButton.Get());
            // The cast gives null for a button of another kind; then, or when the pill has no
            // body, the hand goes to the button's own node.
            TutorialUI().PlaceUIHand(pill && pill->body ? *pill->body : entry->claimButton->GetNode());
            TutorialUI().PlaceUIFocus(entry->GetNode(), settings.variantFocus.x, settings.variantFocus.y);
            TutorialUI().ShowTextBeside(settings.mergeRewardText, settings.textPosition, entry->GetNode(),
                                        settings.variantFocus.y / 2 + UI_Tutorial::focusMargin);
            const auto closed = [this] { return !DetailUp(); };
            Sequence press = AwaitPress(*entry->claimButton, closed);
            co_await press;
            // Closed without a claim: the loop starts over from the hero's row.
            if (!lastPressed) continue;
            claimed = true;
            co_await Seconds(1);
            continue;
        }

        SmartButton& close = *detail.closeButton;
        TutorialUI().PlaceUIHand(close.GetNode());
        TutorialUI().PlaceUIFocus(close.GetNode(), settings.closeButtonFocus.x, settings.closeButtonFocus.y);
        const auto closed = [this] { return !DetailUp(); };
        Sequence press = AwaitPress(close, closed);
        co_await press;
        // ForceClose follows the press alone; a page that went away by itself needs no further
        // call. In both cases the step completes after DetailUp has turned false, so it does not
        // end with the page still on screen.
        if (lastPressed) detail.ForceClose();
        const auto closing = [this] { return DetailUp(); };
        co_await While(closing);
        canComplete = true;
    }
}

// Traits

FTUE_TraitsTutorial::FTUE_TraitsTutorial() {
    blockedElements = MenuNavigationExcept({Element::CollectionScreen});
    analyticsName = "TraitsTutorial";
    tutorialOrder = 17;
}

void FTUE_TraitsTutorial::OnInitialize() {
    CollectionStep::OnInitialize();
    settings = GameSettings().tutorialSettings->traits;
}

void FTUE_TraitsTutorial::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_TraitsTutorial())) currentState = State::Done;
}

void FTUE_TraitsTutorial::Save() {
    Controller().SetFTUE_TraitsTutorial(TutorialState::Completed);
}

// Depends on no earlier lesson: an unlocked trait, an open menu and no page over it are enough.
bool FTUE_TraitsTutorial::CanStart() {
    return InAMenu(UI()) && Cards().UnitWithTraitUnlocked() != CardID::INVALID && !UIPages().IsShowingPage();
}

void FTUE_TraitsTutorial::ShowVisuals(const TutorialSettings::PressButtonSettings& visuals, Node& target,
                                      const std::string& text) {
    if (visuals.useHand) TutorialUI().PlaceUIHand(target);
    if (visuals.useFocus) TutorialUI().PlaceUIFocus(target, visuals.focusSize.x, visuals.focusSize.y);
    // Beside what it speaks of, wherever that stands on this screen.
    const float clearance = (visuals.useFocus ? visuals.focusSize.y / 2 : 0) + UI_Tutorial::focusMargin;
    // Without a focus the clearance is the margin alone; with a focus 120 high it is 60 plus the
    // margin, which keeps the text off the focus.
    if (visuals.useText) TutorialUI().ShowTextBeside(text, visuals.textPosition, target, clearance);
}

// The running guide and its watch stop first, since two sequences would fight over one click, one
// lastPressed and one hand. The hero's page has to be requested by the next frame, or PointAtTrait
// returns without a hint.
void FTUE_TraitsTutorial::SelectTrait() {
    guide.Stop();
    click.Stop();
    ClearGuidance();
    guide = StartSequence(PointAtTrait());
}

// The hero is picked once, so the hints stay with the same one through each detour. The last stage
// is handed to PointAtTrait, which sets canComplete or lets the loop look again.
Sequence FTUE_TraitsTutorial::Guide() {
    const CardID unit = Cards().UnitWithTraitUnlocked();
    // A page that opens over the collection, such as a chest that arrives, would cover the hero pointed at and
    // take the press: the guidance waits for it to close.
    const auto pageOver = [this] { return UIPages().IsShowingPage() && !DetailUp(); };
    while (!canComplete) {
        co_await While(pageOver);
        if (!InCollection()) {
            // Outside the collection even the hero's page is in the way, so this wait is stricter
            // than pageOver, which lets that page through.
            const auto pageShown = [this] { return UIPages().IsShowingPage(); };
            co_await While(pageShown);
            BottomUIButton& tab = *UI().MenuButtons().collectionButton;
            ShowVisuals(settings.selectCollection, *tab.tutorialSocket, settings.selectCollection.textContent);
            const auto opened = [this] { return InCollection() || UIPages().IsShowingPage(); };
            Sequence press = AwaitPress(*tab.button, opened);
            co_await press;
            continue;
        }
        if (!DetailUp()) {
            co_await ShowCardInCollection(unit);
            CollectionItem* item = CollectionTab().GetCardItem(unit);
            if (!InCollection()) continue;
            if (!item) {
                canComplete = true;
                continue;
            }
            SmartButton& select = *item->SelectButton();
            currentButton = select;
            // The hero's rarity is told whether or not the settings show the hint's text: the hand alone would not
            // say why this hero.
            TutorialSettings::PressButtonSettings visuals = settings.selectUnit;
            // Changed on a copy, so the step's settings keep their own value.
            visuals.useText = true;
            ShowVisuals(visuals, select.GetNode(), WithRarity(visuals.textContent, Card::GetRarity(unit)));
            // A page that covers the row ends the wait too; AwaitPress clears the hint, and the
            // top of the loop waits until the page has gone.
            const auto left = [this, &pageOver] { return !InCollection() || DetailUp() || pageOver(); };
            Sequence press = AwaitPress(select, left);
            co_await press;
            continue;
        }
        co_await PointAtTrait();
    }
}

// Serves both Guide and SelectTrait. It returns without completing when the hero's page closes,
// which sends Guide's loop back to the row.
Sequence FTUE_TraitsTutorial::PointAtTrait() {
    UIPage_CollectionDetail& detail = *UIPages().collectionDetail;
    co_await NextFrame();
    const auto settled = [this, &detail] { return !DetailUp() || (detail.IsVisible() && !detail.IsBusy()); };
    co_await Until(settled);
    if (!DetailUp()) co_return;
    TraitDisplay& trait = *detail.statistics->trait;
    if (!trait.GetNode().IsActiveInHierarchy() || !trait.button) {
        // This hero has no trait to open; the lesson has nothing to show.
        canComplete = true;
        co_return;
    }
    currentButton = *trait.button;
    ShowVisuals(settings.selectTrait, trait.button->GetNode(), settings.selectTrait.textContent);
    const auto closed = [this] { return !DetailUp(); };
    Sequence press = AwaitPress(*trait.button, closed);
    co_await press;
    if (lastPressed) canComplete = true;
}

// Worlds

FTUE_PressWorldsButton::FTUE_PressWorldsButton() {
    blockedElements = MenuNavigationExcept({Element::WorldsScreen, Element::StartRunButton});
    analyticsName = "GoToWorlds";
    tutorialOrder = 12;
}

void FTUE_PressWorldsButton::OnInitialize() {
    FTUE_BasePressButton::OnInitialize();
    pressButtonSettings = GameSettings().tutorialSettings->goToWorldsTutorial;
}

// Null until the guide has stored the worlds button.
Node* FTUE_PressWorldsButton::Socket() const {
    return worldsButton ? worldsButton->tutorialSocket.Get() : nullptr;
}

void FTUE_PressWorldsButton::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_GoToWorlds())) currentState = State::Done;
}

void FTUE_PressWorldsButton::Save() {
    Controller().SetFTUE_GoToWorlds(TutorialState::Completed);
}

// Follows the star variant lesson. Of the pages, the character stats alone hold it back here;
// Guide waits for the others to close.
bool FTUE_PressWorldsButton::CanStart() {
    return InAMenu(UI()) && !UIPages().characterStats->IsRequestedOrVisible() &&
           TutorialController::IsCompleted(Controller().FTUE_UnitVariantClaim());
}

void FTUE_PressWorldsButton::ChangeToActive() {
    guide = StartSequence(Guide());
}

// Ends in one of two ways: no menu is left, which means a run is on however it was started, or the
// start button was pressed on the stages. Other moves through the menu lead to another pass.
Sequence FTUE_PressWorldsButton::Guide() {
    const auto& hint = pressButtonSettings;
    while (!tutorialCompleted) {
        // A page over the menu would take the press meant for the button beneath it.
        const auto pageShown = [this] { return UIPages().IsShowingPage(); };
        co_await While(pageShown);
        const MenuState menu = UI().MenuButtons().CurrentState();
        if (menu == MenuState::None) {
            // The run has begun.
            tutorialCompleted = true;
            continue;
        }
        SmartButton* target = nullptr;
        if (menu == MenuState::Worlds || menu == MenuState::Stages) {
            // Both screens share this base and its start button, so one path serves either; the
            // cast gives the two branches of the conditional a common type.
            UI_WorldStageBase& screen =
                menu == MenuState::Worlds ? static_cast<UI_WorldStageBase&>(UI().WorldSelect()) : UI().StageSelect();
            // `menu` is the state at the start of the pass, so going to another screen ends the
            // wait and the next line starts a new pass.
            const auto shown = [this, &screen, menu] {
                return (screen.IsVisible() && !screen.IsBusy()) || UI().MenuButtons().CurrentState() != menu;
            };
            co_await Until(shown);
            if (UI().MenuButtons().CurrentState() != menu) continue;
            target = screen.startButton.Get();
            button = *target;
            if (hint.useHand) TutorialUI().PlaceUIHand(target->GetNode());
            // Focus and text may still stand from the worlds button's hint of an earlier pass; on
            // these screens the hand alone marks the button.
            if (hint.useFocus) TutorialUI().HideUIFocus();
            if (hint.useText) TutorialUI().HideText();
        } else {
            // Stored before the hint is shown, because Socket() answers from it.
            worldsButton = *UI().MenuButtons().worldsButton;
            target = worldsButton->button.Get();
            button = *target;
            ShowHintBesideSocket();
        }
        click.Watch(*this, *target);
        const auto moved = [this, menu] {
            return click.Pressed() || UI().MenuButtons().CurrentState() != menu || UIPages().IsShowingPage();
        };
        co_await Until(moved);
        // The same kind of press on the worlds leaves this false, and the loop goes on from
        // whatever screen it led to.
        const bool startedRun = click.Pressed() && menu == MenuState::Stages;
        click.Stop();
        if (hint.useHand) TutorialUI().HideUIHand();
        if (startedRun) tutorialCompleted = true;
        // Gives the menu a frame to follow the press before the loop asks for its state again.
        co_await NextFrame();
    }
}

// The step's own sequence and watch end before the base finishes, so the guide cannot place the
// hand again afterwards.
void FTUE_PressWorldsButton::ChangeToDone() {
    guide.Stop();
    click.Stop();
    FTUE_BasePressButton::ChangeToDone();
}
