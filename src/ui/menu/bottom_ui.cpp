/*
 * Runs the bar of tabs under the main menu and decides which menu state is showing. A tap reaches
 * BottomUIButton::OnClick, which explains the lock or raises onButtonClick; the bar's handler then
 * checks the tutorial and any change in progress before SetMenuState lights the tab and tells the
 * listeners. Changes of the run state enter through OnRunStateChanged and end in SetMenuState too.
 * Locks and stickers are worked out afresh from the game's state when an event reports a change. A
 * tab's lock must be settled before its sticker, because a locked tab turns a sticker down.
 */
#include "ui/menu/bottom_ui.h"

#include <stdexcept>

#include "economy/economy_gates.h"
#include "economy/shop/shop_controller.h"
#include "engine/animation/animator.h"
#include "engine/format/format.h"
#include "engine/text/text.h"
#include "framework/animation/animator_extension.h"
#include "game/cards/cards_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/bottom_ui_settings.h"
#include "modes/arena/event_game_mode.h"
#include "modes/framework/game_mode.h"
#include "screens/collection/character_stats.h"
#include "screens/offers/offer_widget.h"
#include "screens/shop/shop_screen.h"
#include "screens/widgets/info_pop_up.h"
#include "tutorial/steps/setup_shop_steps.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_settings.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/main_menu.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/setup/team_setup.h"
#include "ui/shell/ui_controller.h"

void BottomUIButton::Initialize(UI_BottomUI& bar) {
    // Must be read before the first SetLocked, which changes the outline; the bar initializes its
    // tabs before it updates their locks.
    activeTitleOutlinePreset = title->Style();
    button->onClick.AddListener(this, &BottomUIButton::OnClick);
    bar.onMenuStateChanged.AddListener(this, &BottomUIButton::OnMenuStateChanged);
    timer = Timer(1.1f, true);
    infoPopUp->SetActive(false);
    GameBehaviour::Initialize(bar);
}

void BottomUIButton::SetActive(bool value) {
    active = value;
    AnimatorExtension::SetBool(buttonAnimator, activeParameter, value);
}

void BottomUIButton::SetLocked(bool value) {
    locked = value;
    AnimatorExtension::SetBool(buttonAnimator, lockedParameter, value);
    // Starts from the saved style each time, so unlocking brings the first outline back.
    TextStyle style = activeTitleOutlinePreset;
    if (value) style.outlineColor = ArtSettings().bottomUI->lockedButtonTitleOutlinePreset;
    title->SetStyle(style);
    // Unlocking does not bring the sticker back, so whoever unlocks a tab has to check its sticker
    // again.
    if (value) newSticker->SetActive(false);
}

void BottomUIButton::ShowNewSticker(bool show) {
    // A request made while the tab is locked is dropped, not kept for later.
    newSticker->SetActive(show && !locked);
}

bool BottomUIButton::ShowsNewSticker() const {
    return newSticker->IsActiveSelf();
}

void BottomUIButton::SetPopUpText(const std::string& text, const std::string& highlighted) {
    info->SetPopUpText(text, highlighted, textColor);
}

void BottomUIButton::OnClick() {
    if (!locked) return onButtonClick.Invoke();
    // Taps within 1.1 seconds of an answered one do nothing, so the pop-up and the shake are not
    // restarted by quick tapping. After an answer at 0 seconds, a tap at 0.5 is ignored and one at
    // 1.2 is answered.
    if (!timer.IsDone()) return;
    timer.Start();
    infoPopUp->SetActive(true);
    info->SetTrigger();
    AnimatorExtension::SetTrigger(buttonAnimator, lockedShakeParameter);
}

void BottomUIButton::OnMenuStateChanged(MenuState state) {
    // The explanation of a lock closes once the menu moves to another state.
    if (state != lastState) infoPopUp->SetActive(false);
    lastState = state;
}

void BottomUIButtonShop::UpdateOfferWidget() {
    // The shop tab may have no offer widget.
    if (offerWidget) offerWidget->UpdateState();
}

void UI_BottomUI::Initialize(UI_MainMenu& parent) {
    controller = parent;
    GameBehaviour::Initialize(parent);
}

void UI_BottomUI::OnInitialize() {
    GameModeController& modes = GameMode();
    EventGameMode& events = *modes.eventGameMode;
    modes.onRunStateChanged.AddListener(this, &UI_BottomUI::OnRunStateChanged);
    UI().TeamSetup().onSlotsInitialized.AddListener(this, &UI_BottomUI::CheckSetupSticker);
    Shop().onGiftAvailableChanged.AddListener(this, &UI_BottomUI::CheckShopSticker);
    Shop().onRVAvailableChanged.AddListener(this, &UI_BottomUI::CheckShopSticker);
    Shop().onFreeDealAvailableChanged.AddListener(this, &UI_BottomUI::CheckShopSticker);
    Cards().onUnslottedCardsChanged.AddListener(this, &UI_BottomUI::CheckSetupSticker);
    Cards().onUpgradeableCardsChanged.AddListener(this, [this](bool show) { collectionButton->ShowNewSticker(show); });
    events.onCanStartNewRoll.AddListener(this, &UI_BottomUI::CheckEventsSticker);
    events.onChangedEnergy.AddListener(this, &UI_BottomUI::CheckEventsSticker);

    // The cast gives the list a single element type, as the shop's tab is of a derived class.
    for (BottomUIButton* button : {worldsButton.Get(), eventsButton.Get(), setupButton.Get(), collectionButton.Get(),
                                   static_cast<BottomUIButton*>(shopButton.Get())}) {
        button->Initialize(*this);
    }
    if (shopButton->offerWidget) shopButton->offerWidget->Initialize(*shopButton);
    worldsButton->onButtonClick.AddListener(this, &UI_BottomUI::OnWorldsClicked);
    eventsButton->onButtonClick.AddListener(this, &UI_BottomUI::OnEventsClicked);
    setupButton->onButtonClick.AddListener(this, &UI_BottomUI::OnSetupClicked);
    collectionButton->onButtonClick.AddListener(this, &UI_BottomUI::OnCollectionClicked);
    shopButton->onButtonClick.AddListener(this, &UI_BottomUI::OnShopClicked);

    SetPopUpTexts();
    // Comes before the events sticker is checked at the end. The setup and shop locks are not
    // known yet, but UpdateLocks runs ShowHeldBackTabs again once they are.
    UpdateEventLock();
    CheckShopSticker();
    events.onModeUnlocked.AddListener(this, &UI_BottomUI::UpdateEventLock);
    UpdateLocks();
    Tutorial().onTutorialChanged.AddListener(this, &UI_BottomUI::UpdateLocks);
    // The listeners above hear only of later changes, so the present state is read once here.
    collectionButton->ShowNewSticker(Cards().ShowUpgradeCardExclamation());
    if (!modes.EventActive()) CheckEventsSticker();
}

void UI_BottomUI::HandleUpdate() {
    shopButton->UpdateOfferWidget();
}

// The one place where the state changes. A request made during a menu change, or while the
// character page is requested or visible, is dropped and not queued.
void UI_BottomUI::SetMenuState(::MenuState value) {
    using enum ::MenuState;
    if (controller->IsProcessingMenuChange() || UIPages().characterStats->IsRequestedOrVisible()) return;
    // Outside the menu each request turns into None, so asking for the shop during a run cannot
    // light its tab.
    const ::MenuState next = GameMode().IsInMenu() ? value : None;
    if (next == state) return;
    // Remembered so that the worlds tab can lead back to whichever of the two was open last.
    if (next == Stages || next == Worlds) lastWorldStageState = next;

    // Set before the listeners are called, so they already find the new state here.
    state = next;
    worldsButton->SetActive(state == Worlds || state == Stages);
    eventsButton->SetActive(state == Events);
    setupButton->SetActive(state == Setup);
    collectionButton->SetActive(state == Collection);
    shopButton->SetActive(state == Shop);
    onMenuStateChanged.Invoke(state);
}

bool UI_BottomUI::CanChangeMenuState(::MenuState value) const {
    // The click handlers ask this before they do anything else, so that a tap SetMenuState would
    // turn away for these reasons has no side effects.
    return value != state && !controller->IsProcessingMenuChange();
}

void UI_BottomUI::ChangeMenuToShop() {
    if (Tutorial().IsTutorialBlockingElement(Element::ShopScreen)) return;
    if (CanChangeMenuState(::MenuState::Shop)) SetMenuState(::MenuState::Shop);
}

void UI_BottomUI::OnRunStateChanged(RunState runState) {
    // The bar is on show only while the run state is Menu.
    AnimatorExtension::SetBool(mainAnimator, showingParameter, runState == RunState::Menu);
    if (runState != RunState::Menu) return SetMenuState(::MenuState::None);

    GameModeController& modes = GameMode();
    if (modes.EventActive()) {
        SetMenuState(::MenuState::Events);
    } else if (modes.CampaignActive()) {
        // Readable only now, while the return to the menu is being announced.
        const BattleEndType end =
            modes.ActiveGameMode() ? modes.ActiveGameMode()->BattleEndType() : BattleEndType::Invalid;
        // After a defeat, a completed stage or a replay the player returns to the stages. Any
        // other ending, and having no active game mode, leads to the worlds.
        const bool backToStages =
            end == BattleEndType::Defeat || end == BattleEndType::CompleteStage || end == BattleEndType::ReplayStage;
        SetMenuState(backToStages ? ::MenuState::Stages : ::MenuState::Worlds);
    } else {
        // Reached when neither an event nor the campaign is active, for which there is no tab to
        // choose.
        throw std::out_of_range(Format("No menu for the game mode {0}", modes.CurrentGameMode()));
    }
    shopButton->UpdateOfferWidget();
}

void UI_BottomUI::OnWorldsClicked() {
    if (Tutorial().IsTutorialBlockingElement(Element::WorldsScreen)) return;
    if (!CanChangeMenuState(::MenuState::Worlds)) return;
    // The mode is switched before the menu state, so the request is made by the time the menu's
    // listeners run.
    GameMode().SwitchGameModes(GameModeType::Campaign);
    // From the shop, a tap leads to Stages if that was the last of the two to show, and to Worlds
    // otherwise.
    SetMenuState(lastWorldStageState);
}

void UI_BottomUI::OnEventsClicked() {
    if (Tutorial().IsTutorialBlockingElement(Element::EventsScreen)) return;
    if (!CanChangeMenuState(::MenuState::Events)) return;
    GameMode().SwitchGameModes(GameModeType::MultiplayerEvent);
    SetMenuState(::MenuState::Events);
}

void UI_BottomUI::OnSetupClicked() {
    if (Tutorial().IsTutorialBlockingElement(Element::SetupScreen)) return;
    if (UIPages().characterStats->GetNode().IsActiveInHierarchy()) return;
    if (CanChangeMenuState(::MenuState::Setup)) SetMenuState(::MenuState::Setup);
}

void UI_BottomUI::OnCollectionClicked() {
    if (Tutorial().IsTutorialBlockingElement(Element::CollectionScreen)) return;
    if (CanChangeMenuState(::MenuState::Collection)) SetMenuState(::MenuState::Collection);
}

void UI_BottomUI::OnShopClicked() {
    // Repeats the checks of ChangeMenuToShop, because the scroll position is set before that call
    // and must not move for a tap that is refused.
    if (Tutorial().IsTutorialBlockingElement(Element::ShopScreen)) return;
    if (!CanChangeMenuState(::MenuState::Shop)) return;
    UI().Shop().SetScrollToSection(UI_Shop::Section::None, true);
    ChangeMenuToShop();
}

void UI_BottomUI::SetPopUpTexts() {
    const ::ArtSettings& art = ArtSettings();
    const int eventWorld = GameSettings().eventGameMode->unlockAtCampaign;
    // The world number comes from the event settings and is put into the highlighted part of the
    // text.
    eventsButton->SetPopUpText(art.unlockedText, Format(art.unlockedColorText, eventWorld));
    setupButton->SetPopUpText(art.setupText, "");
    const int shopWorld = GameSettings().tutorialSettings->shopUnlock.worldToUnlock;
    shopButton->SetPopUpText(art.unlockedText, Format(art.unlockedColorText, shopWorld));
}

void UI_BottomUI::UpdateLocks() {
    // Each lesson opens its own tab while it runs.
    ::Tutorial* lesson = Tutorial().CurrentTutorial();
    // Locked until the lesson is completed, except while that lesson is the current one. Without a
    // current lesson the cast yields null, and completion alone decides.
    setupButton->SetLocked(Tutorial().FTUE_SetupTutorial() != TutorialState::Completed &&
                           !dynamic_cast<FTUE_SetupTutorial*>(lesson));
    shopButton->SetLocked(!EconomyGates::IsCompleted(*this, EconomyGates::Lesson::ShopBuyChest) &&
                          !dynamic_cast<FTUE_ShopBuyChest*>(lesson));
    if (!shopButton->Locked()) CheckShopSticker();
    // SetLocked only ever hides a sticker, so a tab that has just been unlocked needs this to show
    // its own.
    CheckSetupSticker();
    // Comes last because it reads the locks set above.
    ShowHeldBackTabs();
}

// A tab that the running lesson holds back does nothing when pressed, so it looks idle like other held-back controls;
// a locked tab goes on showing its lock and explaining it.
void UI_BottomUI::ShowHeldBackTabs() {
    const std::pair<BottomUIButton*, Element> tabs[] = {
        {worldsButton.Get(), Element::WorldsScreen}, {eventsButton.Get(), Element::EventsScreen},
        {setupButton.Get(), Element::SetupScreen},   {collectionButton.Get(), Element::CollectionScreen},
        {shopButton.Get(), Element::ShopScreen},
    };
    for (const auto& [tab, element] : tabs) {
        // A locked tab stays interactable, because OnClick has to run to explain the lock. An
        // unlocked tab is switched off only while the tutorial blocks its screen.
        if (tab) tab->button->SetInteractable(tab->Locked() || !Tutorial().IsTutorialBlockingElement(element));
    }
}

void UI_BottomUI::UpdateEventLock() {
    const bool enabled = GameSettings().eventGameMode->remotableSettings.enabled;
    // The tab opens only when the settings enable events and the player has unlocked the mode;
    // either one missing keeps it locked.
    eventsButton->SetLocked(!(enabled && GameMode().eventGameMode->IsModeUnlocked()));
    ShowHeldBackTabs();
}

void UI_BottomUI::CheckShopSticker() {
    const ShopController& shop = Shop();
    // One of the three free things being ready is enough.
    shopButton->ShowNewSticker(shop.IsGiftBoxReady() || shop.IsRVBoxReady() || shop.IsFreeDailyDealAvailable());
}

void UI_BottomUI::CheckEventsSticker() {
    const EventGameMode& events = *GameMode().eventGameMode;
    // Both new rolls and energy changes lead here, so the sticker goes once the energy is below
    // its maximum and no roll can start.
    eventsButton->ShowNewSticker(events.CanStartNewRoll() || events.HasMaxEnergy());
}

void UI_BottomUI::CheckSetupSticker() {
    setupButton->ShowNewSticker(UI().TeamSetup().CheckExclamationMark() && !setupButton->Locked());
}
