/*
 * Keeps the saved queue of boxes and turns a box into drops. HandleUpdate asks for the opening
 * page while a box waits and no holder delays it. GrabLootbox finds the definition of the front
 * box, OpenLootbox rolls it, and ConsumeLootbox takes it out and counts it; the caller stores and
 * clears the roll through SetOpeningResult. Boxes are queued by name, so a name that the settings
 * do not know comes to light only when the box is grabbed.
 */
#include "economy/lootboxes/lootbox_controller.h"

#include <algorithm>

#include "economy/lootboxes/lootbox_roller.h"
#include "economy/lootboxes/lootbox_settings.h"
#include "economy/shop/shop_controller.h"
#include "economy/shop/shop_settings.h"
#include "engine/math/scalar.h"
#include "framework/logging/dev_log.h"
#include "game/analytics/game_analytics.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/card_settings.h"
#include "game/cards/cards_controller.h"
#include "game/settings/art/lootbox_art.h"
#include "screens/lootbox/lootbox_opening_ui.h"
#include "ui/pages/ui_page_controller.h"

namespace {

// The video's drops go first, since the player may never get those.
DropResult* FindDropToReimburse(LootBoxResult& result, CardID id) {
    for (LootBoxResult::Drops* section : {&result.resultRV, &result.resultPremium, &result.resultRegular}) {
        const auto drop = std::ranges::find(*section, id, &DropResult::id);
        // Points into the section itself, so writing through it changes the result. Adding or
        // removing drops there would make it invalid.
        if (drop != section->end()) return &*drop;
    }
    return nullptr;
}

} // namespace

LootBoxResult::Drops LootBoxResult::AllResults() const {
    Drops all = resultRegular;
    all.insert(all.end(), resultPremium.begin(), resultPremium.end());
    all.insert(all.end(), resultRV.begin(), resultRV.end());
    return all;
}

// Changes the id alone; the drop keeps its value.
void LootBoxResult::Replace(CardID oldId, CardID newId, Drops& drops) {
    for (DropResult& drop : drops) {
        if (drop.id == oldId) drop.id = newId;
    }
}

GameSettings::LootboxSettings& LootboxController::Data() const {
    return *GameSettings().lootbox;
}

void LootboxController::OnInitialize() {
    Data().UpdateLootboxEnums();
    LoadData();
}

void LootboxController::PostInitialize() {
    if (!State().openingResult) return;
    const CardID fallback = Data().fallbackInvalidCard;
    LootBoxResult& result = *Edit().openingResult;
    for (LootBoxResult::Drops* section : {&result.resultRegular, &result.resultPremium, &result.resultRV}) {
        for (DropResult& drop : *section) {
            // Valid unit cards and items stay as they were rolled.
            if (Card::IsValidUnitCard(drop.id) || Card::GetCardType(drop.id) == Card::CardType::Item) continue;
            // The value is replaced along with the id, since the old one belonged to the old card.
            drop = {fallback, Cards().GetCardValue(GameController(), fallback)};
        }
    }
}

void LootboxController::HandleUpdate() {
    if (!HasLootboxToOpen() || IsOpeningDelayed()) return;
    LootboxOpeningUI& page = *UIPages().lootboxes;
    // Runs on each update, so a page that is requested but not yet visible must not be asked for
    // again.
    if (!page.IsRequestedOrVisible()) page.ShowModal();
}

void LootboxController::DelayOpening(LootboxHolder holder, bool delay) {
    if (delay) {
        delayOpening.insert(holder);
    } else {
        delayOpening.erase(holder);
    }
}

void LootboxController::AddLootbox(LootboxParameter lootboxParameter) {
    Edit().Lootboxes.push_back(std::move(lootboxParameter));
}

LootboxDefinition* LootboxController::GrabLootbox() {
    if (!HasLootboxToOpen()) return nullptr;
    // A copy, because the erase below destroys the entry while its name is still needed.
    const LootboxParameter front = State().Lootboxes.front();
    if (LootboxDefinition* box = Data().FindBox(front.lootboxName)) {
        // The flag travels on the definition, where OpenLootbox reads it. It is set at each grab,
        // as bought and earned boxes may share one definition.
        box->isStorePurchase = front.isStorePurchase;
        return box;
    }

    Edit().Lootboxes.erase(State().Lootboxes.begin());
    // The stored result belongs to the front box; left in place, it would pass to the next one.
    SetOpeningResult({});
    if (!front.lootboxName.empty()) {
        Edit().invalidBoxes.push_back(front.lootboxName);
        DevLog::LogError("", "Could not find a valid box for: {0}", front.lootboxName);
    }
    return nullptr;
}

LootBoxResult LootboxController::OpenLootbox(const LootboxDefinition& box) {
    const LootboxRoller roller(
        *this, box.useDefaultDropTable ? Data().GetDefaultDroptable(*this, box.boxType) : box.dropTable);
    LootBoxResult result{roller.Roll(box.regularCards), roller.Roll(box.premiumCards),
                         roller.Roll(box.rewardedVideoCards)};
    // The report reads the drops as rolled, before excess copies are swapped for coins.
    if (box.isStorePurchase) ReportStorePurchase(box, result.resultRegular);
    ReimburseExcessCopies(result);
    GameAnalytics().Properties().IncrementLootBoxesOpened();
    return result;
}

void LootboxController::ReportStorePurchase(const LootboxDefinition& box, const LootBoxResult::Drops& regular) const {
    const ShopLootboxItem* item = Shop().GetShopItemForLootboxDefinition(box);
    if (!item) return;
    // Stays zero when the regular drops hold no currency.
    int value = 0;
    for (const DropResult& drop : regular) {
        if (Card::IsCurrencyCard(drop.id)) value = drop.value.ToInt();
    }
    GameAnalytics().Events().SendNonIapStorePurchaseEvent(EnumName(item->lootboxID), item->price, value);
}

void LootboxController::ReimburseExcessCopies(LootBoxResult& result) const {
    OrderedDictionary<CardID, std::uint64_t> copies;
    // Copies are counted over the three sections together, before a drop is changed, so that the
    // excess is judged on the whole box.
    for (const DropResult& drop : result.AllResults()) ++copies[drop.id];

    for (const auto& [id, count] : copies) {
        const int coins = GameSettings().cardSystem->GetCardReimbursementValue(Card::GetRarity(id));
        // Each pass turns one drop into coins, and its new id keeps the next search from finding
        // it again. With three copies and an excess of 2, two become coins and one card stays.
        for (auto excess = CardCollection().CalculateRemainderCards(id, count); excess > 0; --excess) {
            DevLog::LogWarning("", "TOO MANY OF {0}", id);
            if (DropResult* drop = FindDropToReimburse(result, id)) {
                *drop = {CardID::C_MC_Medium, coins};
            } else {
                DevLog::LogError("", "Somehow more cards needed to be removed than were present. Should never happen.");
            }
        }
    }
}

// Matches by name, and counts the box as opened even when the queue holds none of that name. The
// stored opening result is left alone; clearing it is up to the caller.
bool LootboxController::ConsumeLootbox(const LootboxDefinition& chestToOpen) {
    std::vector<LootboxParameter>& boxes = Edit().Lootboxes;
    const auto entry = std::ranges::find(boxes, chestToOpen.name, &LootboxParameter::lootboxName);
    if (entry != boxes.end()) boxes.erase(entry);
    int& opened = Edit().boxesOpenend[chestToOpen.boxType];
    // At the top of the range the counter stays put instead of overflowing.
    opened = Math::SaturatingAdd(opened, 1);
    return true;
}

void LootboxController::MarkCorruptedBox(const LootboxDefinition& box) {
    // This also adds the box to the opened count of its type.
    ConsumeLootbox(box);
    Edit().corruptedBoxes.push_back(box.name);
}

int LootboxController::GetBoxCount(LootboxType boxType) const {
    // A type without a counter reads as zero, and the lookup goes through State, so asking edits
    // nothing.
    const int* count = State().boxesOpenend.Find(boxType);
    return count ? *count : 0;
}

int LootboxController::TotalBoxesOpened() const {
    int total = 0;
    for (const auto& [type, count] : State().boxesOpenend) total = Math::SaturatingAdd(total, count);
    return total;
}

Sprite LootboxController::GetLootboxIcon(LootboxID id) const {
    const LootboxDefinition* box = Data().FindBox(id);
    return box ? ArtSettings().lootbox->GetRaritySettings(box->boxType).chestIcon : Sprite();
}
