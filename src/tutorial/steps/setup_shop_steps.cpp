/*
 * Runs the menu lessons for swapping a collected card into a full deck, showing the shop's unlock
 * page and buying a first chest. Each starts only after an earlier lesson is stored as completed:
 * the upgrade, the battle pass and the shop unlock, in that order. The deck and chest lessons
 * advance from listener to listener, where each stage takes off its own listener before the next
 * is set up. The last press sets the flag that CanComplete returns. ChangeToDone then gives back
 * what the lesson held, such as scrolling, the card exception or the chest's button.
 */
#include "tutorial/steps/setup_shop_steps.h"

#include <stdexcept>

#include "battle/team/team_setup_controller.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/lootboxes/lootbox_settings.h"
#include "economy/rewards/reward_helper.h"
#include "engine/format/format.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/scroll_view.h"
#include "framework/logging/dev_log.h"
#include "game/cards/card_collection_controller.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "screens/shop/shop_items.h"
#include "screens/shop/shop_pages.h"
#include "screens/shop/shop_screen.h"
#include "tutorial/steps/menu_step_elements.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_focus.h"
#include "tutorial/ui_tutorial.h"
#include "ui/cards/stats_card.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/setup/team_setup.h"
#include "ui/shell/ui_controller.h"
#include "ui/widgets/snapping_scroll_rect.h"
#include "ui/worlds/world_select.h"

namespace {

// The lessons here may start from any open tab. When the tab they lead to is already open, the
// deck and chest lessons skip the hint for it.
bool InSomeMenu(const UI_BottomUI& bar) {
    return bar.MenuState() != MenuState::None;
}

} // namespace

// The team tab.

FTUE_SetupTutorial::FTUE_SetupTutorial() {
    analyticsName = "SetupTutorial";
    tutorialOrder = 18;
    blockedElements = MenuNavigationExcept({Element::SetupScreen});
}

void FTUE_SetupTutorial::OnInitialize() {
    ::Tutorial::OnInitialize();
    settings = GameSettings().tutorialSettings->setupTutorial;
    teamSetup = UI().TeamSetup();
}

void FTUE_SetupTutorial::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_SetupTutorial())) currentState = State::Done;
}

void FTUE_SetupTutorial::Save() {
    Controller().SetFTUE_SetupTutorial(TutorialState::Completed);
}

bool FTUE_SetupTutorial::CanStart() {
    if (TutorialController::IsNotCompleted(Controller().FTUE_UpgradeTutorial())) return false;
    if (TutorialController::IsCompleted(Controller().FTUE_SetupTutorial())) return false;
    if (!InSomeMenu(UI().MenuButtons()) || UIPages().IsShowingPage()) return false;
    // The order matters, because each call overwrites `cardToAssign` and the first success ends
    // the chain. If Common finds nothing and Rare does, the Rare card stays stored for
    // ChangeToActive.
    return FindCardToAssign(Card::Rarity::Common) || FindCardToAssign(Card::Rarity::Rare) ||
           FindCardToAssign(Card::Rarity::Epic);
}

// Succeeds only when the deck has no free slot for the rarity and a collected card of it is left
// over. With four slots, three collected cards fail at the count. Four that all sit in the deck
// pass the count but leave the loop with nothing. A fifth one outside the deck is chosen. Among
// several, the first in the collection's key order wins.
bool FTUE_SetupTutorial::FindCardToAssign(Card::Rarity rarity) {
    cardToAssign = CardID::INVALID;
    ::TeamSetupController& teams = TeamSetupController();
    const int slots = GameSettings().cardDeckSettings.GetSlotCount(rarity, teams.TeamCardUsed());
    if (CardCollection().GetNumberOfCardsByRarity(rarity) < slots) return false;
    TeamCardEntry& deck = teams.ActiveTeamCard();
    if (::TeamSetupController::GetAvailableDeckSlot(rarity, deck)) return false;
    for (const CardID id : CardCollection().Collection().Keys()) {
        if (Card::GetRarity(id) != rarity || ::TeamSetupController::IsCardInDeck(id, deck)) continue;
        cardToAssign = id;
        return true;
    }
    return false;
}

SmartButton& FTUE_SetupTutorial::SetupButton() const {
    return *UI().MenuButtons().setupButton->button;
}

void FTUE_SetupTutorial::ChangeToActive() {
    canBeCompleted = false;
    // Set before either path below, as both end in picking this card. ChangeToDone resets it.
    Controller().SetCardException(cardToAssign);
    // With the tab already open, both the tab hint and the explanation of the team are skipped.
    if (UI().MenuButtons().MenuState() == MenuState::Setup) return PointAtSlot();
    SetupButton().onClick.AddLazyListener(this, &FTUE_SetupTutorial::OnSetupButtonClicked);
    Node& socket = *UI().MenuButtons().setupButton->tutorialSocket;
    TutorialUI().PlaceUIHand(socket);
    TutorialUI().PlaceUIFocus(socket, settings.focusSize1.x, settings.focusSize1.y);
}

void FTUE_SetupTutorial::OnSetupButtonClicked() {
    // The tab's own listener has run: when it could not open the team yet, the hint stays for the next press.
    if (UI().MenuButtons().MenuState() != MenuState::Setup) return;
    // Removed only once the tab is really open, so a press that failed to open it can be repeated.
    SetupButton().onClick.RemoveListener(this, &FTUE_SetupTutorial::OnSetupButtonClicked);
    ClearGuidance();
    TutorialUI().PlaceUIFocus(*teamSetup->teamTutorialSocket, settings.focusTeam.x, settings.focusTeam.y);
    // Holds back presses while the team is explained. ClearGuidance lifts this, so leaving the
    // stage has to go through it.
    TutorialUI().UI_focus->BlockInteractions(true);
    TutorialUI().ShowTextBeside(settings.teamContent, settings.teamPosition, *teamSetup->teamTutorialSocket,
                                settings.focusTeam.y / 2 + UI_Tutorial::focusMargin);
    teamSetup->uiSnappingScrollRect->EnableTutorialScroll(false);
    // Keeps a single explanation running; two would both call PointAtSlot on the next press.
    explaining.Stop();
    explaining = StartSequence(ExplainTeam());
}

Sequence FTUE_SetupTutorial::ExplainTeam() {
    // Presses during this time are not looked at. With a `teamWaitTime` of 1 and frames of 0.25,
    // four frames pass before the hand appears; a wait of 0 shows it at once.
    for (float waited = 0; waited < settings.teamWaitTime; waited += Time::Delta()) co_await NextFrame();
    // From now a press anywhere goes on, and the pressing hand says so as it does in the other lessons.
    TutorialUI().PlaceUIHand(*teamSetup->teamTutorialSocket);
    const auto pressed = [] { return Input::PointerPressed(); };
    co_await Until(pressed);
    // Lifts the block on interactions before the slot is pointed at, since the slot needs a real
    // press.
    ClearGuidance();
    PointAtSlot();
}

void FTUE_SetupTutorial::PressSetupButton() {
    // A sequence left running would call PointAtSlot a second time on the player's next press.
    explaining.Stop();
    ClearGuidance();
    PointAtSlot();
}

// Entered on activation with the tab open, after the explanation, from PressSetupButton, and as a
// retry from OnSlotClicked. It needs `cardToAssign` to be chosen already, because that card's
// rarity decides which slot is pointed at.
void FTUE_SetupTutorial::PointAtSlot() {
    SmartButton* slot = nullptr;
    try {
        slot = &teamSetup->GetLastDeckSlot(Card::GetRarity(cardToAssign), TeamCardId::CommonTeam);
    } catch (const std::invalid_argument&) {
        // Leaves before any hint or listener is placed and before `slotToUse` changes.
        throw std::runtime_error("No sockets left, all is full, something went wrong check settings");
    }
    slotToUse = *slot;
    Node& target = slot->GetNode();
    TutorialUI().PlaceUIFocus(target, settings.focusSize2.x, settings.focusSize2.y);
    TutorialUI().PlaceUIHand(target);
    TutorialUI().ShowTextBeside(settings.textContent, settings.textPosition, target,
                                settings.focusSize2.y / 2 + UI_Tutorial::focusMargin);
    slot->onClick.AddLazyListener(this, &FTUE_SetupTutorial::OnSlotClicked);
}

void FTUE_SetupTutorial::OnSlotClicked() {
    ClearGuidance();
    // Must come before the retry below: PointAtSlot adds this listener again, and the slot may be
    // the same one.
    if (slotToUse) slotToUse->onClick.RemoveListener(this, &FTUE_SetupTutorial::OnSlotClicked);
    cardToSelect = teamSetup->GetCardUI(cardToAssign);
    // The slot's own listener opens the list; should it not have, the slot is pointed at again.
    if (!cardToSelect) return PointAtSlot();
    // A card without a tutorial socket is pointed at through its own node.
    Node& target = cardToSelect->tutorialSocket ? *cardToSelect->tutorialSocket : cardToSelect->GetNode();
    TutorialUI().PlaceUIFocus(target, settings.focusSize3.x, settings.focusSize3.y);
    TutorialUI().PlaceUIHand(target);
    cardToSelect->onCardSelected.AddLazyListener(this, &FTUE_SetupTutorial::OnCardSelected);
}

// The picked card is not compared with `cardToAssign`; the card exception set on activation is
// what limits the choice.
void FTUE_SetupTutorial::OnCardSelected(CardID) {
    ClearGuidance();
    if (cardToSelect) cardToSelect->onCardSelected.RemoveListener(this, &FTUE_SetupTutorial::OnCardSelected);
    canBeCompleted = true;
}

// The explanation is stopped first, or it could place new hints after ClearGuidance. Scrolling is
// enabled even when the lesson skipped the stage that disabled it.
void FTUE_SetupTutorial::ChangeToDone() {
    explaining.Stop();
    SetupButton().onClick.RemoveListener(this, &FTUE_SetupTutorial::OnSetupButtonClicked);
    if (slotToUse) slotToUse->onClick.RemoveListener(this, &FTUE_SetupTutorial::OnSlotClicked);
    Controller().ResetCardException();
    ClearGuidance();
    teamSetup->uiSnappingScrollRect->EnableTutorialScroll(true);
}

// Besides hiding the hints it lifts the block set for the team's explanation, so each stage begins
// with interactions allowed.
void FTUE_SetupTutorial::ClearGuidance() {
    TutorialUI().HideUIHand();
    TutorialUI().HideUIFocus();
    TutorialUI().HideText();
    TutorialUI().UI_focus->BlockInteractions(false);
}

// The shop's unlock gift.

FTUE_ShopUnlock::FTUE_ShopUnlock() {
    analyticsName = "ShopUnlock";
    tutorialOrder = 23;
    // Nothing is exempt: all the listed menu elements stay blocked, since this lesson is played on
    // a page of its own.
    blockedElements = MenuNavigationExcept({});
}

void FTUE_ShopUnlock::OnInitialize() {
    ::Tutorial::OnInitialize();
    settings = GameSettings().tutorialSettings->shopUnlock;
}

void FTUE_ShopUnlock::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_ShopUnlock())) currentState = State::Done;
}

void FTUE_ShopUnlock::Save() {
    Controller().SetFTUE_ShopUnlock(TutorialState::Completed);
}

bool FTUE_ShopUnlock::CanStart() {
    if (UIPages().IsNotRunning()) return false;
    if (Quests().Campaign().IsTutorialQuestInProgress()) return false;
    if (TutorialController::IsNotCompleted(Controller().FTUE_BattlePass())) return false;
    if (!InSomeMenu(UI().MenuButtons())) return false;
    GameModeController& modes = GameMode();
    if (modes.RunState() != RunState::Menu || UIPages().IsShowingPage()) return false;
    if (Lootboxes().HasLootboxToOpen()) return false;
    // The setting is one higher than the index it is compared with: for a `worldToUnlock` of 3, an
    // index of 2 passes and 1 does not.
    if (modes.campaignGameMode->UnlockedWorldIndex() < settings.worldToUnlock - 1) return false;
    return modes.TotalRunsCompleted() >= settings.runsNeededToActivate;
}

void FTUE_ShopUnlock::ChangeToActive() {
    tutorialComplete = false;
    // A sequence left from an earlier activation could otherwise open the page a second time.
    showing.Stop();
    showing = StartSequence(ShowUnlockPage());
}

// Lets the world selection finish animating, then waits the set delay before it opens the page.
// The lesson stays active until the claim button is pressed, as only OnClaimed sets the flag.
Sequence FTUE_ShopUnlock::ShowUnlockPage() {
    const auto animating = [this] { return UI().WorldSelect().IsAnimating(); };
    co_await While(animating);
    co_await Seconds(settings.appearanceDelay);
    UIPages().OpenShopUnlock();
    UIPages().shopUnlock->claimButton->onClick.AddLazyListener(this, &FTUE_ShopUnlock::OnClaimed);
}

void FTUE_ShopUnlock::ChangeToDone() {
    // If the lesson ends during the delay, this keeps the page from opening afterwards and the
    // listener from being added after its removal below.
    showing.Stop();
    UIPages().shopUnlock->claimButton->onClick.RemoveListener(this, &FTUE_ShopUnlock::OnClaimed);
}

// The first chest.

FTUE_ShopBuyChest::FTUE_ShopBuyChest() {
    analyticsName = "ShopBuyChest";
    tutorialOrder = 24;
    blockedElements = MenuNavigationExcept({Element::ShopScreen});
}

void FTUE_ShopBuyChest::OnInitialize() {
    FTUE_BasePressButton::OnInitialize();
    settings = GameSettings().tutorialSettings->shopBuyChest;
    shopButton = UI().MenuButtons().shopButton;
    button = shopButton->button;
}

// Null until OnInitialize has stored the tab's button.
Node* FTUE_ShopBuyChest::Socket() const {
    return shopButton ? shopButton->tutorialSocket.Get() : nullptr;
}

void FTUE_ShopBuyChest::CheckStateOnLoad() {
    if (TutorialController::IsCompleted(Controller().FTUE_ShopBuyChest())) currentState = State::Done;
}

void FTUE_ShopBuyChest::Save() {
    Controller().SetFTUE_ShopBuyChest(TutorialState::Completed);
}

bool FTUE_ShopBuyChest::CanStart() {
    if (!InSomeMenu(UI().MenuButtons()) || UIPages().IsShowingPage()) return false;
    return TutorialController::IsCompleted(Controller().FTUE_ShopUnlock());
}

void FTUE_ShopBuyChest::ChangeToActive() {
    tutorialCompleted = false;
    pointingAtChest = false;
    if (UI().MenuButtons().MenuState() == MenuState::Shop) return PointAtChest(true);
    pressButtonSettings = settings.button1;
    // `button` serves both stages, first the shop tab and later the chest's buy button, so an
    // earlier activation may have left it on the chest.
    button = shopButton->button;
    ShowHintBesideSocket();
    button->onClick.AddLazyListener(this, &FTUE_ShopBuyChest::OnShopButtonClicked);
}

void FTUE_ShopBuyChest::OnShopButtonClicked() {
    // The bar's own listener has run: when it could not open the shop yet, the hint stays for the next press.
    if (UI().MenuButtons().MenuState() != MenuState::Shop) return;
    // Has to happen before PointAtChest, which moves `button` to the chest and so loses the way to
    // the tab's listener.
    button->onClick.RemoveListener(this, &FTUE_ShopBuyChest::OnShopButtonClicked);
    TutorialUI().HideUIHand();
    PointAtChest(false);
}

// A shop that is opening scrolls to the section by itself once it is built; an open one does not for an unanimated
// request.
void FTUE_ShopBuyChest::PointAtChest(bool shopWasOpen) {
    UI_Shop& shop = UI().Shop();
    shop.OpenShopToSection(UI_Shop::Section::Tutorial, false);
    // Keeps the chest in place under the hint. OnBuyClicked and ChangeToDone both turn scrolling
    // on again.
    shop.scrollRect->vertical = false;
    pressButtonSettings = settings.button2;
    if (!shop.lootboxes->BasicBox) return DevLog::LogError("", "The shop has no basic lootbox for the tutorial");
    ShopLootboxUI& chest = *shop.lootboxes->BasicBox;
    // Takes the chest's own purchase off the button, so that the press runs only OnBuyClicked.
    // `pointingAtChest` marks that the button is now borrowed and must be given back.
    chest.buyButton->onClick.RemoveAllListeners();
    button = chest.buyButton;
    pointingAtChest = true;
    if (shopWasOpen) shop.AnimateToPosition(shop.PositionOf(button->GetNode()));
    const auto& hint = pressButtonSettings;
    if (hint.useHand) TutorialUI().PlaceUIHand(button->GetNode());
    // The hand goes to the buy button, while the focus and the text are laid around the whole
    // chest.
    if (hint.useFocus) TutorialUI().PlaceUIFocus(chest.GetNode(), hint.focusSize.x, hint.focusSize.y);
    if (hint.useText) {
        TutorialUI().ShowTextBeside(hint.textContent, hint.textPosition, chest.GetNode(),
                                    hint.focusSize.y / 2 + UI_Tutorial::focusMargin);
    }
    button->onClick.AddLazyListener(this, &FTUE_ShopBuyChest::OnBuyClicked);
}

void FTUE_ShopBuyChest::OnBuyClicked() {
    UI().Shop().scrollRect->vertical = true;
    const LootboxID box = settings.riggedLootboxId;
    if (!GameSettings().lootbox->FindBox(box)) DevLog::LogError("", Format("Tutorial lootbox {0} not found", box));
    // The box comes whatever the spend answers, so that nobody is stuck here without gems.
    HardCurrency().Spend(GameSettings().tutorialSettings->shopUnlock.shopUnlockHCRewardAmount,
                         "Shop lootbox: " + std::string(EnumName(box)));
    RewardHelper::HandlePayload(RewardDefinition(box, 1), GameController(), nullptr, true);
    tutorialCompleted = true;
    GiveBackTheChest();
}

// The chest's own initialisation binds its purchase again; the click in progress does not reach it.
void FTUE_ShopBuyChest::GiveBackTheChest() {
    // Runs after the purchase and again from ChangeToDone; the flag lets only the first call bind
    // the chest anew. While it is set, `button` is the chest's buy button, which the removal below
    // relies on.
    if (!pointingAtChest) return;
    pointingAtChest = false;
    button->onClick.RemoveListener(this, &FTUE_ShopBuyChest::OnBuyClicked);
    if (ShopLootboxUI* chest = UI().Shop().lootboxes->BasicBox.Get()) chest->Initialize(GameController());
}

void FTUE_ShopBuyChest::ChangeToDone() {
    FTUE_BasePressButton::ChangeToDone();
    // Goes through `shopButton`, since `button` may point at the chest by now.
    shopButton->button->onClick.RemoveListener(this, &FTUE_ShopBuyChest::OnShopButtonClicked);
    UI().Shop().scrollRect->vertical = true;
    // Matters when the lesson ends before the purchase: the chest would otherwise keep the
    // lesson's listener in place of its own.
    GiveBackTheChest();
}
