/*
 * Deals hands of chosen heroes and checks what rerolling, picking, leaving and discarding do to
 * the gems, the units and the state of the run. The tests go through Offer, which opens the page
 * and steps until a hero can be claimed, then press buttons or call the page's handlers directly.
 * Results are read back from the page, the ad records and the pawns on the player's side.
 */
#include <gmock/gmock.h>

#include "battle/team/character_selection_controller.h"
#include "battle/units/pawn.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "driver/lessons.h"
#include "economy/ads/game_ad_settings.h"
#include "game/currencies/currency.h"
#include "game/game_test.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "ui/cards/stats_card.h"
#include "ui/kit/smart_controls.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/bench_full_page.h"
#include "ui/pick/character_selection_page.h"
#include "ui/reveal/new_merge_page.h"

namespace {

using enum CardID;

// The run that a new game starts with, offered hands of our choosing, with the videos and the gems unlocked by the
// lessons that lead to them.
class HeroPick : public GameTest {
protected:
    void SetUp() override {
        Launch();
        CompleteShopLessons(game->Tutorial());
        GameAdSettingsData& ads = *game->GameSettings().ads;
        // With these thresholds at zero, neither time played nor battles lost hold back a reroll,
        // so a hidden button has its cause in the hand, the gems or a cooldown.
        ads.minPlayTime = 0;
        ads.characterReroll.unlockAfterBattlesLost = 0;
        ads.characterRerollAll.unlockAfterBattlesLost = 0;
        platform.Videos().decision = Decision::Accept;
    }

    UIPage_CharacterSelection& Page() { return *game->UIPages().characterSelection; }

    // The options become the cards, and the optional hero is the one a single reroll would bring.
    // The wait ends after 600 frames, so a page that never becomes ready fails the assertion below
    // instead of hanging the test.
    void Offer(std::vector<CardID> options, std::optional<CardID> reroll = {}) {
        CharacterRollResult roll;
        for (const CardID id : options) roll.options.push_back(game->World().selection->GetMergeInfo(id));
        if (reroll) roll.reroll = game->World().selection->GetMergeInfo(*reroll);
        game->UIPages().OpenCharacterSelection(roll);
        for (int frame = 0; frame < 600 && !(Page().IsVisible() && Page().CanClaimCharacter()); ++frame) Step();
        ASSERT_TRUE(Page().IsVisible() && Page().CanClaimCharacter());
    }

    std::vector<CardID> Shown() {
        std::vector<CardID> ids;
        for (const Ref<UI_StatsCard>& card : Page().buttons) ids.push_back(card->GetCardID());
        return ids;
    }

    static bool IsShown(const Ref<SmartButton>& button) { return button->GetNode().IsActiveSelf(); }

    int Gems() { return static_cast<int>(game->HardCurrency().Current()); }

    int PlayerUnits(CardID id, int stars) {
        return static_cast<int>(game->World().pawns->GetPlayerPawnsWithId(id, stars).size());
    }
};

TEST_F(HeroPick, RerollAllForGemsPaysOnceAndOnlyWhileTheOfferStands) {
    game->GameAds().UpdateReRollCharacterAllCooldown(); // so gems stand in for the video
    const int price = Page().RerollAllPrice();
    // One gem short of two rerolls. At a price of 10 that is 19 gems: the first reroll leaves 9,
    // which cannot pay for another.
    game->HardCurrency().Gain(2 * price - 1, "Test");

    Offer({C_Wizard, C_Rogue, C_Ranger}, C_Rogue);
    ASSERT_TRUE(IsShown(Page().rerollAllHardCurrencyButton));
    EXPECT_FALSE(IsShown(Page().rerollAllRvButton) || IsShown(Page().rerollRvButton));
    Page().rerollAllHardCurrencyButton->onClick.Invoke();
    Page().HandleHardCurrencyRerollAll(); // a second tap while the cards roll again
    EXPECT_EQ(Gems(), price - 1);
    EXPECT_FALSE(Page().CanRerollAll());
    // The two kinds of reroll are recorded apart: rerolling all the cards leaves the single reroll
    // still counted as unused.
    EXPECT_TRUE(game->GameAds().IsFirstReroll());
    EXPECT_FALSE(game->GameAds().IsFirstRerollAll());

    // Too few gems: the button gives way to its stand-in, and a tap that gets through pays nothing.
    Offer({C_Wizard, C_Rogue, C_Ranger}, C_Rogue);
    EXPECT_FALSE(IsShown(Page().rerollAllHardCurrencyButton));
    EXPECT_TRUE(Page().rerollAllInsufficientButton->IsActiveSelf());
    const std::vector<CardID> before = Shown();
    // Calling the handler goes around the hidden button, so the page itself has to refuse the
    // payment.
    Page().HandleHardCurrencyRerollAll();
    EXPECT_EQ(Gems(), price - 1);
    EXPECT_EQ(Shown(), before);

    // Just after a pick.
    game->HardCurrency().Gain(price, "Test");
    Offer({C_Wizard, C_Rogue, C_Ranger}, C_Rogue);
    // The balance now covers the price again (9 + 10 = 19 at a price of 10), so it is the pick,
    // not a lack of gems, that has to stop the reroll.
    Page().ObtainCharacter(C_Wizard, 1);
    Page().HandleHardCurrencyRerollAll();
    EXPECT_EQ(Gems(), 2 * price - 1);
}

TEST_F(HeroPick, AVideoAnswerThatComesAfterThePickChangesNothing) {
    Offer({C_Knight, C_Knight, C_Ranger}, C_Knight);
    ASSERT_TRUE(IsShown(Page().rerollRvButton));
    // A silent video gives no answer, which keeps the page waiting after the tap.
    platform.Videos().silent = true;
    Page().rerollRvButton->onClick.Invoke();
    Run(0.5f);
    Page().ObtainCharacter(C_Ranger, 1); // still waiting for the video
    EXPECT_TRUE(Page().IsRequestedOrVisible());

    Run(3); // no answer: input is released
    // The same pick that was refused half a second into the wait is accepted now.
    Page().ObtainCharacter(C_Ranger, 1);
    platform.Videos().silent = false;
    Run(7);
    // The reroll still counts as unused, and no knight has joined: the late video neither replaced
    // the ranger nor completed the three.
    EXPECT_TRUE(game->GameAds().IsFirstReroll());
    EXPECT_FALSE(Page().IsActive());
    EXPECT_EQ(PlayerUnits(C_Ranger, 1), 1);
    EXPECT_EQ(PlayerUnits(C_Knight, 1), 0);
}

TEST_F(HeroPick, APairAndAVideoMakeThreeOfAKindThatJoinsAsOneHeroOfTwoStars) {
    Offer({C_Knight, C_Knight, C_Ranger}, C_Knight);
    // A pair gets the single reroll. The hand of three different heroes in the gem test gets the
    // reroll of all instead, although a reroll hero is passed there too.
    EXPECT_FALSE(IsShown(Page().rerollAllRvButton));
    Page().rerollRvButton->onClick.Invoke();
    // Nothing is tapped after the video: the completed three of a kind has to be picked by the
    // page itself, within 1200 frames.
    for (int frame = 0; frame < 1200 && Page().IsActive(); ++frame) Step();
    Run(0.5f);

    EXPECT_EQ(Shown(), std::vector({C_Knight, C_Knight, C_Knight}));
    EXPECT_FALSE(game->GameAds().IsFirstReroll());
    // Three knights of one star join as a single unit of two stars, and the ranger that was
    // rerolled away does not join.
    EXPECT_EQ(PlayerUnits(C_Knight, 2), 1);
    EXPECT_EQ(PlayerUnits(C_Ranger, 1), 0);
    Run(3);
    EXPECT_TRUE(game->UIPages().newMerge->IsVisible());
}

TEST_F(HeroPick, ThreeOfAKindIgnoresTapsAndPicksItselfAtTwoStars) {
    Offer({C_Rogue, C_Rogue, C_Rogue});
    EXPECT_FALSE(IsShown(Page().rerollAllRvButton) || IsShown(Page().rerollRvButton));
    // Neither a tap on a card nor a pick of another hero ends the offer early; the page is still
    // up 0.1 seconds later and closes by itself within the next 2.5.
    Page().buttons[0]->button->onClick.Invoke();
    Page().ObtainCharacter(C_Wizard, 1); // not the one that must be taken
    Run(0.1f);
    EXPECT_TRUE(Page().IsRequestedOrVisible());
    Run(2.5f);
    EXPECT_FALSE(Page().IsActive());
    EXPECT_EQ(PlayerUnits(C_Rogue, 2), 1);
    EXPECT_EQ(PlayerUnits(C_Wizard, 1), 0);
}

TEST_F(HeroPick, AnOfferNotTakenStartsItsCooldownAndTheNextRollDoesNotOfferIt) {
    Offer({C_Knight, C_Knight, C_Ranger}, C_Knight);
    ASSERT_TRUE(IsShown(Page().rerollRvButton));
    // Picking the ranger passes over the reroll on offer, and that alone starts the cooldown. The
    // same hand a second later therefore comes without the button.
    Page().ObtainCharacter(C_Ranger, 1);
    Run(1);
    Offer({C_Knight, C_Knight, C_Ranger}, C_Knight);
    EXPECT_FALSE(IsShown(Page().rerollRvButton));
}

TEST_F(HeroPick, ARollLeftBehindByTheRunClosesThePage) {
    Offer({C_Knight, C_Rogue, C_Ranger});
    // The run moves to the menu with the hand still open. One step is enough for the page to
    // notice and close without a pick.
    game->GameMode().SetRunState(RunState::Menu);
    Step();
    EXPECT_FALSE(Page().IsActive());
    EXPECT_FALSE(game->UIPages().IsShowingPage());
}

TEST_F(HeroPick, DiscardingTheHeroThatFoundNoRoomGoesOnToThePreparation) {
    Offer({C_Knight, C_Rogue, C_Ranger});
    Page().ObtainCharacter(C_Knight, 1);
    Run(1);
    // One of each, so that nothing merges.
    for (const int stars : {2, 3}) {
        for (const CardID id : {C_Swordfighter, C_Crossbow, C_Wizard, C_Rogue, C_Ranger, C_Knight}) {
            // The break leaves only the inner loop. If the bench overflows during the round of two
            // stars, this check also ends the round of three stars before it spawns anything.
            if (game->GameMode().RunState() == RunState::DeletePawn) break;
            game->World().pawns->SpawnPlayerPawn(id, stars, true);
            // Gives the run time to change its state before the check at the head of the loop
            // looks at it.
            Step(2);
        }
    }
    ASSERT_EQ(game->GameMode().RunState(), RunState::DeletePawn);
    UIPage_BenchFull& benchFull = *game->UIPages().benchFull;
    Run(1);
    ASSERT_TRUE(benchFull.IsVisible() && benchFull.RolledHero());

    benchFull.discardCharacter->onClick.Invoke();
    benchFull.Close(); // a second tap while the page closes
    Run(1);
    // The hero without a place must be forgotten as well as the page closed, and the second tap
    // must not disturb the move to the preparation.
    EXPECT_FALSE(benchFull.IsRequestedOrVisible() || game->GameMode().GetBenchFullRolledHero());
    EXPECT_EQ(game->GameMode().RunState(), RunState::PreparingForBattle);
}

} // namespace
