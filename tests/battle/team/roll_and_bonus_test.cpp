/*
 * Rolls hands of hero cards and sets up legendary team bonuses in a sandbox level, then checks
 * what the controllers report. The roll tests turn a hand into a plain list of card IDs, so order
 * and duplicates compare directly. The bonus tests inherit that fixture, then place units or
 * switch teams to see bonuses come and go.
 */
#include <gmock/gmock.h>

#include "battle/team/character_selection_controller.h"
#include "battle/team/team_bonus_controller.h"
#include "battle/team/team_bonus_visual.h"
#include "battle/team/team_setup_controller.h"
#include "battle/units/pawn.h"
#include "battle/world/world_controller.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/unit_card.h"
#include "game/game_test.h"
#include "game/remote/rig_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/sandbox/sandbox.h"

namespace {

class HeroRollTest : public GameTest {
protected:
    using enum CardID;

    void SetUp() override {
        GameTest::SetUp();
        sandbox = Sandbox::Install(Root());
    }

    CharacterSelectionController& Selection() { return *game->World().selection; }

    std::vector<CardID> Roll() {
        std::vector<CardID> hand;
        for (const CardUpgradeInfo& option : Selection().RollSelection().options) hand.push_back(option.card->ID);
        return hand;
    }

    Ref<Sandbox> sandbox;
};

TEST_F(HeroRollTest, PairsComeFirstAndARiggedTripleIsKept) {
    const std::pair<std::vector<CardID>, std::vector<CardID>> cases[] = {
        {{C_Knight, C_Rogue, C_Knight}, {C_Knight, C_Knight, C_Rogue}},
        {{C_Rogue, C_Knight, C_Knight}, {C_Knight, C_Knight, C_Rogue}},
        {{C_Rogue, C_Knight, C_Ranger}, {C_Rogue, C_Knight, C_Ranger}},
        {{C_Rogue, C_Rogue, C_Rogue}, {C_Rogue, C_Rogue, C_Rogue}},
    };
    for (const auto& [drawn, offered] : cases) {
        // Rigging covers the next selection, so it is renewed before each roll. Knight, Rogue,
        // Knight must come out as Knight, Knight, Rogue, while three different cards keep their
        // drawn order.
        game->World().rigController->RigNextCharacterSelection(drawn);
        EXPECT_EQ(Roll(), offered);
    }
}

TEST_F(HeroRollTest, NaturalTriplesAreBrokenUpAndAHandSurvivesARestart) {
    int triplesDrawn = 0;
    std::vector<CardID> hand;
    for (int i = 0; i < 300; ++i) {
        // A pending hand is offered again by the next roll, as the end of this test shows, so it
        // has to be cleared to get a new draw.
        sandbox->ClearSelectPawnOptions();
        hand = Roll();
        // Pairs go to the front, so equal first and last cards would mean a triple.
        ASSERT_NE(hand[0], hand[2]);
        ASSERT_TRUE(game->TeamSetupController().IsCardInDeck(hand[2]));
        triplesDrawn += Selection().FullDuplicates();
    }
    // Without one drawn triple in 300 rolls, the loop would not have met the case it checks.
    EXPECT_GT(triplesDrawn, 0);

    Relaunch();
    Sandbox::Install(Root());
    EXPECT_EQ(Roll(), hand);
}

TEST_F(HeroRollTest, MergeHintsCountTheFieldAndTheBench) {
    sandbox->AddPlayer(C_Knight, {0, 0});
    sandbox->AddPlayer(C_Knight, {0, 1}, 2);
    sandbox->AddEnemy(C_Knight, {7, 0});
    EXPECT_FALSE(Selection().GetMergeInfo(C_Knight).CanMerge());
    sandbox->AddPlayer(C_Knight, {0, -1});
    EXPECT_TRUE(Selection().GetMergeInfo(C_Knight).oneStarMerge);
    EXPECT_FALSE(Selection().GetMergeInfo(C_Knight).twoStarMerge);
    // The bench knight and the rolled card complete three of one star, and the unit they make
    // joins the two of two stars for a second merge.
    sandbox->AddPlayer(C_Knight, {1, -1}, 2);
    EXPECT_TRUE(Selection().GetMergeInfo(C_Knight).twoStarMerge);
}

class TeamBonusTest : public HeroRollTest {
protected:
    TeamBonusController& Bonuses() { return *game->World().teamBonus; }
};

TEST_F(TeamBonusTest, ASlottedLegendaryBoostsItsKindAndItsBannerGoesWithIt) {
    const float plainDamage = sandbox->AddPlayer(C_Swordfighter, {0, 0}).Damage();
    game->TeamSetupController().SwitchActiveCard(TeamCardId::RareTeam);
    // The rare team must hold no legendary, or the switch to it further down would not end the
    // bonus.
    game->TeamSetupController().ActiveTeamCard().legendaries.clear();
    game->TeamSetupController().SwitchActiveCard(TeamCardId::CommonTeam);
    game->CardCollection().AddCard(L_Prince, 1);
    EXPECT_GT(sandbox->AddPlayer(C_Swordfighter, {0, 1}).Damage(), plainDamage);

    const Ref<TeamBonusVisual> banner = Bonuses().fieldBoostSocket->GetInChildren<TeamBonusVisual>();
    Run(2);
    EXPECT_FALSE(banner->particles->IsActiveSelf());
    game->GameMode().SetRunState(RunState::PrepareRound);
    Run(2);
    EXPECT_TRUE(banner->particles->IsActiveSelf());
    EXPECT_LT(banner->Position().x, -5);

    game->TeamSetupController().SwitchActiveCard(TeamCardId::RareTeam);
    Step();
    EXPECT_FALSE(Bonuses().PlayerHasBonus());
    // The reference turns empty once the banner is destroyed, which tells removal from mere
    // hiding.
    EXPECT_FALSE(banner);
}

TEST_F(TeamBonusTest, EachEnemyLegendaryCountsOnce) {
    int row = 0;
    for (const CardID id : {L_Pirate, L_Pirate, E_Orc, L_MajorCanada, L_Pirate}) sandbox->AddEnemy(id, {7, row++});
    Bonuses().SetupCurrentEnemyBonus();
    // Three Pirates give one entry and the Orc none, listed by first appearance.
    EXPECT_THAT(*Bonuses().GetTeamBonuses(Team::Enemy),
                testing::ElementsAre(testing::Field(&TeamBonusSource::cardSource, L_Pirate),
                                     testing::Field(&TeamBonusSource::cardSource, L_MajorCanada)));
    EXPECT_FALSE(Bonuses().PlayerHasBonus());
}

} // namespace
