/*
 * Runs the team tab: a change of the menu's state opens or closes it, and each showing pairs the
 * saved team cards with their widgets. From then on the target of the snapping list decides which
 * team card is current, and with it the colours and which of three states the button row shows.
 * SelectUpgradeOption remembers a slot, InitializeCards lists the heroes for it, and SelectCard
 * writes the pick into that saved slot and closes the list. Buying or equipping goes through
 * TeamSetupController first and then refreshes the buttons and the bonus crown.
 */
#include "ui/setup/team_setup.h"

#include <algorithm>

#include "battle/team/team_bonus_controller.h"
#include "battle/team/team_setup_controller.h"
#include "battle/world/world_controller.h"
#include "engine/animation/animator.h"
#include "engine/format/format.h"
#include "engine/text/text.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/animation/animator_extension.h"
#include "framework/extensions/utility_extensions.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/root/game_controller.h"
#include "game/settings/game_settings.h"
#include "screens/cards/card_ui.h"
#include "screens/shop/shop_screen.h"
#include "tutorial/tutorial_controller.h"
#include "ui/cards/stats_card.h"
#include "ui/cards/team_card.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/setup/setup_upgrade_option.h"
#include "ui/shell/ui_controller.h"
#include "ui/widgets/snapping_scroll_rect.h"

void UI_TeamSetup::SelfAssign(UIController& ui) {
    Initialize(ui);
}

void UI_TeamSetup::OnInitialize() {
    UI().MenuButtons().onMenuStateChanged.AddLazyListener(this, &UI_TeamSetup::OnMenuStateChanged);
    World().teamBonus->onPlayerBonusChanged.AddLazyListener(this, &UI_TeamSetup::UpdateTeamBonus);
    uiSnappingScrollRect->Initialize(*this);
    uiSnappingScrollRect->onCurrentTargetChanged.AddLazyListener(this, &UI_TeamSetup::OnScrollTargetChanged);
    uiSnappingScrollRect->onScrollRectPressed.AddLazyListener(this, &UI_TeamSetup::CloseCards);
    for (const Ref<UI_TeamCard>& card : teamCards) card->Initialize(*this);
    purchaseTeam->onClick.AddLazyListener(this, &UI_TeamSetup::PurchaseCurrentCard);
    selectTeam->onClick.AddLazyListener(this, &UI_TeamSetup::EquipCurrentCard);
    backgroundButton->onClick.AddLazyListener(this, &UI_TeamSetup::CloseCards);
}

// Leaving for another state stops a pending delayed open before closing. Going from Collection to
// Setup and on to a third state within 0.1 seconds would otherwise open the tab over that third
// state.
void UI_TeamSetup::OnMenuStateChanged(MenuState state) {
    if (state != MenuState::Setup) {
        delayedOpen.Stop();
        Close();
    } else if (lastMenuState == MenuState::Collection) {
        delayedOpen.Stop();
        // On the root, so that it runs while the tab is still inactive.
        delayedOpen = GameController().StartSequence(DelayedOpen());
    } else {
        Open();
    }
    // Stored last, because the test above needs the state that came before this one.
    lastMenuState = state;
}

Sequence UI_TeamSetup::DelayedOpen() {
    co_await Seconds(0.1f);
    Open();
    delayedOpen = {};
}

void UI_TeamSetup::OnShow() {
    UI_MenuBase::OnShow();
    OpenPage();
}

// Works in two passes: the saved entries fill their widgets, then the widgets left without an
// entry get the empty look. With entries for the common and rare teams only, the epic widget falls
// to SetEmptyTeamCard.
void UI_TeamSetup::OpenPage() {
    HideCards();
    std::vector<TeamCardId> shown;
    for (TeamCardEntry& entry : TeamSetupController().TeamCards()) {
        const auto widget = std::ranges::find_if(
            teamCards, [&](const Ref<UI_TeamCard>& card) { return card->cardRarity == entry.teamCardId; });
        if (widget == teamCards.end()) continue;
        (*widget)->SetTeamCard(entry);
        shown.push_back(entry.teamCardId);
    }
    std::vector<Ref<UI_SnappingScrollRect::Entry>> entries;
    // Stays null if no widget matches the team card in use; currentVisibleTeamCard then keeps its
    // earlier value.
    UI_TeamCard* active = nullptr;
    for (const Ref<UI_TeamCard>& card : teamCards) {
        if (std::ranges::count(shown, card->cardRarity) == 0) card->SetEmptyTeamCard();
        if (card->cardRarity == TeamSetupController().TeamCardUsed()) active = card.Get();
        entries.emplace_back(card);
    }
    // The list has to know its entries before SetTarget below can aim at one of them.
    uiSnappingScrollRect->SetChildren(entries, active);
    CloseCards();
    // Has to be set before UpdateColors, which takes its colours from here and starts no fade
    // while it is null.
    currentTeamCard = active;
    if (active) currentVisibleTeamCard = active->cardRarity;
    TeamSetupController().SetCurrentlyVisibleTeamCard(currentVisibleTeamCard);
    uiSnappingScrollRect->SetTarget(active, true);
    UpdateColors();

    ShowEquippedState();
    Cards().SetSlottableCardsToSeen();
    for (const Ref<UI_TeamCard>& card : teamCards) card->OnSetupsShown();
    UpdateTeamBonus();
}

// The references are dropped together with the nodes, so GetCardUI finds nothing once the list is
// closed. The slot pressed last is released only if it still exists.
void UI_TeamSetup::HideCards() {
    UtilityExtensions::DestroyChildren(cardHolder);
    cardsToSelect.clear();
    cardsBar->SetActive(false);
    selectedCardId = CardID::INVALID;
    if (SetupUpgradeOption* last = SetupUpgradeOption::LastPressedButton()) last->UnPress();
}

bool UI_TeamSetup::IsPickListOpen() const {
    return cardsBar->IsActiveSelf();
}

// The tests run from the narrowest case to the widest: in use, then unlocked, then for sale. The
// visible id is stored first because ShowPurchaseState looks up the price by it. An open pick list
// is closed, as it belongs to a slot of the team card scrolled away.
void UI_TeamSetup::OnScrollTargetChanged() {
    auto* card = dynamic_cast<UI_TeamCard*>(uiSnappingScrollRect->CurrentTarget());
    if (!card) return Log::Warning("Incorrect snapping scroll assigned");
    currentTeamCard = card;
    currentVisibleTeamCard = card->cardRarity;
    TeamSetupController().SetCurrentlyVisibleTeamCard(currentVisibleTeamCard);
    UpdateColors();
    CloseCards();
    if (card->cardRarity == TeamSetupController().TeamCardUsed()) return ShowEquippedState();
    if (TeamSetupController().IsCardUnlocked(card->cardRarity)) return ShowSelectState();
    ShowPurchaseState();
    // Set by a purchase and cleared here, so "Reset" is sent once, at the next locked team card in
    // view. After buying the rare team, a scroll to the common one leaves it set, and a scroll on
    // to a locked epic one uses it up.
    if (triggerSet) {
        triggerSet = false;
        AnimatorExtension::SetTrigger(lockedAnimator, resetFlag);
    }
}

// Like the two methods below, it sets all three button nodes and both slot counts, so the states
// can follow each other in any order with nothing left over.
void UI_TeamSetup::ShowEquippedState() {
    purchaseTeam->GetNode().SetActive(false);
    selectTeam->GetNode().SetActive(false);
    equippedTeam->SetActive(true);
    extraRareSlotsText->GetNode().SetActive(false);
    extraEpicSlotsText->GetNode().SetActive(false);
}

void UI_TeamSetup::ShowSelectState() {
    selectTeam->GetNode().SetActive(true);
    purchaseTeam->GetNode().SetActive(false);
    equippedTeam->SetActive(false);
    extraRareSlotsText->GetNode().SetActive(false);
    extraEpicSlotsText->GetNode().SetActive(false);
}

// Reads currentVisibleTeamCard, which must be up to date. A team card without settings shows a
// price of 0 and no extra slots.
void UI_TeamSetup::ShowPurchaseState() {
    purchaseTeam->GetNode().SetActive(true);
    selectTeam->GetNode().SetActive(false);
    equippedTeam->SetActive(false);
    const auto* settings = GameSettings().cardDeckSettings.GetTeamCardSettings(currentVisibleTeamCard);
    const int price = settings ? settings->price : 0;
    teamPrice->SetText(Format("<sprite=1> {0}", price));
    // A count of 0 hides its text, which would otherwise still tell of the last team card's slots.
    const int rares = settings ? settings->extraRareSlots : 0;
    const int epics = settings ? settings->extraEpicSlots : 0;
    // With the default format a count of 2 reads "+2".
    extraRareSlotsText->GetNode().SetActive(rares > 0);
    if (rares > 0) extraRareSlotsText->SetText(Format(extraSlotsFormat, rares));
    extraEpicSlotsText->GetNode().SetActive(epics > 0);
    if (epics > 0) extraEpicSlotsText->SetText(Format(extraSlotsFormat, epics));
}

// The running fade is stopped first, so two fades never write the same image. The new one starts
// from the colour on screen, which lets a scroll in mid-fade go on without a jump. The buttons
// change at once.
void UI_TeamSetup::UpdateColors() {
    backgroundFade.Stop();
    if (!currentTeamCard) return;
    backgroundFade = StartSequence(FadeBackground(teamSetupBackground->GetColor(), currentTeamCard->backgroundColor));
    purchaseButtonBackground->SetColor(currentTeamCard->buttonColor);
    selectButtonBackground->SetColor(currentTeamCard->buttonColor);
    purchaseButtonBackgroundSub->SetColor(currentTeamCard->buttonColorSub);
    selectButtonBackgroundSub->SetColor(currentTeamCard->buttonColorSub);
}

// The loop ends before reaching the full colour, so the last line sets it exactly: at 1 second and
// frames of 0.25 the steps are 0, 0.25, 0.5 and 0.75, then `to`. A fade time of 0 skips the loop
// and its division.
Sequence UI_TeamSetup::FadeBackground(Color from, Color to) {
    for (float elapsed = 0; elapsed < backgroundFadeTime; elapsed += Time::Delta()) {
        teamSetupBackground->SetColor(Math::Lerp(from, to, elapsed / backgroundFadeTime));
        co_await NextFrame();
    }
    teamSetupBackground->SetColor(to);
}

void UI_TeamSetup::PurchaseCurrentCard() {
    const TeamCardId id = currentVisibleTeamCard;
    if (!TeamSetupController().BuyTeamCard(id)) {
        // Short of gems: the shop, pointing at its gems, once the tutorial has shown it.
        if (Tutorial().FTUE_ShopBuyChest() == TutorialState::Completed) UI().Shop().OpenWithPingHC();
        return;
    }
    triggerSet = true;
    // The widget in view is handed the active team card, so this relies on BuyTeamCard having made
    // the bought one active.
    if (currentTeamCard) currentTeamCard->SetTeamCard(TeamSetupController().ActiveTeamCard());
    AnimatorExtension::SetTrigger(lockedAnimator, unlockAnimation);
    // The whole equipped state: a purchase button left up would take the same team card's price again.
    ShowEquippedState();
    if (currentTeamCard) currentTeamCard->PlayUnlockVisuals();
    UpdateTeamBonus();
}

// The select button that leads here is shown only for a team card that is unlocked and not in use.
void UI_TeamSetup::EquipCurrentCard() {
    TeamSetupController().SwitchActiveCard(currentVisibleTeamCard);
    ShowEquippedState();
    UpdateTeamBonus();
}

// Exactly one of the two nodes is active afterwards. The lookup that follows changes nothing on
// screen; it only logs a bonus whose source has no unit card. Null and empty are tested before
// front() is read.
void UI_TeamSetup::UpdateTeamBonus() {
    const TeamBonusController& bonuses = *World().teamBonus;
    const bool has = bonuses.PlayerHasBonus();
    activeTeamBonus->SetActive(has);
    inactiveTeamBonus->SetActive(!has);
    if (!has) return;
    const auto* sources = bonuses.GetTeamBonuses(Team::Player);
    if (!sources || sources->empty() || !Cards().GetUnitCard(sources->front().cardSource, false)) {
        Log::Error("[Setup UI] Card could not be found for the legendary card bonus.");
    }
}

bool UI_TeamSetup::CheckExclamationMark() const {
    return std::ranges::any_of(Card::rarities,
                               [this](Card::Rarity rarity) { return Cards().HasUnseenUnslottedCards(rarity); });
}

// Kept as a reference that empties when the slot is destroyed, which is why SelectCard tests it.
void UI_TeamSetup::SelectUpgradeOption(SetupUpgradeOption& option) {
    selectedUpgrade = option;
}

UI_StatsCard& UI_TeamSetup::CreateStatsCard(CardID id, Node& parent) {
    const Card::Rarity rarity = Card::GetRarity(id);
    // Templates are indexed by distance from Common, so Epic gives 2. The subtraction is unsigned:
    // a rarity below Common wraps to a huge number and fails the bounds test, falling back to the
    // first template.
    const auto index = static_cast<std::size_t>(rarity) - static_cast<std::size_t>(Card::Rarity::Common);
    const bool known = rarity != Card::Rarity::None && index < statsCardTemplates.size();
    Node& holder =
        Instantiate(known ? statsCardTemplates[index] : statsCardTemplates[0], known ? &parent : cardHolder.Get());
    // The stats card sits below the root of its template, hence the search. The result is used
    // without a test, so each template must contain one.
    UI_StatsCard& card = *holder.GetInChildren<UI_StatsCard>(Search::IncludeInactive);
    card.Initialize(*this);
    card.InitializeSetupCard(id, 0);
    card.OnTutorialChanged();
    return card;
}

// Fills the bar in order: the hero already in the slot, then a hint, then the heroes to choose
// from. The closing, locked and no-candidate cases return early, each with its own hint.
void UI_TeamSetup::InitializeCards(Card::Rarity rarity, bool locked, CardID cardId) {
    // Read before the bar is switched on, so the rise plays only when it was down. Tapping another
    // slot while it is up just swaps the contents.
    const bool opening = !cardsBar->IsActiveSelf();
    cardsBar->SetActive(true);
    if (opening && rarity != Card::Rarity::None) AnimatorExtension::SetTrigger(cardsBarAnimator, "Open");
    const bool equipped = Card::IsValid(cardId);
    equipedUnit->SetActive(equipped);
    if (equipped) {
        UtilityExtensions::DestroyChildren(equipedCardHolder);
        UI_StatsCard& shown = CreateStatsCard(cardId, *equipedCardHolder);
        shown.ModifyCharacterLayer(cardLayerEquipped);
        if (const UnitCard* unit = Cards().GetUnitCard(cardId, false)) shown.SetTeamBonusVisuals(*unit);
    }
    // Cleared ahead of the early returns, so a locked slot or one without candidates shows no
    // heroes from the slot before.
    UtilityExtensions::DestroyChildren(cardHolder);
    cardsToSelect.clear();
    // A hint with nothing beside it or below it stands in the middle of the bar.
    const auto hint = [&](const std::string& text, bool alone) {
        cardText->SetText(text);
        RectOf(cardText->GetNode()).SetPlace(alone ? hintAlone : hintBesideCards);
    };

    // Undoes the activation above: HideCards switches the bar off again and resets the selected
    // id.
    if (rarity == Card::Rarity::None) {
        HideCards();
        cardViewport->SetActive(!equipped);
        hint(textTap, false);
        return;
    }
    selectedCardId = cardId;
    cardViewport->SetActive(true);

    const std::string rarityName = ArtSettings().cardUI->rarityColors.RarityColorString(rarity);
    if (locked) {
        hint(Format(textFindABToFillThisSlot, CardRelatives::GetDeterminer(rarity), rarityName), !equipped);
        return;
    }

    // A candidate has the slot's rarity, is in the collection and is not yet in the deck, which
    // keeps one hero from being offered for a second slot. Ids without a unit card are passed
    // over.
    std::vector<const UnitCard*> candidates;
    for (const CardID id : CardDatabase().AllCards()) {
        if (Card::GetRarity(id) != rarity || !CardCollection().HasCard(id)) continue;
        if (TeamSetupController().IsCardInDeck(id)) continue;
        if (const UnitCard* unit = Cards().GetUnitCard(id, false)) candidates.push_back(unit);
    }
    if (candidates.empty()) {
        hint(Format(textNotAvailable, rarityName), !equipped);
        return;
    }
    // Clears the message of an earlier slot; the cards speak for themselves.
    hint("", false);
    // Ties keep the order of the database.
    std::ranges::stable_sort(
        candidates, {}, [](const UnitCard* unit) { return static_cast<const UnitAsset*>(unit->asset)->worldToBeat; });
    // Only these cards report a selection to the tab; the one shown as equipped gets no listener.
    for (const UnitCard* unit : candidates) {
        UI_StatsCard& card = CreateStatsCard(unit->ID, *cardHolder);
        card.onCardSelected.AddListener(this, &UI_TeamSetup::OnCardSelected);
        card.SetTeamBonusVisuals(*unit);
        cardsToSelect.emplace_back(card);
    }
}

// Writes nothing if the slot is gone or locked, yet closes the list in every case. The write goes
// to the active team card, whichever one is in view.
void UI_TeamSetup::SelectCard(CardID card) {
    SetupUpgradeOption* option = selectedUpgrade.Get();
    if (option && !option->CardDeckSlot().IsLocked) {
        TeamSetupController().SetSlot(option->CardDeckSlot(), card, TeamSetupController().ActiveTeamCard());
    }
    CloseCards();
    if (currentTeamCard && currentTeamCard->Team()) currentTeamCard->SetUpSlotContents();
}

// Searches the open list only: null means that the list is closed or does not offer this hero.
UI_StatsCard* UI_TeamSetup::GetCardUI(CardID id) const {
    for (const Ref<UI_StatsCard>& card : cardsToSelect) {
        if (card && card->GetCardID() == id) return card.Get();
    }
    return nullptr;
}

// Returns a reference, so it throws where there is no button to give: for the rarity None, for a
// team card without a widget, or for one without slots of that rarity.
SmartButton& UI_TeamSetup::GetLastDeckSlot(Card::Rarity rarity, TeamCardId card) const {
    if (rarity == Card::Rarity::None) throw std::invalid_argument("A deck slot needs a rarity");
    for (const Ref<UI_TeamCard>& widget : teamCards) {
        if (widget->cardRarity != card) continue;
        const auto& options = widget->Options(rarity);
        if (options.empty()) break;
        return *options.back()->button;
    }
    throw std::invalid_argument("No deck slot of that rarity on that team card");
}
