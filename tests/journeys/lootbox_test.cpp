/*
 * Takes boxes through the running game from payout to claim, and checks the cards shown, the
 * collection and the currency. A box comes in as a reward payload, the page shows its chest, taps
 * on the screen bring the cards out one by one, and the overview then offers the claim and
 * sometimes a video for extra cards. Tests that need certain drops delay the opening, pay the box
 * in, replace its result and then lift the delay; in that order the page opens on the chosen
 * drops.
 */
#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/lessons.h"
#include "driver/on_screen.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/rewards/reward_helper.h"
#include "engine/text/text.h"
#include "engine/ui/ui_query.h"
#include "framework/text/set_text_core.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_asset.h"
#include "game/currencies/currency_controller.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/lootbox_art.h"
#include "screens/cards/card_ui.h"
#include "screens/lootbox/lootbox_card_ui.h"
#include "screens/lootbox/lootbox_opening_ui.h"
#include "ui/kit/controls.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"

namespace {

using Drops = std::vector<DropResult>;

// The helpers follow the course of one box: wait for the chest, tap to open it, tap on to the
// overview, then claim.
class LootboxJourney : public testing::Test {
protected:
    // In the menu, where the shop and the boxes are, with no run's page beneath.
    LootboxJourney() {
        driver.Launch();
        driver.WaitForGame();
        Root().GameMode().SetRunState(RunState::Menu);
        CompleteShopLessons(*Root().tutorial);
        // Puts the menu state and the finished lessons on record, for the tests that restart or
        // kill the game.
        Root().SaveData();
    }

    static GameController& Root() { return *GameController::Current(); }
    static LootboxController& Boxes() { return *Root().lootboxes; }
    static CardCollectionController& Collection() { return *Root().cards->collection; }
    static LootboxOpeningUI& Page() { return *Root().uiController->uiPages->lootboxes; }

    // Pays in a single box with no delay on the opening, so the chest comes up by itself and can
    // be waited for at once.
    void Earn(LootboxID box) {
        RewardHelper::HandlePayload({box, 1}, Root(), nullptr, false);
        WaitForChest();
    }

    // Being visible is not enough, as the page must also be ready for a tap. The same wait serves
    // after a restart and between two boxes, where no new payload is given.
    void WaitForChest() {
        driver.WaitUntil([] { return Page().IsVisible() && Page().IsWaitingForUserClick(); }, "the chest");
        driver.Wait(0.5f);
    }

    void TapScreen() {
        driver.Tap(Vector2(270, 700));
        driver.Wait(0.8f);
    }

    // Sends no tap if the overview is already complete. The limit of 60 makes a reveal that gets
    // stuck end in the assertion and not in an endless loop. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void TapUntilOverview() {
        const auto done = [] { return Page().IsOverviewActive() && !Page().IsRevealing(); };
        for (int tap = 0; tap < 60 && !done(); ++tap) {
            TapScreen();
        }
        driver.Wait(1.5f);
        ASSERT_TRUE(Page().IsOverviewActive());
    }

    // The cards in the overview, in order.
    static std::vector<CardID> OverviewCards(const std::vector<Ref<CardUI>>& widgets) {
        std::vector<CardID> shown;
        for (const Ref<CardUI>& widget : widgets) {
            // Widgets that are not in use stay in the list but inactive, so the length of the list
            // is not the number of cards shown.
            if (widget->GetNode().IsActiveSelf()) shown.push_back(widget->CardData()->ID);
        }
        return shown;
    }

    // Records how many copies of each dropped hero the collection holds now, with 0 for a hero not
    // yet in it. Drops that are no heroes, such as coins, are left out. Calls with the same drops
    // before and after a claim can thus be compared key by key.
    static std::map<CardID, std::uint64_t> HeroCopies(const Drops& drops) {
        std::map<CardID, std::uint64_t> copies;
        for (const DropResult& drop : drops) {
            if (!Card::IsValidUnitCard(drop.id)) continue;
            const CardCollectionData* data = Collection().GetData(drop.id);
            copies[drop.id] = data ? data->total : 0;
        }
        return copies;
    }

    Driver driver;
};

TEST_F(LootboxJourney, ABoxLeftUnclaimedReturnsWithItsDropsAndAClaimKeepsTheVideosToo) {
    Earn(LootboxID::W1_Quest);
    EXPECT_TRUE(OnScreen::ShowsText("Tap to open!"));
    // The first tap opens the chest and the next two go on with the cards. The check below makes
    // sure that the restart really falls in the middle of the reveal.
    TapScreen();
    TapScreen();
    TapScreen();
    EXPECT_FALSE(Page().IsOverviewActive());
    // A copy, so that it outlasts the restart and can be held against the result that comes back.
    const LootBoxResult rolled = Boxes().OpeningResult().value();

    driver.Restart();
    driver.WaitForGame();
    WaitForChest();
    // The same drops in the same order show that the box was not rolled again.
    EXPECT_EQ(Boxes().OpeningResult()->resultRegular, rolled.resultRegular);
    EXPECT_EQ(Boxes().OpeningResult()->resultRV, rolled.resultRV);
    TapScreen();
    TapUntilOverview();
    // Repeats of a card share one widget, so the cards A, A, B make two in the overview.
    std::set<CardID> distinct;
    for (const DropResult& drop : rolled.resultRegular) distinct.insert(drop.id);
    EXPECT_EQ(OverviewCards(Page().OverviewWidgets()).size(), distinct.size());

    // The video is watched before the claim, so its drops are owed along with the regular ones.
    Drops paid = rolled.resultRegular;
    paid.insert(paid.end(), rolled.resultRV.begin(), rolled.resultRV.end());
    // Counted before the claim, then raised by one for each hero drop: 4 copies owned and two
    // drops of that hero give 6.
    std::map<CardID, std::uint64_t> expected = HeroCopies(paid);
    for (const DropResult& drop : paid) {
        if (Card::IsValidUnitCard(drop.id)) ++expected[drop.id];
    }

    // The answer to the video has to be in place before the tap that asks for it.
    driver.Device().Videos().decision = Decision::Accept;
    driver.Tap("Video");
    driver.WaitUntil([] { return Page().IsRevealing(); }, "the extra cards");
    TapUntilOverview();
    EXPECT_FALSE(OnScreen::CanTap("Video"));
    driver.Tap("Claim");
    driver.Wait(1);
    EXPECT_FALSE(Root().uiController->uiPages->IsShowingPage());

    // The test asks for no save between the claim and the kill, so the claim must have put itself
    // on record.
    driver.Kill();
    driver.WaitForGame();
    EXPECT_FALSE(Boxes().HasLootboxToOpen());
    EXPECT_FALSE(Boxes().OpeningResult());
    EXPECT_EQ(HeroCopies(paid), expected);
}

TEST_F(LootboxJourney, AClaimTappedBeforeTheOverviewLeavesTheVideoAndTheClaimWorking) {
    Earn(LootboxID::W1_Quest);
    TapScreen();
    // Called directly while cards are still coming out, and not through the button. The box must
    // stay unclaimed and the rest of its course unharmed.
    Page().ClickClaimLootbox();
    EXPECT_TRUE(Boxes().HasLootboxToOpen());
    TapUntilOverview();

    driver.Device().Videos().decision = Decision::Decline;
    driver.Tap("Video");
    // Gives the declined video time to end. The offer must then still stand, and the claim must
    // work without it.
    driver.Wait(8);
    EXPECT_TRUE(OnScreen::CanTap("Video"));
    driver.Tap("Claim");
    driver.Wait(1);
    EXPECT_FALSE(Boxes().HasLootboxToOpen());
}

TEST_F(LootboxJourney, BoxesOpenOneAfterAnotherAndOneWithoutAVideoOffersItsClaimAlone) {
    // Holds the opening until both boxes are in, so that the first chest already counts two.
    Boxes().DelayOpening(LootboxHolder::Scripted, true);
    RewardHelper::HandlePayload({LootboxID::Tutorial_1, 2}, Root(), nullptr, false);
    Boxes().DelayOpening(LootboxHolder::Scripted, false);
    WaitForChest();
    EXPECT_TRUE(OnScreen::ShowsText("x2"));
    TapScreen();
    TapUntilOverview();
    // The count has dropped to the one box still waiting. For the last box no count is shown at
    // all.
    EXPECT_TRUE(OnScreen::ShowsText("x1"));
    EXPECT_FALSE(OnScreen::CanTap("Video"));
    EXPECT_FLOAT_EQ(Page().claimButton->GetNode().LocalScale().x, Root().ArtSettings().lootbox->claimExtraSize);
    // Without this, a setting of 1 would let the check above pass for a button that had not grown.
    EXPECT_GT(Root().ArtSettings().lootbox->claimExtraSize, 1);
    driver.Tap("Claim");

    driver.Wait(1);
    WaitForChest();
    EXPECT_FALSE(OnScreen::ShowsText("x1"));
    TapScreen();
    TapUntilOverview();
    driver.Tap("Claim");
    driver.Wait(1);
    EXPECT_FALSE(Boxes().HasLootboxToOpen());
    // Both boxes are gone by now, so this is a tally of boxes opened and not of those left.
    EXPECT_EQ(Boxes().GetBoxCount(LootboxType::Reward), 2);
}

TEST_F(LootboxJourney, CardsComeOutCommonFirstInTheirRolledOrderWithEqualDropsTogether) {
    Boxes().DelayOpening(LootboxHolder::Scripted, true);
    RewardHelper::HandlePayload({LootboxID::W1_Quest, 1}, Root(), nullptr, false);
    const DropResult coins{CardID::C_MC_Small, 10};
    // The orc is rolled first but must come out last. The coins stay ahead of the knight, as they
    // were rolled earlier, and their two equal drops make a single card marked "x2".
    Boxes().SetOpeningResult(LootBoxResult{
        .resultRegular = {{CardID::E_Orc, 0}, coins, {CardID::R_Witch, 0}, {CardID::C_Knight, 0}, coins}});
    Boxes().DelayOpening(LootboxHolder::Scripted, false);
    WaitForChest();

    // One card widget serves the whole reveal and is filled anew for each drop, so it has to be
    // read before the next tap.
    const LootboxCardUI& card = Page().GetNode().FindDescendant("LootboxCard")->Require<LootboxCardUI>();
    std::vector<std::pair<CardID, std::string>> revealed;
    TapScreen();
    driver.Wait(2);
    while (!Page().IsOverviewActive()) {
        // The badge is hidden for a single copy, whatever its text may hold, so that case is
        // recorded as empty.
        const std::string copies = card.front->duplicatesText->GetNode().Parent()->IsActiveSelf()
                                       ? card.front->duplicatesText->GetNode().Require<Text>().GetText()
                                       : "";
        revealed.emplace_back(card.front->CardData()->ID, copies);
        TapScreen();
        driver.Wait(1.5f);
    }
    EXPECT_THAT(revealed,
                testing::ElementsAre(testing::Pair(CardID::C_MC_Small, "x2"), testing::Pair(CardID::C_Knight, ""),
                                     testing::Pair(CardID::R_Witch, ""), testing::Pair(CardID::E_Orc, "")));
}

TEST_F(LootboxJourney, TheOverviewMakesRoomForEveryDropAndShowsPremiumHeroesNotYetOwned) {
    Boxes().DelayOpening(LootboxHolder::Scripted, true);
    RewardHelper::HandlePayload({LootboxID::W1_Quest, 1}, Root(), nullptr, false);
    // As many kinds as the overview holds, then two more from the video, and more premium kinds than their row holds.
    LootBoxResult result;
    // Coins of different amounts count as different kinds, so these make twelve. The repeated 3
    // below is a thirteenth drop but shares a card, which gives the "x2" looked for later.
    for (int coins = 1; coins <= 12; ++coins) result.resultRegular.push_back({CardID::C_MC_Small, coins});
    result.resultRegular.push_back({CardID::C_MC_Small, 3}); // one of the twelve, twice
    result.resultRV = {{CardID::C_MC_Small, 13}, {CardID::C_MC_Small, 14}};
    result.resultPremium = {{CardID::L_Pirate, 0}};
    // Six amounts and the pirate make seven premium cards, one more than the widgets their row
    // starts with.
    for (int coins = 100; coins < 106; ++coins) result.resultPremium.push_back({CardID::C_MC_Small, coins});
    Boxes().SetOpeningResult(result);
    // These sizes are what the drops are meant to overrun. Were the lists longer from the start,
    // no widget would have to be added.
    ASSERT_EQ(Page().OverviewWidgets().size(), 12u);
    ASSERT_EQ(Page().PremiumWidgets().size(), 6u);
    // The pirate must not be owned yet, or neither its showing as a hero still to be had nor its
    // absence after the claim would prove anything.
    ASSERT_FALSE(Collection().HasCard(CardID::L_Pirate));
    const std::int64_t coins = Root().currencies->MediumCurrency().Current();
    Boxes().DelayOpening(LootboxHolder::Scripted, false);
    WaitForChest();

    TapScreen();
    TapUntilOverview();
    EXPECT_EQ(OverviewCards(Page().OverviewWidgets()).size(), 12u);
    EXPECT_EQ(OverviewCards(Page().PremiumWidgets()).size(), 7u);
    EXPECT_THAT(OverviewCards(Page().PremiumWidgets()), testing::Contains(CardID::L_Pirate));
    EXPECT_TRUE(OnScreen::ShowsText("x2"));
    driver.SetOnline(false);
    driver.Wait(6); // till the next check of the connection
    EXPECT_TRUE(OnScreen::ShowsText("Offline"));
    EXPECT_FALSE(OnScreen::CanTap("Video"));
    // The video can be taken again only after the next check has seen the connection back.
    driver.SetOnline(true);
    driver.Wait(6);

    driver.Device().Videos().decision = Decision::Accept;
    driver.Tap("Video");
    driver.WaitUntil([] { return Page().IsRevealing(); }, "the extra cards");
    TapUntilOverview();
    EXPECT_EQ(OverviewCards(Page().OverviewWidgets()).size(), 14u);
    EXPECT_FALSE(OnScreen::CanTap("Video"));
    driver.Tap("Claim");
    driver.Wait(1);
    // The amounts 1 to 12 add up to 78, and with the second 3 and the video's 13 and 14 the claim
    // pays 108. The premium coins, 100 to 105, are shown but not paid.
    EXPECT_EQ(Root().currencies->MediumCurrency().Current(), coins + 12 * 13 / 2 + 3 + 13 + 14);
    EXPECT_FALSE(Collection().HasCard(CardID::L_Pirate));
}

} // namespace

namespace {

TEST_F(LootboxJourney, EveryOverviewCardAndItsCopiesBadgeStayOnScreen) {
    std::vector<CardID> heroes;
    for (const UnitAsset* hero : Root().cards->database->GetAllUnitAssets()) heroes.push_back(hero->cardID);
    // Goes from a few cards to more than the twelve widgets the overview starts with.
    for (const std::size_t kinds : {3u, 6u, 8u, 12u, 16u}) {
        ASSERT_GE(heroes.size(), kinds);
        Boxes().DelayOpening(LootboxHolder::Scripted, true);
        RewardHelper::HandlePayload({LootboxID::W1_Quest, 1}, Root(), nullptr, false);
        LootBoxResult result;
        for (std::size_t hero = 0; hero < kinds; ++hero) {
            // Two equal drops for each hero, so that every card carries a badge: 3 kinds make 6
            // drops and 3 cards.
            result.resultRegular.insert(result.resultRegular.end(), 2, {heroes[hero], 1});
        }
        Boxes().SetOpeningResult(result);
        Boxes().DelayOpening(LootboxHolder::Scripted, false);
        WaitForChest();
        TapScreen();
        TapUntilOverview();

        int badges = 0;
        std::map<int, std::pair<float, float>> rows; // the left and right edges of each row, by its height
        for (const Ref<CardUI>& widget : Page().OverviewWidgets()) {
            if (!widget->GetNode().IsActiveSelf()) continue;
            const Rect card = UiQuery::ScreenRect(widget->GetNode());
            // Cards whose centres round to the same height form one row. The first sets its edges
            // and the later ones widen them: cards from 10 to 50 and from 60 to 100 make a row
            // from 10 to 100, centred at 55.
            auto [row, added] =
                rows.try_emplace(static_cast<int>(std::lround(card.Center().y)), card.min.x, card.max.x);
            row->second = {std::min(row->second.first, card.min.x), std::max(row->second.second, card.max.x)};
            const Node& badge = *widget->duplicatesText->GetNode().Parent();
            ASSERT_TRUE(badge.IsActiveInHierarchy()) << kinds << " kinds";
            // The badge is measured on its own, since the card's rectangle need not enclose it.
            for (const Node* part : std::initializer_list<const Node*>{&widget->GetNode(), &badge}) {
                const Rect rect = UiQuery::ScreenRect(*part);
                // With two opposite corners inside the screen, the whole rectangle is.
                EXPECT_TRUE(OnScreen::Bounds().Contains(rect.min) && OnScreen::Bounds().Contains(rect.max))
                    << kinds << " kinds: " << part->Name() << " of a card reaches " << rect.min.x << " to "
                    << rect.max.x << " across a screen " << OnScreen::Bounds().Width() << " wide";
            }
            ++badges;
        }
        // Shows that the loop met all the cards. With no active widget, the checks inside it would
        // never have run.
        EXPECT_EQ(badges, static_cast<int>(kinds));
        for (const auto& [height, edges] : rows) {
            EXPECT_NEAR((edges.first + edges.second) / 2, OnScreen::Bounds().Center().x, 2)
                << kinds << " kinds: the row at " << height << " is off centre";
        }
        driver.Tap("Claim");
        // The next round pays in its own box and waits for a chest, so this page has to be gone
        // first.
        driver.WaitUntil([] { return !Page().IsVisible(); }, "the page to close");
    }
}

} // namespace
