/*
 * Runs the list of heroes: which units get a row, in what order the rows stand, which of them a
 * filter shows and how a row looks when owned or locked. Menu state changes open and close the
 * tab; its first show builds the rows and later shows add heroes that have become listable. Rows
 * read their state from the card collection, and the list sorts again when a row reports a changed
 * lock. A press on a row may clear the menu sticker and then requests the detail page. Tutorial
 * state can block filters, rows and scrolling.
 */
#include "screens/collection/collection.h"

#include <algorithm>

#include "battle/team/team_setup_controller.h"
#include "battle/units/unit_type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/extensions/utility_extensions.h"
#include "framework/text/set_text_core.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/card_settings.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/icon_settings.h"
#include "game/settings/art_settings.h"
#include "game/settings/game_settings.h"
#include "modes/campaign/campaign_settings.h"
#include "screens/collection/collection_detail.h"
#include "screens/collection/unit_skins.h"
#include "tutorial/tutorial_controller.h"
#include "tutorial/tutorial_settings.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/menu/main_menu.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

// Filter buttons

void CollectionFilterButton::OnInitialize() {
    // The tab initialises its buttons at every show; the listener stays single.
    if (auto* tab = GetNode().GetInParents<UI_Collection>()) parent = *tab;
    button->onClick.AddLazyListener(this, &CollectionFilterButton::OnClick);
}

// SortCollection sets the highlight of all the tab's filters, so the pressed button lights up and
// the one used before goes dark. Passing false keeps SortCollection's own tutorial check in force.
void CollectionFilterButton::OnClick() {
    if (Tutorial().IsTutorialBlockingElement(Element::CollectionSorting) || !parent) return;
    parent->SortCollection(sortingOption, false);
    UpdateVisuals(true);
}

void CollectionFilterButton::UpdateVisuals(bool active) {
    activeHighlight->SetActive(active);
    inactiveHighlight->SetActive(!active);
}

// Rows

void UI_CollectionItemTop::SetTopText(const std::string& top) {
    topText->SetTextNoFormat(top);
}

void UI_CollectionItemTop::SetBottomText(const std::string& bottom) {
    bottomText->SetTextNoFormat(bottom);
}

// INVALID until SetupCard has stored an asset. Rarity and the card lookups go through here, so
// they never touch a null Asset.
CardID CollectionItem::ID() const {
    return Asset ? Asset->cardID : CardID::INVALID;
}

Card::Rarity CollectionItem::Rarity() const {
    return Card::GetRarity(ID());
}

// The first listed type alone decides the icon and the type filters: a unit listed as Melee, then
// Defense, passes the Melee filter but not the Defense one.
UnitType CollectionItem::Type() const {
    return Asset && !Asset->types.empty() ? Asset->types.front() : UnitType::None;
}

// Asked afresh against the campaign progress at each call, so the lock state and the sort order
// follow progress the next time UpdateState or Compare runs.
bool CollectionItem::CanBeDropped() const {
    return Asset && Asset->CanBeDropped(GameMode().Progress());
}

void CollectionItem::OnInitialize() {
    // The bar's original colour has to be read before UpdateLevelAndBar can replace it with
    // fillColor, which is why AddItem initialises a row before it calls SetupCard.
    defaultColor = characterAmountFillColor->GetColor();
    // Spending and gaining both matter, since either can change whether the card can be upgraded.
    MediumCurrency().onCurrencySpent.AddLazyListener(this, &CollectionItem::OnWalletChanged);
    MediumCurrency().onCurrencyGained.AddLazyListener(this, &CollectionItem::OnWalletChanged);
    button->onClick.AddLazyListener(this, &CollectionItem::SelectCard);
}

// Asset is stored first because the calls below read it. The row keeps a plain pointer, so the
// asset must outlive the row.
void CollectionItem::SetupCard(const UnitAsset& asset) {
    Asset = &asset;
    UpdateCharacter();
    unitType->SetSprite(ArtSettings().icons->GetIcon(Type()));
    const std::string rarity = EnumName(asset.Rarity());
    unlockedTop->SetText(asset.Name(), rarity);
    dropLockedTop->SetText(asset.Name(), rarity);
    worldLockedTop->SetBottomText(std::to_string(asset.worldToBeat));
    UpdateState();
}

// Replaces the figure in the socket, on setup and again when a skin is equipped. The reference is
// cleared along with the old figure, so both early returns leave it empty instead of pointing at a
// destroyed node.
void CollectionItem::UpdateCharacter() {
    UtilityExtensions::DestroyChildren(*characterSocket, true);
    character = {};
    if (!Asset) return;
    const Template preview = Asset->GetUICharacterPreview();
    if (!preview) return;
    Node& node = Instantiate(preview, characterSocket.Get());
    node.SetLocalScale(characterScale);
    if (auto* found = node.Get<UI_CharacterPreview>()) {
        found->Initialize(*this);
        character = *found;
    }
}

// The card is looked up until it is found and is not cleared afterwards, so a row goes from locked
// to owned but not back. A new row starts at LockType::None, so the first call for an owned hero
// reports no change; whoever adds rows must therefore force the sort. A new level alone does not
// count as a change either.
bool CollectionItem::UpdateState() {
    const LockType before = isLocked;
    if (!card && CardCollection().HasCard(ID())) card = Cards().GetUnitCard(ID(), false);
    const bool owned = card != nullptr;
    if (owned) {
        isLocked = LockType::None;
        UpdateLevelAndBar();
    } else {
        isLocked = CanBeDropped() ? LockType::DropLocked : LockType::WorldLocked;
    }
    skinIcon->SetActive(owned && Asset && Asset->HasSkins());
    lockedView->SetActive(!owned);
    unlockedView->SetActive(owned);
    typeVisual->SetActive(owned);
    unitType->GetNode().SetActive(owned);
    dropLockedTop->GetNode().SetActive(isLocked == LockType::DropLocked);
    worldLockedTop->GetNode().SetActive(isLocked == LockType::WorldLocked);
    // Empty when the asset has no preview template.
    if (character) character->SetLocked(isLocked);

    // isNew means that the card can be upgraded now, not that the hero was just obtained.
    isNew = Cards().CanUpgradeCard(ID());
    newUnitSticker->SetActive(isNew);
    ShowMergeSticker();
    return before != isLocked;
}

// Needs a card, so UpdateState calls it for owned rows only. With 3 copies of 4 needed the text is
// "3/4", the bar stands at 0.75 and keeps its default colour. With 6 of 4 the text is "6/4", the
// ratio of 1.5 is clamped to a full bar and fillColor is used. At the maximum level the ratio
// stays 1, so the bar is full as well.
void CollectionItem::UpdateLevelAndBar() {
    characterLevel->SetTextNoFormat(std::to_string(card->Level()));
    float ratio = 1;
    if (Cards().IsMaxLevel(ID())) {
        characterAmount->SetTextNoFormat("MAX");
    } else {
        const auto& cost = GameSettings().cardSystem->GetUpgradeCost(Rarity(), card->Level());
        characterAmount->SetTextNoFormat(std::to_string(card->Available()) + "/" + std::to_string(cost.cardsNeeded));
        ratio = static_cast<float>(card->Available()) / static_cast<float>(cost.cardsNeeded);
    }
    characterAmountFill->SetFillAmount(std::clamp(ratio, 0.0f, 1.0f));
    characterAmountFillColor->SetColor(ratio >= 1 ? fillColor : defaultColor);
}

void CollectionItem::ShowMergeSticker() {
    mewMergeSticker->SetActive(card && card->CanClaimStarVariantReward());
}

// The amount is ignored, as the sticker is worked out from the card and not from the difference.
void CollectionItem::OnWalletChanged(std::int64_t) {
    CheckNewSticker();
}

// A lighter refresh than UpdateState: it touches the stickers and isNew, but not the lock state,
// level or bar.
void CollectionItem::CheckNewSticker() {
    if (!card) return;
    isNew = card->CanUpgrade(GameController());
    newUnitSticker->SetActive(isNew);
    ShowMergeSticker();
}

// True only while the upgrade lesson is running, is not yet completed and names a different hero.
// The hero to upgrade stays selectable, and outside that lesson no row is held back.
bool CollectionItem::IsHeldBack() const {
    const TutorialController& tutorial = Tutorial();
    const bool upgradeStep = tutorial.IsActive() && tutorial.CurrentTutorial() == tutorial.upgradeTutorial.Get();
    return !TutorialController::IsCompleted(tutorial.FTUE_UpgradeTutorial()) && upgradeStep &&
           ID() != GameSettings().tutorialSettings->upgradeTutorial.unitToUpgrade;
}

// This sets the look of the button. SelectCard asks IsHeldBack again, so a press does not depend
// on how recently this ran.
void CollectionItem::ShowHeldBack() {
    if (button) button->SetInteractable(!IsHeldBack());
}

// The row's isNew is refreshed before the tab is told, because OnSelectedCard reads that flag from
// the rows to decide on the menu sticker.
void CollectionItem::SelectCard() {
    if (!Asset || IsHeldBack()) return;
    if (card) CheckNewSticker();
    controller->OnSelectedCard();
    UIPages().RequestCollectionDetail(*Asset);
}

// Filtering switches nodes on and off; the row stays in collectionItems and keeps its place in the
// order. All falls to the default case and shows the row. Equiped checks the deck at the moment
// the filter is applied.
void CollectionItem::SetSortingFilter(SortOptions option) {
    bool shown = true;
    switch (option) {
        case SortOptions::Common:
            shown = Rarity() == Card::Rarity::Common;
            break;
        case SortOptions::Rare:
            shown = Rarity() == Card::Rarity::Rare;
            break;
        case SortOptions::Epic:
            shown = Rarity() == Card::Rarity::Epic;
            break;
        case SortOptions::Legendary:
            shown = Rarity() == Card::Rarity::Legendary;
            break;
        case SortOptions::Melee:
            shown = Type() == UnitType::Melee;
            break;
        case SortOptions::Ranged:
            shown = Type() == UnitType::Ranged;
            break;
        case SortOptions::Defense:
            shown = Type() == UnitType::Defense;
            break;
        case SortOptions::Equiped:
            shown = TeamSetupController().IsCardInDeck(ID());
            break;
        default:
            break;
    }
    GetNode().SetActive(shown);
}

// The tab

void UI_Collection::SelfAssign(UIController& controller) {
    // The detail page finds the tab through this field, to hide and show the rows.
    controller.mainMenu->collectMenu = *this;
}

void UI_Collection::OnInitialize() {
    if (!subscribed) {
        subscribed = true;
        UI().MenuButtons().onMenuStateChanged.AddLazyListener(this, &UI_Collection::OnMenuStateChanged);
        Tutorial().onTutorialChanged.AddLazyListener(this, &UI_Collection::OnTutorialChanged);
    }
    const Ref<UIPage_CollectionDetail>& detail = UIPages().collectionDetail;
    // Kept outside the subscribed guard, so that a later run can still add the listener if the
    // detail page or its skins did not exist yet.
    if (detail && detail->skins) detail->skins->onSkinEquipped.AddLazyListener(this, &UI_Collection::OnSkinEquipped);
}

void UI_Collection::OnMenuStateChanged(MenuState state) {
    if (state == MenuState::Collection) {
        Open();
    } else {
        Close();
    }
}

// Sets the controls from the current tutorial state in both directions, so the end of a lesson
// also releases what it had held.
void UI_Collection::OnTutorialChanged() {
    // Filters that the lesson holds back do nothing when pressed, so they look idle like other held-back controls.
    const bool sortingHeld = Tutorial().IsTutorialBlockingElement(Element::CollectionSorting);
    for (const Ref<CollectionFilterButton>& filter : filterButtons) {
        if (filter && filter->button) filter->button->SetInteractable(!sortingHeld);
    }
    // So do the heroes that the lesson keeps from being picked.
    for (const Ref<CollectionItem>& item : collectionItems) {
        if (item) item->ShowHeldBack();
    }
    if (Tutorial().IsTutorialBlockingElement(Element::ScrollCollection)) {
        scrollRect->StopMovement();
        scrollRect->SetEnabled(false);
    } else if (!scrollRect->IsEnabled()) {
        scrollRect->SetEnabled(true);
    }
}

// Ids are unique among the rows, since AddMissingItems skips heroes that have one, so the search
// can stop at the first match.
void UI_Collection::OnSkinEquipped(CardID id) {
    for (const Ref<CollectionItem>& item : collectionItems) {
        if (item->ID() != id) continue;
        item->UpdateCharacter();
        return;
    }
}

void UI_Collection::OnShow() {
    UI_MenuBase::OnShow();
    for (const Ref<CollectionFilterButton>& filter : filterButtons) filter->Initialize(*this);
    if (!listBuilt) {
        BuildList();
    } else if (AddMissingItems()) {
        // A hero obtained since the last show has a row now.
        UpdateCollectionEntries(true);
    }
    // Opening the tab counts as having seen the upgrade notice of the owned heroes.
    for (const UnitAsset* asset : collectionUnitAssets) {
        if (CardCollection().HasCard(asset->cardID)) CardCollection().SetCanUpgradeSeen(asset->cardID);
    }
    // Passing true gets past the tutorial check, so a show starts from the full list even while a
    // lesson blocks the filters.
    SortCollection(SortOptions::All, true);
    UpdateCollectionEntries(false);
    RectOf(*collectionItemHolder).SetAnchoredPosition({0, 1});
    UpdateCollectionEntries(false);
    // The detail page hides this holder when requested, and its CloseQuickly does not bring it
    // back, so the show has to.
    collectionItemHolder->SetActive(true);
    Cards().UpdateUpgradeableCards(true);
}

// Runs once. collectionUnitAssets takes in all character units, including those not listable yet,
// so that AddMissingItems can pick them up at a later show.
void UI_Collection::BuildList() {
    listBuilt = true;
    collectionUnitAssets.clear();
    for (const CardID id : CardDatabase().AllCards()) {
        if (Card::GetCardType(id) != Card::CardType::Character || id == CardID{0}) continue;
        if (const UnitAsset* unit = CardDatabase().GetUnit(id)) collectionUnitAssets.push_back(unit);
    }
    AddMissingItems();
    UpdateCollectionEntries(true);
}

// An owned hero gets a row in any case, an unowned one only if its world exists. With 5 worlds, an
// unowned hero with worldToBeat 4 is listed, while one with 5 waits until it is owned. New rows go
// to the end of the list, so a true result means that the caller has to sort.
bool UI_Collection::AddMissingItems() {
    const int worldCount = GameSettings().campaign->WorldCount();
    bool added = false;
    for (const UnitAsset* asset : collectionUnitAssets) {
        if (GetCardItem(asset->cardID)) continue;
        // UpdateState finds its card through the same two lookups, so a row admitted here as owned
        // also shows as owned.
        const bool owned = CardCollection().HasCard(asset->cardID) && Cards().GetUnitCard(asset->cardID, false);
        if (!owned && asset->worldToBeat >= worldCount) continue;
        AddItem(*asset);
        added = true;
    }
    return added;
}

void UI_Collection::AddItem(const UnitAsset& asset) {
    // Common is also the fallback for a rarity without a case below.
    const Template* look = &collectionItemCommon;
    switch (asset.Rarity()) {
        case Card::Rarity::Rare:
            look = &collectionItemRare;
            break;
        case Card::Rarity::Epic:
            look = &collectionItemEpic;
            break;
        case Card::Rarity::Legendary:
            look = &collectionItemLegendary;
            break;
        default:
            break;
    }
    auto& item = Instantiate<CollectionItem>(*look, collectionItemHolder.Get());
    item.controller = *this;
    item.Initialize(*this);
    item.SetupCard(asset);
    // Comes after SetupCard because it compares the row's id with the hero of the lesson.
    item.ShowHeldBack();
    collectionItems.emplace_back(item);
}

// Owned rows come first, by rarity and then by worldToBeat. Next come heroes that can drop, by
// rarity alone, and last the world-locked ones, by worldToBeat alone. Two owned heroes of equal
// rarity with worldToBeat 2 and 4 give -1, so the 2 stands first. Equal keys give 0, and std::sort
// leaves the order of such rows open. Ownership is read from the row's card, so UpdateState has to
// run before sorting.
int UI_Collection::Compare(const CollectionItem& x, const CollectionItem& y) {
    const auto order = [](auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); };
    if (x.IsOwned() != y.IsOwned()) return x.IsOwned() ? -1 : 1;
    if (x.IsOwned()) {
        if (x.Rarity() != y.Rarity()) return order(x.Rarity(), y.Rarity());
        return order(x.Asset->worldToBeat, y.Asset->worldToBeat);
    }
    const bool xDrops = x.CanBeDropped();
    const bool yDrops = y.CanBeDropped();
    if (xDrops != yDrops) return xDrops ? -1 : 1;
    if (xDrops) return order(x.Rarity(), y.Rarity());
    return order(x.Asset->worldToBeat, y.Asset->worldToBeat);
}

void UI_Collection::UpdateCollectionEntries(bool forceSort) {
    bool changed = false;
    // The |= runs UpdateState on each row even after one has changed; a short-circuiting || would
    // leave the later rows stale.
    for (const Ref<CollectionItem>& item : collectionItems) changed |= item->UpdateState();
    if (!forceSort && !changed) return;
    std::sort(collectionItems.begin(), collectionItems.end(),
              [](const Ref<CollectionItem>& x, const Ref<CollectionItem>& y) { return Compare(*x, *y) < 0; });
    // The vector's order is copied to the nodes, hidden ones included. TeleportToCard relies on
    // the two orders matching.
    for (int i = 0; i < std::ssize(collectionItems); ++i) collectionItems[i]->GetNode().SetSiblingIndex(i);
}

// Despite its name it filters and does not reorder.
void UI_Collection::SortCollection(SortOptions option, bool firstShow) {
    if (!firstShow && Tutorial().IsTutorialBlockingElement(Element::CollectionSorting)) return;
    for (const Ref<CollectionItem>& item : collectionItems) item->SetSortingFilter(option);
    // Saved once only. A second filter press before RestoreMovement has run would otherwise read
    // Unrestricted and make that the lasting mode.
    if (!scrollMovement) scrollMovement = scrollRect->movement;
    scrollRect->movement = ScrollView::Movement::Unrestricted;
    StartSequence(RestoreMovement());
    for (const Ref<CollectionFilterButton>& filter : filterButtons)
        filter->UpdateVisuals(filter->sortingOption == option);
}

Sequence UI_Collection::RestoreMovement() {
    co_await NextFrame();
    if (scrollMovement) scrollRect->movement = *scrollMovement;
}

// With the default sizes, a hero at index 10 gives n = 7 and y = 7 * 215 + 6 * 25 = 1655. Indexes
// 0 to 3 give n = 0 and the top of the list. Rows are counted whether or not a filter shows them,
// and an id without a row counts the whole list.
void UI_Collection::TeleportToCard(CardID id) {
    int before = 0;
    for (const Ref<CollectionItem>& item : collectionItems) {
        if (item->ID() == id) break;
        ++before;
    }
    const int n = std::max(0, before - 3);
    const float y = static_cast<float>(n * collectionItemHeight + std::max(0, n - 1) * layoutGroupPadding);
    RectOf(*collectionItemHolder).SetAnchoredPosition({0, std::max(0.0f, y)});
    scrollRect->StopMovement();
    scrollRect->UpdatePrevData();
}

// Null when the hero has no row, which is how AddMissingItems recognises one to add. Sorting moves
// the references and not the rows, so the pointer outlasts a sort.
CollectionItem* UI_Collection::GetCardItem(CardID card) const {
    for (const Ref<CollectionItem>& item : collectionItems) {
        if (item->ID() == card) return item.Get();
    }
    return nullptr;
}

// Can hide the menu sticker but does not show it; that happens once no row is upgradeable any
// more.
void UI_Collection::OnSelectedCard() {
    const bool anyNew =
        std::ranges::any_of(collectionItems, [](const Ref<CollectionItem>& item) { return item->IsNewCard(); });
    if (!anyNew) UI().MenuButtons().collectionButton->ShowNewSticker(false);
}

void UI_Collection::ShowContent(bool show) {
    // Refreshed before the holder appears, so the rows come up already in order.
    if (show) UpdateCollectionEntries(false);
    collectionItemHolder->SetActive(show);
}
