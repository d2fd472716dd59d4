/*
 * Collects cards, buys a team and swaps slots, then reads the slots back, often after a relaunch
 * to prove that the change was saved. Slots are compared as text, so one matcher covers filled,
 * open and locked ones. Collected cards go into fitting free slots by themselves, and the tests
 * look for the rest among the unslotted cards.
 */
#include <gmock/gmock.h>

#include "battle/team/team_setup_controller.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/currencies/currency.h"
#include "game/game_test.h"
#include "game/settings/game_settings.h"

namespace {

class TeamSetupTest : public GameTest {
protected:
    TeamSetupController& Teams() { return game->TeamSetupController(); }
    void Collect(CardID id) { game->CardCollection().AddCard(id, 1); }

    // The cards by name, "open" or "locked".
    static std::vector<std::string> Describe(const TeamSetupSlots& slots) {
        std::vector<std::string> names;
        for (const TeamSetupSlot& slot : slots) {
            // The lock is tested first, so a locked slot reads "locked" whatever card it may hold.
            names.push_back(slot.IsLocked ? "locked" : slot.IsFilled() ? EnumName(slot.CardID) : "open");
        }
        return names;
    }
};

TEST_F(TeamSetupTest, ANewGameFieldsTheStartingCardsAndLocksTheRest) {
    EXPECT_EQ(Teams().GetAllCards().size(), 6u);
    // The predicate names cards to leave out: without the knight, five of the six remain.
    EXPECT_EQ(Teams().GetAllCards([](CardID id) { return id == CardID::C_Knight; }).size(), 5u);
    EXPECT_THAT(Describe(Teams().ActiveTeamCard().commons), testing::Each(testing::StartsWith("C_")));
    EXPECT_THAT(Describe(Teams().ActiveTeamCard().rares), testing::ElementsAre("locked"));
    EXPECT_FALSE(game->Cards().HasUnslottedCards(Card::Rarity::Common));
}

TEST_F(TeamSetupTest, ABoughtTeamIsPaidOnceFilledAndKept) {
    const TeamCardEntry& first = Teams().ActiveTeamCard();
    Collect(CardID::R_Witch);
    Collect(CardID::R_Lancer);
    // The Witch has taken the common team's one rare slot, so the Lancer is left over.
    EXPECT_THAT(game->Cards().GetUnslottedCardSet(Card::Rarity::Rare), testing::ElementsAre(CardID::R_Lancer));

    game->HardCurrency().Clear();
    game->HardCurrency().Gain(game->GameSettings().cardDeckSettings.GetTeamCardPrice(TeamCardId::RareTeam) - 1, "Test");
    EXPECT_FALSE(Teams().BuyTeamCard(TeamCardId::RareTeam));
    EXPECT_FALSE(Teams().IsCardUnlocked(TeamCardId::RareTeam));

    // One short of the price before, the balance is now the price plus 7. The 7 must remain after
    // the purchase, which also shows that neither refused attempt cost anything.
    game->HardCurrency().Gain(8, "Test");
    EXPECT_TRUE(Teams().BuyTeamCard(TeamCardId::RareTeam));
    game->HardCurrency().Gain(1000, "Test");
    EXPECT_FALSE(Teams().BuyTeamCard(TeamCardId::RareTeam)) << "owned already";
    game->HardCurrency().Spend(1000, "Test");
    // Buying a team must not move the existing entries, because callers hold references to them.
    EXPECT_EQ(&first, &Teams().TeamCards().front());
    Collect(CardID::R_Farmer);
    Collect(CardID::E_Orc);
    Relaunch();

    EXPECT_EQ(game->HardCurrency().Current(), 7);
    EXPECT_THAT(Describe(Teams().ActiveTeamCard().rares),
                testing::ElementsAre("R_Witch", "R_Lancer", "R_Farmer", "locked"));
    EXPECT_EQ(Teams().GetAllCards().size(), 7u);
    Teams().SwitchActiveCard(TeamCardId::CommonTeam);
    // The Orc was collected while the rare team was active, yet it must also have filled its slot
    // in the common team.
    EXPECT_TRUE(Teams().IsCardInDeck(CardID::E_Orc));
    EXPECT_FALSE(Teams().IsCardInDeck(CardID::R_Lancer));
}

TEST_F(TeamSetupTest, ASlotTakesOnlyItsOwnRarity) {
    Collect(CardID::C_Ninja);
    Collect(CardID::R_Witch);
    TeamCardEntry& team = Teams().ActiveTeamCard();
    // Taken by value, since the slot itself is about to change.
    const CardID replaced = team.commons[2].CardID;

    Teams().SetSlot(team.commons[2], CardID::R_Witch, team);
    EXPECT_EQ(team.commons[2].CardID, replaced);
    Teams().SetSlot(team.commons[2], CardID::C_Ninja, team);
    EXPECT_THAT(game->Cards().GetUnslottedCardSet(Card::Rarity::Common), testing::ElementsAre(replaced));
    Relaunch();
    EXPECT_EQ(Teams().ActiveTeamCard().commons[2].CardID, CardID::C_Ninja);
}

} // namespace
