/*
 * Plays the game's card collection against its own card assets and rules. Copies enter through
 * AddCard and AddCards, while a UnitCard reads and changes the same records from the side of a
 * single card. Relaunch shows what was really saved; tests of saving call SaveData first, so that
 * only the change under test is still pending. The database decides which cards can drop,
 * depending on campaign progress and ownership.
 */
#include <functional>

#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/card_settings.h"
#include "game/cards/cards_controller.h"
#include "game/currencies/currency.h"
#include "game/game_test.h"
#include "game/settings/game_settings.h"

using Card::Rarity;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class CardsTest : public GameTest {
protected:
    using enum CardID;

    // Asked from the game on each call, so tests reach the current collection after a Relaunch
    // too.
    CardCollectionController& Collection() { return game->CardCollection(); }
    const CardSettings& Rules() { return *game->GameSettings().cardSystem; }
};

} // namespace

TEST_F(CardsTest, EveryCardHasItsAssetAndEveryTraitAHero) {
    std::set<TraitType> traits;
    for (const CardID id : EnumValues<CardID>()) {
        if (id == INVALID || id == U_Dummy) continue;
        SCOPED_TRACE(EnumName(id));
        const CardAsset* asset = game->CardDatabase().Get(id);
        ASSERT_NE(asset, nullptr);
        EXPECT_FALSE(asset->name.empty() || asset->info.empty());
        // Item cards must be worth something and never drop from a box. The rest are units, which
        // carry a team bonus exactly when legendary.
        if (const auto* item = dynamic_cast<const ItemCardAsset*>(asset)) {
            EXPECT_EQ(item->itemType, Card::GetItemType(id));
            EXPECT_FALSE(item->canLootboxDrop);
            EXPECT_TRUE(item->cardVisual && item->cardPreview);
            EXPECT_GT(item->GetCardValue(Root()).ToInt(), 0);
        } else {
            const UnitAsset& unit = *game->CardDatabase().GetUnit(id);
            EXPECT_EQ(unit.IsLegendaryCard(), unit.legendaryBonus.bonusType != TeamBonusType::Invalid);
            traits.insert(unit.trait);
        }
    }
    for (const TraitType trait : EnumValues<TraitType>()) {
        // The order of the enumeration matters: traits before StunEffect need at least one unit,
        // those from it on must have none.
        EXPECT_EQ(traits.contains(trait), trait < TraitType::StunEffect) << EnumName(trait);
    }
}

TEST_F(CardsTest, ABoxPaysCardsAndCurrencyAndTurnsSurplusCopiesIntoCoins) {
    const std::uint64_t toMax = Rules().CalculateCardsNeededToMax(Rarity::Rare);
    // The result is the number of copies that found no place, here 0; a refused card returns them
    // all.
    EXPECT_EQ(Collection().AddCard(R_Witch, toMax - 1), 0u);
    // The first Witch completes the maximum and the other two are surplus, so coins come to 1001
    // plus two reimbursements. An entry without an amount counts as one copy, and INVALID adds
    // nothing.
    Collection().AddCards({{R_Witch}, {C_MC_Big, 1001}, {R_Witch}, {E_Orc}, {R_HC_Small, 7}, {R_Witch}, {INVALID}});

    EXPECT_EQ(Collection().GetData(R_Witch)->total, toMax);
    EXPECT_EQ(Collection().GetData(E_Orc)->level, 1);
    EXPECT_EQ(game->MediumCurrency().Current(), 1001 + 2 * Rules().GetCardReimbursementValue(Rarity::Rare));
    EXPECT_EQ(game->HardCurrency().Current(), 7);
    EXPECT_EQ(game->Cards().UnitWithTraitUnlocked(), R_Witch);
}

TEST_F(CardsTest, ACardWithoutRarityIsRefused) {
    for (const CardID id : {INVALID, U_Grunt, U_Dummy}) {
        EXPECT_EQ(Collection().AddCard(id, 3), 3u);
        EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("Trying to add invalid CardID " + EnumName(id))));
    }
    Relaunch();
    // The count after a relaunch shows that the refused cards left no record.
    EXPECT_EQ(Collection().CardListLength(), 6);
}

TEST_F(CardsTest, TheUpgradeMarkLightsExactlyWhenCopiesAndCoinsSuffice) {
    const CardSettings::UpgradeCost& cost = Rules().GetUpgradeCost(Rarity::Common, 1);
    const UnitCard& knight = *game->Cards().GetUnitCard(C_Knight);
    const float health = knight.GetHealth(1);
    const auto isLit = [&] { return game->Cards().ShowUpgradeCardExclamation(); };

    game->MediumCurrency().Gain(cost.cost.ToLong(), "test");
    EXPECT_FALSE(isLit());
    // One copy less than needed is enough, because the knight starts with one available.
    Collection().AddCard(C_Knight, cost.cardsNeeded - 1);
    EXPECT_TRUE(isLit() && knight.CanUpgrade(Root()));
    // A single missing coin puts out both the mark and the card's own answer.
    game->MediumCurrency().Spend(1, "test");
    EXPECT_FALSE(isLit() || knight.CanUpgrade(Root()));

    EXPECT_FALSE(Collection().LevelUpCard(C_Knight, cost.cardsNeeded + 1));
    // Goes by copies alone: the coins are still one short here. Asking for more copies than there
    // are fails above and uses none up.
    EXPECT_TRUE(Collection().LevelUpCard(C_Knight, cost.cardsNeeded));
    EXPECT_EQ(knight.Available(), 0u);
    EXPECT_GT(knight.GetHealth(1), health);
}

TEST_F(CardsTest, AHeroDropsOnceItsStageIsBeatenOrItIsOwned) {
    CardAssetDatabaseQV27& database = game->CardDatabase();
    const UnitAsset& ninja = *database.GetUnit(C_Ninja);
    // The asset counts worlds from 1 and campaign progress from 0, while stages compare directly.
    const int world = ninja.worldToBeat - 1;
    const int stage = ninja.worldStageToBeat;
    // A high stage in the world before doesn't help, nor does one stage short; the exact stage is
    // enough, and so is stage 0 of the next world.
    for (const auto& [progress, drops] : {std::pair{CampaignProgress{world - 1, 99}, false},
                                          {{world, stage - 1}, false},
                                          {{world, stage}, true},
                                          {{world + 1, 0}, true}}) {
        database.UpdateDrops(progress);
        EXPECT_EQ(database.IsCurrentlyDroppable(C_Ninja), drops);
    }
    EXPECT_THAT(*database.GetUnlockedAtStep(world + 1, stage), ElementsAre(C_Ninja));

    Collection().AddCard(C_Ninja, 1);
    // Progress is back at the start, so only ownership keeps the card in the draw.
    database.UpdateDrops({});
    EXPECT_EQ(database.GetRandomCard(WorldTheme::Modern, Rarity::Common), C_Ninja);
}

TEST_F(CardsTest, APickDegradesInRarityAndAlwaysEnds) {
    const CardAssetDatabase& database = game->CardDatabase();
    const auto isEpic = [](CardID id) { return Card::GetRarity(id) == Rarity::Epic; };
    // The predicate names cards to refuse. With all epics refused, the pick moves down to a rare
    // one.
    EXPECT_EQ(Card::GetRarity(database.GetRandomCard(Rarity::Epic, 2, isEpic)), Rarity::Rare);
    for (const int retries : {5, 0, -1}) {
        // When everything is refused the search gives up with INVALID, even with no retries or a
        // negative number of them.
        EXPECT_EQ(database.GetRandomCard(Rarity::Epic, retries, [](CardID) { return true; }), INVALID);
    }
    EXPECT_EQ(Collection().GetRandomNew(Rarity::Legendary), Rules().fallbackCard);
}

TEST_F(CardsTest, ACardMetBeforeItWasOwnedBindsToItsRecord) {
    const UnitCard* orc = game->Cards().GetUnitCard(E_Orc);
    EXPECT_EQ(orc->Level(), 0);
    // The pointer was taken before the card was owned and must see the new record without being
    // fetched again.
    Collection().AddCard(E_Orc, 2);
    EXPECT_EQ(orc->Available(), 2u);
}

TEST_F(CardsTest, AFirstMergeIsSavedWithNoOtherChange) {
    Root().SaveData();
    // Returns true only for the first sighting, and the relaunch below must remember it. Claiming
    // the reward then clears the card from the claimable ones.
    EXPECT_TRUE(game->Cards().GetUnitCard(C_Rogue)->SetStarVariantSeen(2));
    Relaunch();
    EXPECT_EQ(Collection().GetCardWithVariantClaimable(), C_Rogue);
    EXPECT_FALSE(game->Cards().GetUnitCard(C_Rogue)->SetStarVariantSeen(2));

    Collection().SetStarVariantRewardClaimed(C_Rogue, 2);
    EXPECT_EQ(Collection().GetCardWithVariantClaimable(), INVALID);
}

// A change made through a card is the collection's own, so the quit after it saves it.
TEST_F(CardsTest, AChangeThroughACardIsSavedWithNoOtherChange) {
    // Pairs a change made through a card with a check of the record that is read back after a
    // relaunch.
    struct Case {
        const char* name;
        std::function<void(UnitCard&)> change;
        std::function<bool(const CardCollectionData&)> kept;
    };
    const Case cases[] = {
        {"consume", [](UnitCard& card) { EXPECT_TRUE(card.Consume(2)); },
         [](const CardCollectionData& data) { return data.available == 1; }},
        {"seen", [](UnitCard& card) { card.SetIsNewToCollection(false); },
         [](const CardCollectionData& data) { return !data.isNewToCollection; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Collection().AddCard(C_Rogue, 3);
        // The rounds share one card, so both fields are set anew: consuming 2 of 3 must leave 1,
        // whatever an earlier round left.
        Collection().EditCollectionData(C_Rogue)->available = 3;
        Collection().EditCollectionData(C_Rogue)->isNewToCollection = true;
        // Saves the preparation, so that a lost change can't hide behind another pending one.
        Root().SaveData();
        test.change(*game->Cards().GetUnitCard(C_Rogue));
        Relaunch();
        EXPECT_TRUE(test.kept(*Collection().GetData(C_Rogue)));
    }
}

// A card that the game no longer knows costs only its own entry, also in the next save.
TEST_F(CardsTest, AnUnknownCardCostsOnlyItsOwnEntryInTheCollection) {
    Collection().AddCard(C_Rogue, 3);
    const auto owned = [&] {
        std::vector<std::pair<CardID, std::uint64_t>> cards;
        for (const auto& [id, data] : Collection().State()) cards.emplace_back(id, data.total);
        return cards;
    };
    std::vector<std::pair<CardID, std::uint64_t>> kept = owned();
    ASSERT_GE(kept.size(), 3u);
    // The first entry is the one whose name gets replaced in the saved text, which is why the
    // error speaks of index 0.
    const CardID lost = kept.front().first;
    kept.erase(kept.begin());

    KillWithSavedText("CardCollection", ">" + EnumName(lost) + "<", ">C_Forgotten<");
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("[SDIC] Read Exception [0]")));
    EXPECT_THAT(owned(), testing::IsSupersetOf(kept));
    Collection().AddCard(lost, 1); // a change, which saves the collection as it was read
    Relaunch();
    // A second load without errors shows that the unknown entry wasn't written back.
    EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty());
    EXPECT_THAT(owned(), testing::IsSupersetOf(kept));
}
