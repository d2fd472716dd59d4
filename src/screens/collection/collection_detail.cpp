/*
 * Fills the detail page of one hero and handles upgrading it. RequestPage stores the unit asset
 * and hands it, with the card if the hero is owned, to the preview, statistics, bonus, skins, star
 * variants and locked panel. The locked panel and the statistics take turns: an owned hero whose
 * unlock has not been seen starts locked, and a timed sequence marks it as seen and swaps the two.
 * An upgrade spends currency, levels the card and refreshes the statistics after the stats page
 * has gone. The collection tab's rows are hidden on request and refreshed by ForceClose.
 */
#include "screens/collection/collection_detail.h"

#include <algorithm>
#include <cmath>

#include "battle/units/unit_type.h"
#include "economy/rewards/reward_type.h"
#include "engine/animation/animator.h"
#include "engine/format/format.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/animation/animator_extension.h"
#include "framework/extensions/utility_extensions.h"
#include "framework/numbers/big_value.h"
#include "framework/numbers/exponent.h"
#include "framework/text/set_text_core.h"
#include "game/audio/audio_ids.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/currencies/currency.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/icon_settings.h"
#include "game/settings/art/particle_settings.h"
#include "game/settings/art/rarity_color.h"
#include "game/settings/art_settings.h"
#include "game/settings/game_settings.h"
#include "screens/cards/card_ui.h"
#include "screens/collection/character_stats.h"
#include "screens/collection/collection.h"
#include "screens/collection/unit_skins.h"
#include "tutorial/tutorial_controller.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/main_menu.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"
#include "ui/shell/ui_particles.h"
#include "ui/traits/trait_display.h"

namespace {

// Null when there is no main menu yet or when its collection tab is unset or of another type, so
// callers have to check the result.
UI_Collection* CollectionTab(const GameBehaviour& behaviour) {
    UIController& ui = behaviour.UI();
    return ui.mainMenu ? dynamic_cast<UI_Collection*>(ui.mainMenu->collectMenu.Get()) : nullptr;
}

bool Owns(const GameBehaviour& behaviour, const UnitAsset& unit) {
    return behaviour.CardCollection().HasCard(unit.cardID);
}

} // namespace

// Preview

void UI_UnitPreview::OnInitialize() {
    characterPreview->Initialize(*this);
    characterPreview->sit = false;
}

// Asset and lock state are handed over before the figure is hidden and shown again, so that the
// reload picks them up. The lock follows the same rule as the rows of the collection tab.
void UI_UnitPreview::UpdateData(const UnitAsset& unit) {
    asset = &unit;
    typeIcon->SetSprite(ArtSettings().icons->GetIcon(unit.types.empty() ? UnitType::None : unit.types.front()));
    const bool owned = Owns(*this, unit);
    characterPreview->characterAsset = &unit;
    LockType lock = LockType::None;
    if (!owned) lock = unit.CanBeDropped(GameMode().Progress()) ? LockType::DropLocked : LockType::WorldLocked;
    characterPreview->SetLocked(lock);
    // The figure loads as the widget is shown.
    characterPreview->HideAndUnload();
    characterPreview->ShowAndLoad();
    typeSocket->SetActive(owned);
    // Rarity values count from 1 and the glow list from 0: a value of 2 lights glow[1]. A value of
    // 0 gives -1, which matches no entry and leaves all of them off.
    const int rarity = static_cast<int>(unit.Rarity()) - 1;
    for (int i = 0; i < std::ssize(glow); ++i) glow[i]->SetActive(i == rarity);
}

// The index is stored at once and the reload runs a frame later, so after several quick changes
// the last index is the one loaded.
void UI_UnitPreview::OnCharacterSkinIndexChanged(int skinIndex) {
    characterPreview->characterSkinIndex = skinIndex;
    StartSequence(ReloadFigure());
}

Sequence UI_UnitPreview::ReloadFigure() {
    characterPreview->HideAndUnload();
    co_await NextFrame();
    // Cleared a second time because another reload may have shown a figure during the wait. With
    // two skin changes in one frame, the second sequence removes what the first has just loaded,
    // and one figure remains.
    characterPreview->HideAndUnload();
    UtilityExtensions::DestroyChildren(*characterPreview, true);
    characterPreview->ShowAndLoad();
}

// Statistics

void UI_UnitStatistics::OnInitialize() {
    upgrade->controller = *this;
    upgrade->Initialize(*this);
    if (trait) trait->Initialize(*this);
}

// With no card the old values stay in place; RequestPage keeps this panel hidden in that case.
// Cost and maximum level are worked out once and shared, so the parts below agree with each other.
void UI_UnitStatistics::UpdateData(UnitCard* card) {
    if (!card) return;
    Data data;
    data.card = card;
    data.upgradeCost = GameSettings().cardSystem->GetUpgradeCost(card->asset->Rarity(), card->Level());
    data.isMaxLevel = card->IsMaxLevel(GameController());
    progress->UpdateData(data);
    healthStat->UpdateData(data);
    damageStat->UpdateData(data);
    upgrade->UpdateData(data);
    if (trait) trait->SetTrait(card->Trait());
}

void UI_UnitProgress::UpdateData(const UnitStatisticsData& data) {
    const UnitCard& card = *data.card;
    levelText->SetTextNoFormat(std::to_string(card.Level()));
    const std::uint32_t needed = data.upgradeCost.cardsNeeded;
    cardProgress->SetTextNoFormat(Format("{0} / {1}", card.Available(), needed));
    // Needing 0 copies counts as a full bar and avoids a division by zero. 3 of 4 gives 0.75,
    // while 6 of 4 is clamped to 1 although the text still reads "6 / 4".
    const float ratio = needed > 0 ? static_cast<float>(card.Available()) / static_cast<float>(needed) : 1;
    progressFillbar->SetFillAmount(std::clamp(ratio, 0.0f, 1.0f));
}

// The next value appears as soon as there are enough copies, whatever the price: with 4 of 4
// copies and too little currency, the arrow still shows. At the maximum level it stays hidden.
void UI_StatisticEntry::UpdateData(const UnitStatisticsData& data) {
    const UnitCard& card = *data.card;
    const auto stat = [&](int level) {
        return type == StatType::Damage ? card.GetDamage(level, 1) : card.GetHealth(level, 1);
    };
    currentStat->SetText(stat(card.Level()));
    nextStat->SetText(stat(card.Level() + 1));
    const bool next = !data.isMaxLevel && card.Available() >= data.upgradeCost.cardsNeeded;
    nextStat->GetNode().SetActive(next);
    nextArrow->SetActive(next);
}

void UI_UnitUpgrade::OnInitialize() {
    upgradeButtonActive->onClick.AddLazyListener(this, &UI_UnitUpgrade::OnClick);
}

// Up to four digits are written in full, so 9999 stays "9999", while 10000 has five and takes the
// short exponent form. The sign is left out of the digit count. The short form may carry spaces
// around it, which are trimmed; a text of nothing but spaces becomes empty.
std::string UI_UnitUpgrade::GetPriceString(std::int64_t amount) {
    if (std::to_string(std::abs(amount)).size() < 5) return std::to_string(amount);
    std::string text = Exponent::GetExponentShort(amount, 5);
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

void UI_UnitUpgrade::UpdateData(const UI_UnitStatistics::Data& value) {
    // Kept for OnClick, which charges the price and the copies stored here.
    data = value;
    // The maximum-level label, the active button and the inactive one exclude each other, so this
    // case hides both buttons and skips the price.
    if (data.isMaxLevel) {
        maxLevel->SetActive(true);
        upgradeButtonActive->GetNode().SetActive(false);
        upgradeButtonInactive->SetActive(false);
        return;
    }
    maxLevel->SetActive(false);
    const std::int64_t price = data.upgradeCost.cost.ToLong();
    const bool affordable = MediumCurrency().CanAfford(price);
    const bool copies = data.card->Available() >= data.upgradeCost.cardsNeeded;
    const std::string priceText = GetPriceString(price);
    const std::string amountText = Format("{0} / {1}", data.card->Available(), data.upgradeCost.cardsNeeded);
    upgradePrice->SetText(priceText);
    upgradePriceInactive->SetText(priceText);
    upgradeAmount->SetTextNoFormat(amountText);
    upgradeAmountInactive->SetTextNoFormat(amountText);
    // The two colours show which part is lacking: with enough copies but too little currency, the
    // price alone takes the unavailable colour.
    upgradePriceInactiveText->SetColor(affordable ? upgradePriceColor : upgradePriceUnavailableColor);
    upgradeAmountInactiveText->SetColor(copies ? upgradeAmountColor : upgradeAmountUnavailableColor);
    // Each part is coloured on its own, but the button follows the rule that the upgrade badges follow too.
    const bool upgradeable = Cards().CanCardBeUpgraded(data.card->ID);
    upgradeButtonActive->GetNode().SetActive(upgradeable);
    upgradeButtonInactive->SetActive(!upgradeable);
}

void UI_UnitUpgrade::OnClick() {
    if (!data.card) return;
    const CardID id = data.card->ID;
    // Asked before Spend, so that no currency is taken for a card that cannot level up. A failed
    // Spend ends the click before anything else has changed.
    if (!CardCollection().CanLevelUpCard(id)) return;
    const std::int64_t price = data.upgradeCost.cost.ToLong();
    if (!MediumCurrency().Spend(price, "PlayerUpgrade")) return;
    const bool levelled = CardCollection().LevelUpCard(id, data.upgradeCost.cardsNeeded);
    UIPages().OpenCharacterUpgradeSequence(id);
    if (UI().particles) {
        const int count = ArtSettings().particles->GetParticleAmount(RewardType::Currency_Medium, price);
        UI().particles->Fire(RewardType::Currency_Medium, UI().ParticleTarget(RewardType::Currency_Medium),
                             upgradeButtonActive->GetNode(), count);
    }
    AudioSamplesExtension::Play(AudioSampleID::UI_LevelUpCharacter);
    Cards().OnCardUpgrade(id);
    if (!levelled) return;
    CardCollection().SetCanUpgradeSeen(id);
    // Hosted on the page, so that it survives this panel being hidden for the stats page.
    controller->StartSequence(RefreshAfterSequence(id));
}

// The first frame gives the stats page time to be requested, as the wait would otherwise end at
// once. If there is no such page, the refresh follows directly. The lambda may hold stats by
// reference because the local lives in the sequence's own frame for as long as the wait lasts.
Sequence UI_UnitUpgrade::RefreshAfterSequence(CardID id) {
    co_await NextFrame();
    Ref<UIPage_CharacterStats> stats = UIPages().characterStats;
    co_await While([&stats] { return stats && stats->IsRequestedOrVisible(); });
    // The panel may have gone during the wait, hence the check. The card is fetched anew by id,
    // and UpdateData accepts null.
    if (controller) controller->UpdateData(Cards().GetUnitCard(id, false));
}

// Legendary bonus and locks

void UI_UnitLegendaryBonus::UpdateData(const UnitAsset& unit) {
    if (!unit.IsLegendaryCard()) {
        GetNode().SetActive(false);
        return;
    }
    icon->SetSprite(ArtSettings().icons->GetIcon(unit.legendaryBonus.unitsApplied));
    const std::string text = GameSettings().bonuses.GetBonusText(unit.legendaryBonus.bonusType);
    // The amount is a fraction and the text wants a percentage: 0.25 becomes 25. Rounding keeps a
    // product such as 28.9999 from being cut down to 28.
    bonusText->SetTextNoFormat(Format(text, static_cast<int>(std::lround(unit.legendaryBonus.amount * 100))));
    GetNode().SetActive(true);
}

void UI_UnitUnlockCriteria::UpdateData(const UnitAsset& unit) {
    const CampaignProgress campaign = GameMode().Progress();
    // World and stage are compared each on its own.
    const bool shown =
        campaign.unlockedWorldIndex < unit.worldToBeat && campaign.unlockedStageIndex < unit.worldStageToBeat;
    // For a hero with world 3 and stage 10, progress at world 2 and stage 5 shows the criteria,
    // while world 2 and stage 12 hides them.
    GetNode().SetActive(shown);
    if (shown) worldText->SetText(unit.worldToBeat);
}

void UI_UnitLocked::OnInitialize() {
    criteria->Initialize(*this);
}

// An unowned hero gets the unlock criteria, an owned one whose unlock has been seen gets nothing
// more, and an owned one not yet seen starts the unlock sequence.
void UI_UnitLocked::UpdateData(const UnitAsset& unit, UnitCard* unitCard) {
    AnimatorExtension::SetBool(animator, lockedAnim, true);
    // RequestPage sets whether this node is active before calling here, so a hero already showing
    // statistics stops at this line.
    if (!GetNode().IsActiveInHierarchy() || !IsEnabled()) return;
    card = unitCard;
    if (!card) {
        criteria->GetNode().SetActive(true);
        criteria->UpdateData(unit);
        return;
    }
    if (card->HasSeenUnlock()) return;
    criteria->GetNode().SetActive(false);
    // Kept so that CloseQuickly can stop the sequence halfway.
    routine = StartSequence(Unlock(card->ID));
}

Sequence UI_UnitLocked::Unlock(CardID id) {
    co_await Seconds(openLength);
    AnimatorExtension::SetBool(animator, lockedAnim, false);
    AudioSamplesExtension::Play(AudioSampleID::UI_ChainLock);
    co_await Seconds(unlockLength);
    // Marked as seen only after the animation has run, so an unlock that was cut short plays again
    // at the next visit.
    CardCollection().SetUnlockSeen(id);
    controller->ShowLockedView(false);
}

// The page

void UIPage_CollectionDetail::SelfAssign(UIPageController& controller) {
    controller.collectionDetail = *this;
}

void UIPage_CollectionDetail::OnInitialize() {
    UIPage::OnInitialize();
    closeButton->onClick.AddLazyListener(this, &UIPage_CollectionDetail::Close);
    preview->Initialize(*this);
    statistics->Initialize(*this);
    bonus->Initialize(*this);
    lockedView->controller = *this;
    lockedView->Initialize(*this);
    starVariants->Initialize(*this);
    skins->controller = *this;
    skins->Initialize(*this);
    // A skin change reaches the preview and the star variants through this one event, without
    // passing through the page.
    skins->onCurrentSkinIndexChanged.AddLazyListener(preview.Get(), &UI_UnitPreview::OnCharacterSkinIndexChanged);
    starVariants->ListenToSkinChange(skins->onCurrentSkinIndexChanged);
}

// INVALID while no hero is open, since both ways of closing the page clear the asset.
CardID UIPage_CollectionDetail::CurrentlyViewing() const {
    return asset ? asset->cardID : CardID::INVALID;
}

void UIPage_CollectionDetail::RequestPage(const UnitAsset& unit) {
    UIPage::RequestPage();
    asset = &unit;
    const Card::Rarity rarity = unit.Rarity();
    rarityText->SetTextNoFormat(EnumName(rarity));
    const RarityColor& colors = ArtSettings().cardUI->rarityColors;
    const Color primary = colors.GetColor(rarity, RarityColor::ColorType::Primary);
    const Color secondary = colors.GetColor(rarity, RarityColor::ColorType::Secondary);
    for (const Ref<Image>& image : rarityPrimaryElements) {
        if (image) image->SetColor(primary);
    }
    for (const Ref<Text>& text : rarityTexts) {
        if (text) text->SetColor(primary);
    }
    if (backgroundSecondaryElement) backgroundSecondaryElement->SetColor(secondary);
    for (const Ref<Image>& image : raritySecondaryElements) {
        if (image) image->SetColor(secondary);
    }
    if (backgroundElement) backgroundElement->SetColor(colors.GetColor(rarity, RarityColor::ColorType::Tertiary));

    const bool owned = Owns(*this, unit);
    UnitCard* card = owned ? Cards().GetUnitCard(unit.cardID, false) : nullptr;
    // Owning the hero is not enough for the statistics: until the unlock has been seen, the locked
    // panel stays up to play it.
    const bool unlockShown = card && card->HasSeenUnlock();
    // Both panels are switched before the updates below, because the locked panel does its work
    // only while it is active.
    lockedView->GetNode().SetActive(!unlockShown);
    statistics->GetNode().SetActive(unlockShown);

    starVariants->UpdateData(unit);
    skins->UpdateData(&unit, card);
    preview->UpdateData(unit);
    bonus->UpdateData(unit);
    statistics->UpdateData(card);
    lockedView->UpdateData(unit, card);

    // The name stays hidden for a hero that is neither owned nor able to drop yet.
    nameText->SetTextNoFormat(owned || unit.CanBeDropped(GameMode().Progress()) ? unit.Name() : "???");
    if (UI_Collection* tab = CollectionTab(*this)) tab->collectionItemHolder->SetActive(false);
}

// The close button's path, which does nothing while a lesson blocks it or the page is busy.
// ForceClose skips both checks.
void UIPage_CollectionDetail::Close() {
    if (Tutorial().IsTutorialBlockingElement(Element::CollectionDetailCloseButton) || IsBusy()) return;
    ForceClose();
}

void UIPage_CollectionDetail::ForceClose() {
    UIPage::Close();
    asset = nullptr;
    if (UI_Collection* tab = CollectionTab(*this)) {
        // Levels and ownership may have changed while the page was open, so the rows are refreshed
        // and, if a lock changed, sorted before they reappear.
        tab->UpdateCollectionEntries(false);
        tab->collectionItemHolder->SetActive(true);
    }
}

// Stops a running unlock, which would otherwise go on to mark the hero as seen and swap the panels
// after the page has closed. Unlike ForceClose it leaves the tab's rows hidden; they return when
// the tab is shown again or through its ShowContent.
void UIPage_CollectionDetail::CloseQuickly() {
    lockedView->routine.Stop();
    UIPage::Close();
    asset = nullptr;
}

// Swaps the panels without filling them. When the unlock sequence ends here with false, the
// statistics already hold the values from RequestPage.
void UIPage_CollectionDetail::ShowLockedView(bool show) {
    lockedView->GetNode().SetActive(show);
    statistics->GetNode().SetActive(!show);
}
