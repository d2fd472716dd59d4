/*
 * Loads the card assets, indexes them by id and rarity, and answers lookups and random draws. The
 * index is built once, on construction, and points into the asset list that the database owns.
 * `UpdateDrops` rebuilds the droppable cards from the campaign's progress and the player's
 * collection, and the draws by rarity or world see only what is in that set. The derived class
 * also groups heroes by the world that unlocks them.
 */
#include "game/cards/card_asset_database.h"

#include <algorithm>
#include <tuple>

#include "engine/format/format.h"
#include "engine/records/data_file.h"
#include "framework/extensions/random_extensions.h"
#include "framework/logging/dev_log.h"
#include "game/cards/card_collection_controller.h"
#include "modes/campaign/campaign_settings.h"

namespace {

struct ItemFile {
    std::vector<ItemRandomMinMaxCardSetup> fixed;
    std::vector<ItemWorldCardSetup> byWorld;

    RECORD(ItemFile, fixed, byWorld);
};

template <class Asset>
void Append(CardAssets& assets, const std::vector<Asset>& more) {
    // Copied as the concrete type, since a copy through the base would lose the derived fields.
    for (const Asset& asset : more) assets.push_back(std::make_unique<Asset>(asset));
}

} // namespace

CardAssets LoadCardAssets() {
    CardAssets assets;
    // The order matters for duplicate ids, of which the first is kept: units win over fixed items,
    // and those over items by world.
    Append(assets, LoadDataFile<std::vector<UnitAsset>>("cards/units.json"));
    const auto items = LoadDataFile<ItemFile>("cards/items.json");
    Append(assets, items.fixed);
    Append(assets, items.byWorld);
    return assets;
}

CardAssetDatabase::CardAssetDatabase(CardAssets assets) : foundAssets(std::move(assets)) {
    RegenerateDictionary();
}

void CardAssetDatabase::RegenerateDictionary() {
    for (const auto& asset : foundAssets) {
        // A skipped asset stays in `AllAssets`, but cannot be found by id.
        if (!asset || Card::IsInvalid(asset->cardID)) continue;
        if (!database.try_emplace(asset->cardID, asset.get()).second) {
            DevLog::LogError("", Format("Duplicate Card ID: {0} found in assets! ", asset->cardID));
        } else if (Card::HasValidRarity(asset->cardID)) {
            // A card without a valid rarity can still be looked up, but is in no rarity set, so
            // `UpdateDrops` passes over it.
            allCards.Select(asset->Rarity()).push_back(asset->cardID);
        }
    }
}

const CardAsset* CardAssetDatabase::Get(CardID id) const {
    const CardAsset* const* asset = database.Find(id);
    return asset ? *asset : nullptr;
}

void CardAssetDatabase::UpdateDrops(CampaignProgress campaign) {
    // Starts from nothing, so that a card which no longer qualifies is dropped from the set.
    droppableCards.Clear();
    for (const Card::Rarity rarity : Card::rarities) {
        for (const CardID id : GetCardSet(rarity)) {
            // `Get` cannot answer null here, as the rarity sets hold only ids that were put in the
            // index.
            if (Get(id)->CanBeDropped(campaign)) AddDroppable(id);
        }
    }
    // Has to follow the clearing, or the owned cards would be lost again. They are added even if
    // `CanBeDropped` refused them.
    CardCollection().RegisterDroppables(*this);
}

CardID CardAssetDatabase::GetRandomCard() const {
    // Draws from every indexed card, whether or not it may drop now.
    if (!database.empty()) return RandomExtensions::GetRandom(AllCards());
    DevLog::LogError("", "There are no cards available");
    return CardID::INVALID;
}

CardID CardAssetDatabase::GetRandomCard(Card::Rarity rarity) const {
    const CardList& cards = droppableCards.Select(rarity);
    if (!cards.empty()) return RandomExtensions::GetRandom(cards);
    DevLog::LogError("", "[CardDatabase] No " + EnumName(rarity) + " cards available");
    return CardID::INVALID;
}

CardID CardAssetDatabase::GetRandomCard(Card::Rarity rarity, int retriesBeforeDegrade,
                                        const std::function<bool(CardID)>& ignore) const {
    // With 2 retries, this draws twice at the given rarity and twice at each lower one, and
    // answers `INVALID` once the second draw at common has failed too. Draws are independent, so
    // an ignored card can come up again and use up another try.
    for (int retries = retriesBeforeDegrade;; --retries) {
        if (retries <= 0) {
            if (rarity <= Card::Rarity::Common) return CardID::INVALID;
            rarity = static_cast<Card::Rarity>(static_cast<int>(rarity) - 1);
            retries = retriesBeforeDegrade;
        }
        const CardID id = GetRandomCard(rarity);
        // `ignore` is tested before the call because calling an empty `std::function` throws.
        if (Card::IsValid(id) && !(ignore && ignore(id))) return id;
    }
}

CardID CardAssetDatabase::GetRandomUnitCardID() {
    // Taken from the enum and not from the assets, so the id drawn may have no asset.
    CardArray allUnitIDS = EnumValues<CardID>();
    std::erase_if(allUnitIDS, [](CardID id) { return Card::GetCardType(id) == Card::CardType::Item; });
    return RandomExtensions::GetRandom(allUnitIDS);
}

CardAssetDatabaseQV27::CardAssetDatabaseQV27(CardAssets assets) : CardAssetDatabase(std::move(assets)) {
    for (const UnitAsset* hero : GetAllUnitAssets()) {
        // The base class is complete by now, so its index can be read. Heroes with a world of 0 or
        // less belong to no unlock list.
        if (hero->worldToBeat > 0) progressionUnlocks[hero->worldToBeat].push_back(hero->cardID);
    }
}

const CardArray* CardAssetDatabaseQV27::TryGetCardArrayUnlockedAtWorldIndex(int world) const {
    const auto entry = progressionUnlocks.find(world);
    if (entry != progressionUnlocks.end()) return &entry->second;
    DevLog::LogError("", "[CardDB] World is unknown, returning null");
    return nullptr;
}

std::optional<CardArray> CardAssetDatabaseQV27::GetUnlockedAtStep(int world, int stage) const {
    // Unlike the lookup above, this logs nothing, and it keeps `at` below from throwing.
    if (!progressionUnlocks.contains(world)) return std::nullopt;

    // Worlds and stages count from 1 here but from 0 in the definitions, so world 1, stage 10 asks
    // for world 0 and stage 9.
    const auto* definition = GameSettings().campaign->GetCampaignWorldDefinition(world - 1);
    const bool isLastStage = definition && definition->GetData().IsLastStage(stage - 1);
    CardArray heroes = progressionUnlocks.at(world);
    std::erase_if(heroes, [&](CardID id) {
        const int unlockStage = GetUnit(id)->worldStageToBeat;
        // The last stage also unlocks heroes set to a later one. If stage 10 is the last, heroes
        // of stages 10 and 12 are both kept, while stage 4 keeps only those of stage 4. Without a
        // definition the stage must match exactly.
        return isLastStage ? unlockStage < stage : unlockStage != stage;
    });
    return heroes;
}

std::optional<CardArray> CardAssetDatabaseQV27::GetUnlockedCards(Card::Rarity rarity) const {
    if (Card::IsInvalidRarity(rarity)) return std::nullopt;
    return droppableCards.Select(rarity);
}

std::optional<CardArray> CardAssetDatabaseQV27::GetUnlockedCards(WorldTheme world, Card::Rarity rarity) const {
    std::optional<CardArray> cards = GetUnlockedCards(rarity);
    // Filters a copy, so the droppable set itself is unchanged.
    if (cards) std::erase_if(*cards, [world](CardID id) { return Card::GetWorldTheme(id) != world; });
    return cards;
}

CardID CardAssetDatabaseQV27::GetRandomCard(WorldTheme world, Card::Rarity rarity) const {
    const CardArray cards = GetUnlockedCards(world, rarity).value_or(CardArray());
    // No rarity and no matching card both end as `INVALID`, without the error that the draw by
    // rarity alone logs.
    return cards.empty() ? CardID::INVALID : RandomExtensions::GetRandom(cards);
}

std::vector<const UnitAsset*> CardAssetDatabaseQV27::GetAllUnitAssets() const {
    std::vector<const UnitAsset*> heroes;
    for (const CardID id : AllCards()) {
        if (Card::IsValidUnitCard(id) && GetUnit(id)) heroes.push_back(GetUnit(id));
    }
    return heroes;
}

std::vector<const UnitAsset*> CardAssetDatabaseQV27::GetAllDroppableUnitAssets() const {
    std::vector<const UnitAsset*> heroes = GetAllUnitAssets();
    // Only the asset's own flag counts here, so heroes that the campaign has not unlocked yet are
    // included.
    std::erase_if(heroes, [](const UnitAsset* hero) { return !hero->canLootboxDrop; });
    return heroes;
}

std::vector<const UnitAsset*> CardAssetDatabaseQV27::GetAllSortedDroppableUnitAssets() const {
    std::vector<const UnitAsset*> heroes = GetAllDroppableUnitAssets();
    std::ranges::stable_sort(heroes, {}, [](const UnitAsset* hero) {
        // Compared in this order: within one rarity, world 1 stage 9 comes before world 2 stage 1.
        // Full ties keep the order of the index.
        return std::tuple(hero->Rarity(), hero->worldToBeat, hero->worldStageToBeat);
    });
    return heroes;
}
