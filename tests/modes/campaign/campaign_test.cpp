/*
 * Plays campaign runs through the whole game, from the pick of a hero to the end of a stage, and
 * closes and reopens the game in between to see what the save brings back. The fixture steps the
 * app frame by frame until a wanted state is reached and presses away the pages that would hold
 * the run up. A round is a pick followed by a fight, in that order, and a run ends in the menu.
 * Several tests alter the saved text before a restart, or set progress directly, to reach cases
 * that play alone would not.
 */
#include "battle/team/character_selection_controller.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/card_collection_controller.h"
#include "game/cards/card_settings.h"
#include "game/cards/cards_controller.h"
#include "game/cards/unit_card.h"
#include "game/currencies/currency.h"
#include "game/game_test.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_settings.h"
#include "modes/campaign/treasure_chest.h"
#include "modes/campaign/treasure_chest_settings.h"
#include "tutorial/tutorial_controller.h"
#include "ui/cards/stats_card.h"
#include "ui/kit/smart_controls.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/bench_full_page.h"
#include "ui/pick/character_selection_page.h"
#include "ui/reveal/new_characters_page.h"
#include "ui/reveal/new_merge_page.h"
#include "ui/run/results/battle_results_page.h"

using namespace testing;

namespace {

// A fresh game starts in a run, at the choice of a hero, so tests can pick at once. Those that
// need another stage or the menu leave that run first.
class CampaignTest : public GameTest {
protected:
    // The boxes that a run earns stay in the queue: their page has journeys of its own.
    // Nor does a survey interrupt: the runs here follow one another with no pause in the menu.
    void SetUp() override {
        // Served before the base SetUp, which brings up the game that reads it; the lootbox call
        // below needs that game and so comes after.
        platform.RemoteConfig().served["survey_settings"] = R"({"surveys": []})";
        GameTest::SetUp();
        game->Lootboxes().DelayOpening(LootboxHolder::Scripted, true);
    }

    CampaignGameMode& Campaign() { return *game->GameMode().campaignGameMode; }
    int Round() { return Campaign().CampaignLevel().BattleRound(); }
    // Null while no chest stands on the field, so a test may follow the pointer only in a round
    // that has one.
    const TreasureChest* Chest() { return game->World().treasureChest->SpawnedTreasureChest(); }

    // Returns at once if the state already holds. Otherwise it steps a tenth of a second at a time
    // and dismisses whatever page waits for the player, and throws after about a minute of game
    // time, so that a stuck run fails instead of hanging.
    void WaitFor(std::initializer_list<RunState> states) {
        for (int frame = 0; std::ranges::count(states, game->GameMode().RunState()) == 0; ++frame) {
            if (frame > 600) throw std::runtime_error("Stuck in " + EnumName(game->GameMode().RunState()));
            app->Step(0.1f);
            GoOnFromTheResults();
            GoOnFromTheNewHeroes();
            GoOnFromANewMerge();
        }
    }

    // As a player does: claims the coins, or taps the screen once the page waits for it. The page of a defeat
    // stays over the menu until then, and keeps the next run's pages waiting.
    void GoOnFromTheResults() {
        UIPage_BattleResults& results = *game->UIPages().battleResults;
        if (!results.IsVisible()) return;
        results.OnSingleRewardButtonPressed();
        TouchTheScreen();
    }

    // The heroes that a won stage makes droppable are revealed before the run ends, until a press.
    void GoOnFromTheNewHeroes() {
        UIPage_NewCharacters& page = *game->UIPages().newCharacters;
        if (page.IsVisible() && page.State() == NewCharacterPageState::RevealFinished) page.OnPress();
    }

    // The celebration of a hero's first two stars waits for a touch too.
    void GoOnFromANewMerge() {
        if (game->UIPages().newMerge->IsVisible()) TouchTheScreen();
    }

    // Press and release fall in different frames. The release is only queued here, and the
    // caller's next step handles it.
    void TouchTheScreen() {
        platform.Input().Push(RawPointerEvent{RawPointerEvent::Action::Down, 5, 5});
        app->Step(0.1f);
        platform.Input().Push(RawPointerEvent{RawPointerEvent::Action::Up, 5, 5});
    }

    // The same hero every time, so that they merge and the bench never fills: once the round's pick page is up, it is
    // offered a hand that holds a knight, and the knight's card is tapped.
    void Pick() {
        UIPage_CharacterSelection& page = *game->UIPages().characterSelection;
        WaitUntil([&] { return page.IsVisible(); }, "the heroes to be offered");
        CharacterRollResult roll;
        for (const CardID id : {CardID::C_Knight, CardID::C_Rogue, CardID::C_Ranger}) {
            // The hand's order is the order of the cards, so the knight, put in first, is the one
            // behind button 0 below.
            roll.options.push_back(game->World().selection->GetMergeInfo(id));
        }
        game->UIPages().OpenCharacterSelection(roll);
        WaitUntil([&] { return page.IsVisible() && page.CanClaimCharacter(); }, "the cards to stop");
        page.buttons.at(0)->button->onClick.Invoke();
        WaitFor({RunState::PreparingForBattle});
    }

    // Unlike WaitFor this dismisses only the merge page, so it suits waits for a page during a
    // round; results or new heroes would stay open.
    void WaitUntil(const std::function<bool()>& done, const std::string& what) {
        for (int frame = 0; !done(); ++frame) {
            if (frame > 600) throw std::runtime_error("Waited in vain for " + what);
            app->Step(0.1f);
            GoOnFromANewMerge();
        }
    }

    // Needs a run that is ready for battle, as Pick leaves it. The outcome is forced right after
    // the start, and either the next pick or the menu ends the wait, so the same call serves a
    // middle round, the last one and a defeat.
    void Fight(bool win) {
        game->World().StartBattle();
        win ? game->World().WinBattle() : game->World().LoseBattle();
        WaitFor({RunState::ChoosingPawn, RunState::Menu});
    }

    void WinRounds(int count) {
        for (int i = 0; i < count; ++i) Pick(), Fight(true);
    }

    // Does nothing in the menu, so a stage has to be started first. It has no limit of its own,
    // but each wait inside it has.
    void WinTheRun() {
        while (!game->GameMode().IsInMenu()) WinRounds(1);
    }

    // Drops whatever run is under way, with an end type that is neither a win nor a loss, and
    // starts the given stage of the current world. The field is cleared first, so nothing of the
    // old run stands in the new one.
    void StartStage(int index) {
        Campaign().CleanAllFields();
        Campaign().ReturnToMainMenu(BattleEndType::Invalid);
        Campaign().StartWorldStage(index);
    }

    // Writes each enemy as card, stars and position, so that comparing two lists also notices a
    // moved unit. The card comes first and ends at a space, which lets a test cut it off again.
    std::vector<std::string> EnemiesOnTheField() {
        std::vector<std::string> enemies;
        for (const UnitState& unit : WorldController::CreateUnitState(game->World().pawns->ActiveEnemyPawns())) {
            enemies.push_back(Format("{0} {1} {2},{3}", unit.card, unit.starLevel, unit.xPosition, unit.yPosition));
        }
        return enemies;
    }
};

} // namespace

TEST_F(CampaignTest, AStageRunsFromGruntsToItsBossAndPaysOnlyTheFirstTime) {
    ASSERT_EQ(game->GameMode().RunState(), RunState::ChoosingPawn);
    const int length = Campaign().ActiveStageData().stageLength;
    BattleEndType ending = BattleEndType::Invalid;
    // The end type is read at the moment the menu is announced, and the listener also checks that
    // the new state is already in place when it is heard.
    game->GameMode().onRunStateChanged.AddListener(game.Get(), [&](RunState heard) {
        EXPECT_EQ(heard, game->GameMode().RunState());
        if (heard == RunState::Menu) ending = Campaign().BattleEndType();
    });

    for (int round = 0; round < length; ++round) {
        const EnemyData& first = Campaign().Enemies().at(0);
        // The enemies are known before the pick. Rounds count from zero, so the grunts fill rounds
        // 0 to 2 and the boss stands in round length - 1.
        EXPECT_EQ(first.id == CardID::U_Grunt, round < 3);
        EXPECT_EQ(first.isBoss, round == length - 1);
        Pick();
        EXPECT_EQ(Chest() && !Chest()->IsOpened(), round == 2);
        Fight(true);
    }
    // These coins are the chest's: a run whose chest is moved out of reach, as in the next test,
    // ends with none.
    const std::int64_t coins = game->MediumCurrency().Current();
    EXPECT_GT(coins, 0);
    EXPECT_EQ(game->Lootboxes().LootboxQueueCount(), 1);
    EXPECT_EQ(ending, BattleEndType::CompleteStage);
    EXPECT_EQ(Campaign().UnlockedStageIndex(), 1);
    EXPECT_TRUE(game->CardDatabase().IsCurrentlyDroppable(CardID::R_Lancer));

    // The same stage won again counts as a replay: no coins, no box and no further stage.
    Campaign().StartWorldStage(0);
    WinTheRun();
    EXPECT_EQ(ending, BattleEndType::ReplayStage);
    EXPECT_EQ(game->MediumCurrency().Current(), coins);
    EXPECT_EQ(game->Lootboxes().LootboxQueueCount(), 1);
    EXPECT_EQ(Campaign().UnlockedStageIndex(), 1);
}

TEST_F(CampaignTest, NoChestIsPaidForTheRoundAfterTheLast) {
    auto& chests = game->GameSettings().treasureChest->remotableSettings;
    // A chest stands where round + 1 is a multiple of the interval. With a stage of 5 rounds the
    // interval becomes 6 and the first chest would fall in round 5, one past the last, which is
    // round 4.
    chests.roundInterval = Campaign().ActiveStageData().stageLength + 1;
    WinTheRun();
    EXPECT_EQ(game->MediumCurrency().Current(), 0);
}

// From the second world on, a world's end pays its box once; the first world's end brings gift boxes instead.
TEST_F(CampaignTest, TheLastStageOpensTheNextWorldAndALaterWorldsBoxIsPaidOnce) {
    EXPECT_EQ(game->GameSettings().campaign->giveWorldCompleteLootboxStartIndex, 1);
    Campaign().SetUnlockedWorld(1);
    Campaign().SetCurrentWorldIndex(1);
    const int last = Campaign().CampaignData().StageCount() - 1;
    Campaign().SetUnlockedStage(last);
    StartStage(last);
    WinTheRun();
    // The restart comes before the checks, so they read what was saved and not what was still in
    // memory.
    Relaunch();
    EXPECT_EQ(Campaign().UnlockedWorldIndex(), 2);
    EXPECT_EQ(Campaign().UnlockedStageIndex(), 0);
    EXPECT_EQ(Campaign().CompletedWorld(), 1);

    const int boxes = game->Lootboxes().LootboxQueueCount();
    Campaign().ClaimWorldCompleteReward();
    // The first claim sets the completed world back to -1, which leaves the second nothing to pay.
    Campaign().ClaimWorldCompleteReward();
    EXPECT_EQ(game->Lootboxes().LootboxQueueCount(), boxes + 1);
    EXPECT_EQ(Campaign().CompletedWorld(), -1);
    EXPECT_THROW(Campaign().SetCurrentWorldIndex(6), std::out_of_range);
}

TEST_F(CampaignTest, AReviveAndARestartBothKeepTheEnemiesAndTheChest) {
    Campaign().SetUnlockedStage(1);
    StartStage(1);
    // Two won rounds lead to round 2, the first with a chest, so Chest() can be followed below.
    WinRounds(2);
    Pick();
    const std::vector<std::string> enemies = EnemiesOnTheField();
    const Vector3 chest = Chest()->Position();

    game->World().StartBattle();
    Run(1);
    // A revive leads back to the choice of a hero, hence the second pick, but it must not draw the
    // round's enemies or the chest's place anew.
    Campaign().Revive();
    Pick();
    EXPECT_EQ(EnemiesOnTheField(), enemies);
    EXPECT_EQ(Chest()->Position(), chest);

    const int owned = game->World().pawns->OwnedPawns();
    game->World().StartBattle();
    // A battle is not resumed midway: closed during the fight, the game comes back to the
    // preparation of the same round with the team unchanged.
    Relaunch();
    EXPECT_EQ(game->GameMode().RunState(), RunState::PreparingForBattle);
    EXPECT_EQ(EnemiesOnTheField(), enemies);
    EXPECT_EQ(Chest()->Position(), chest);
    EXPECT_EQ(game->World().pawns->OwnedPawns(), owned);
}

TEST_F(CampaignTest, KilledInTheBackgroundARunResumesAtPreparationOrAtTheFullBench) {
    Pick();
    game->World().StartBattle();
    app->SetPaused(true);
    Kill();
    EXPECT_EQ(game->GameMode().RunState(), RunState::PreparingForBattle);

    // No pair of hero and stars comes twice, so the heroes take up places instead of merging. The
    // break leaves only the inner loop; the pass for three stars then ends at its first check.
    for (const int stars : {2, 3}) {
        for (const CardID id : {CardID::C_Swordfighter, CardID::C_Crossbow, CardID::C_Wizard, CardID::C_Rogue,
                                CardID::C_Ranger, CardID::C_Knight}) {
            if (game->GameMode().RunState() == RunState::DeletePawn) break;
            game->World().pawns->SpawnPlayerPawn(id, stars, true);
            Run(2);
        }
    }
    ASSERT_EQ(game->GameMode().RunState(), RunState::DeletePawn);
    const CardID rolled = game->UIPages().benchFull->RolledHero().value().id;
    app->SetPaused(true);
    Kill();
    EXPECT_EQ(game->GameMode().RunState(), RunState::DeletePawn);
    // The state is back before its page is, so the page has to be waited for before its hero is
    // read.
    WaitUntil([&] { return game->UIPages().benchFull->IsVisible(); }, "the bench-full page");
    EXPECT_EQ(game->UIPages().benchFull->RolledHero().value().id, rolled);
}

// The chance of three of a kind is drawn again for a saved hand: a miss offers the hand as it was saved, a hit
// replaces it.
TEST_F(CampaignTest, TheHandOfAPickComesBackAsSavedUnlessThreeOfAKindAreDrawnForIt) {
    ASSERT_EQ(game->GameMode().RunState(), RunState::ChoosingPawn);
    const std::vector<CardID> hand = Campaign().SelectPawnOptions();
    ASSERT_FALSE(hand.empty());
    // A hand that was already three of a kind would make a hit look the same as the saved hand.
    ASSERT_FALSE(std::ranges::count(hand, hand.front()) == std::ssize(hand));
    game->Tutorial().SetFTUE_DuplicatesTutorial(TutorialState::Completed);

    // A chance of 0 cannot hit and the chance of 1 further down cannot miss, which makes both
    // outcomes certain. Three restarts show that the hand does not drift from one load to the
    // next.
    Campaign().CampaignLevel().SetAccumulatedDuplicatesChance(0);
    for (int restart = 0; restart < 3; ++restart) {
        Relaunch();
        ASSERT_EQ(game->GameMode().RunState(), RunState::ChoosingPawn);
        EXPECT_EQ(Campaign().SelectPawnOptions(), hand);
    }

    Campaign().CampaignLevel().SetAccumulatedDuplicatesChance(1);
    Relaunch();
    ASSERT_EQ(game->GameMode().RunState(), RunState::ChoosingPawn);
    const std::vector<CardID> drawn = Campaign().SelectPawnOptions();
    ASSERT_EQ(drawn.size(), hand.size());
    EXPECT_EQ(std::ranges::count(drawn, drawn.front()), std::ssize(drawn));
    EXPECT_TRUE(game->World().selection->FullDuplicates());
}

// A hero that the game no longer has costs only its own unit: the run and the rest of the team are kept.
TEST_F(CampaignTest, AnUnknownHeroInTheSaveCostsOnlyItsOwnUnit) {
    Campaign().SetUnlockedStage(1);
    StartStage(1);
    WinRounds(2);
    Pick();
    game->World().pawns->SpawnPlayerPawn(CardID::C_Rogue, 1, true);
    Step();
    // Field and bench are both read, since a hero may stand on either.
    const auto units = [&] {
        std::vector<std::string> all;
        for (const auto* list :
             {&game->World().pawns->ActivePlayerPawns(), &game->World().pawns->BenchedPlayerPawns()}) {
            for (const UnitState& unit : WorldController::CreateUnitState(*list)) {
                all.push_back(Format("{0} {1} {2},{3}", unit.card, unit.starLevel, unit.xPosition, unit.yPosition));
            }
        }
        return all;
    };
    const auto progress = [&] {
        return std::tuple(Campaign().UnlockedWorldIndex(), Campaign().UnlockedStageIndex(),
                          Campaign().CurrentStageIndex(), Round(), game->GameMode().RunState(),
                          game->MediumCurrency().CurrentString(), game->CardCollection().State().size());
    };
    const auto before = progress();
    std::vector<std::string> kept = units();
    // Exactly one rogue may go, and somebody must remain, or the comparison at the end would hold
    // for an empty team.
    ASSERT_EQ(std::erase_if(kept, [](const std::string& unit) { return unit.starts_with("C_Rogue"); }), 1);
    ASSERT_FALSE(kept.empty());

    // The angle brackets tie the replacement to a whole saved value, so a longer name that merely
    // contains this one is not touched.
    KillWithSavedText(Campaign().CampaignLevel().PersistedFieldName(), ">C_Rogue<", ">C_Forgotten<");
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("CardID has no member 'C_Forgotten'")));
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(units(), kept);
}

// A saved option that offers no hero, a card that is not one or a name the game no longer knows, is drawn again, and
// the rest of the hand stays as it was saved.
TEST_F(CampaignTest, ASavedOptionWithoutAHeroIsDrawnAgain) {
    // The first name is a known card without a hero, the second is no card at all; they fail at
    // different points of loading and must be repaired alike.
    for (const char* replacement : {"C_MC_Small", "C_Forgotten"}) {
        SCOPED_TRACE(replacement);
        ASSERT_EQ(game->GameMode().RunState(), RunState::ChoosingPawn);
        const std::vector<CardID> hand = Campaign().SelectPawnOptions();
        ASSERT_EQ(hand.size(), 3u);
        std::vector<CardID> kept = hand;
        // Removes every copy of the first option, as the replaced name may occur more than once.
        // From a hand of A, B, A only B is required to survive.
        std::erase(kept, hand.front());

        KillWithSavedText(Campaign().PersistedFieldName(), ">" + EnumName(hand.front()) + "<",
                          Format(">{0}<", replacement));
        // Each also holds for an empty list, so the presence of an error is asked for separately.
        EXPECT_THAT(TakeLoggedErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr(replacement))));
        WaitUntil([&] { return game->UIPages().characterSelection->IsVisible(); }, "the heroes to be offered");
        const std::vector<CardID> repaired = Campaign().SelectPawnOptions();
        EXPECT_EQ(repaired.size(), 3u);
        EXPECT_THAT(repaired, IsSupersetOf(kept));
        EXPECT_THAT(repaired, Each(Truly([&](CardID id) { return game->CardDatabase().GetUnit(id) != nullptr; })));
        // The saved reroll may carry the replaced name too, so it must be a hero again as well.
        EXPECT_NE(game->CardDatabase().GetUnit(Campaign().RerollOption()), nullptr);
    }
}

// An enemy that no hero of the game can be made of is left out, and the round is fought against the others. With none
// left, the round's enemies are drawn again rather than giving the round away.
TEST_F(CampaignTest, ASavedEnemyWithoutAHeroIsLeftOut) {
    Campaign().SetUnlockedStage(1);
    StartStage(1);
    WinRounds(4);
    Pick();
    // Cuts at the first space: "C_Rogue 1 2,3" gives "C_Rogue".
    const auto card = [](const std::string& enemy) { return enemy.substr(0, enemy.find(' ')); };
    const std::vector<std::string> enemies = EnemiesOnTheField();
    ASSERT_EQ(enemies.size(), 2u);
    // Names are replaced in the saved text, so two enemies of one card would both be hit, and one
    // that matched the player's knight would cost the player a hero.
    ASSERT_NE(card(enemies[0]), card(enemies[1]));
    ASSERT_NE(card(enemies[0]), "C_Knight") << "the player's hero";

    const std::string level = Campaign().CampaignLevel().PersistedFieldName();
    KillWithSavedText(level, ">" + card(enemies[0]) + "<", ">C_MC_Small<");
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("The enemy C_MC_Small has no card, and is left out")));
    EXPECT_EQ(game->GameMode().RunState(), RunState::PreparingForBattle);
    EXPECT_EQ(EnemiesOnTheField(), std::vector{enemies[1]});

    // The save now holds just the second enemy, so this takes the last one and the round has to
    // draw a new team. Its error comes along with others, hence Contains.
    KillWithSavedText(level, ">" + card(enemies[1]) + "<", ">C_MC_Small<");
    EXPECT_THAT(TakeLoggedErrors(), Contains(HasSubstr("and they are drawn again")));
    EXPECT_EQ(game->GameMode().RunState(), RunState::PreparingForBattle);
    EXPECT_THAT(EnemiesOnTheField(), Not(IsEmpty()));
    EXPECT_THAT(EnemiesOnTheField(), Each(Not(StartsWith("C_MC_Small"))));
}

// A hero new to the collection wears its badge on the pick until it is first picked, and never after.
TEST_F(CampaignTest, APickedHeroIsNoLongerNewInLaterRuns) {
    // Set by hand, so that the test does not depend on whether the knight starts out as new.
    game->Cards().GetUnitCard(CardID::C_Knight)->SetIsNewToCollection(true);
    Pick();
    EXPECT_FALSE(game->Cards().GetUnitCard(CardID::C_Knight)->IsNewToCollection());
    Fight(false);
    WaitFor({RunState::Menu});
    Relaunch();
    EXPECT_FALSE(game->Cards().GetUnitCard(CardID::C_Knight)->IsNewToCollection());
    StartStage(Campaign().UnlockedStageIndex());
    Pick();
    // The leading colons choose the game's Ref, because the using directive above also brings in
    // testing::Ref.
    for (const ::Ref<UI_StatsCard>& card : game->UIPages().characterSelection->buttons)
        EXPECT_FALSE(card->newBadge->IsActiveSelf());
}

TEST_F(CampaignTest, ARunClosedDuringItsDefeatIsOver) {
    WinRounds(3);
    Pick();
    game->World().StartBattle();
    game->World().LoseBattle();
    // No frame passes between the defeat and the restart, so the results page is never answered.
    // The run must still count as lost, not resume at the preparation as a battle under way does.
    Relaunch();
    EXPECT_TRUE(game->GameMode().IsInMenu());
    EXPECT_EQ(Round(), 0);
    EXPECT_EQ(Campaign().CurrentTreasureCollected(), 0);
    EXPECT_TRUE(Campaign().Enemies().empty());
}

TEST_F(CampaignTest, LostRunsEaseTheStageUntilAnotherIsChosen) {
    // The stage is eased only once the set number of losses is reached: if that were 2, the
    // adjustment would be 0 before both runs and 1 after them.
    for (int run = 0; run < Campaign().GetActiveDynamicDifficulty().dynamicLosses; ++run) {
        EXPECT_EQ(Campaign().CampaignLevel().DynamicAdjustment(), 0);
        Pick();
        Fight(false);
        // Fight returns as soon as the menu is reached, with the results still over it; ten
        // seconds of frames let that page be claimed and close before the next start.
        for (int frame = 0; frame < 100; ++frame) GoOnFromTheResults(), app->Step(0.1f);
        Campaign().StartWorldStage(0);
    }
    EXPECT_EQ(Campaign().CampaignLevel().DynamicAdjustment(), 1);
    Campaign().SetCurrentStageIndex(1);
    EXPECT_EQ(Campaign().CampaignLevel().DynamicAdjustment(), 0);
}

TEST_F(CampaignTest, EveryRoundOfEveryStageDrawsATeamWithinItsBand) {
    game->GameMode().HandleBattleLose();
    int stages = 0;
    for (int world = 0; world < game->GameSettings().campaign->WorldCount(); ++world) {
        Campaign().ReturnToMainMenu(BattleEndType::Invalid);
        Campaign().SetCurrentWorldIndex(world);
        EXPECT_NE(Campaign().CampaignData().GetLatestStageBoss(), nullptr);
        EXPECT_NE(game->GameSettings().treasureChest->remotableSettings.GetWorldRewards(world + 1), nullptr);

        for (int stage = 0; stage < Campaign().CampaignData().StageCount(); ++stage, ++stages) {
            Campaign().SetCurrentStageIndex(stage);
            const StageData& data = Campaign().ActiveStageData();
            // Covers the rounds whose teams are drawn to a power: after the grunts and before the
            // boss, so 3 to 18 for a stage of 20 with three grunt battles.
            for (int round = data.gruntBattles; round < data.stageLength - 1; ++round) {
                SCOPED_TRACE(Format("{0}, round {1}", data.stageName, round));
                Campaign().CampaignLevel().SetBattleRound(round);
                // Enemies that are already set are kept when a round is prepared, so the list is
                // emptied to force a new draw for each round.
                Campaign().SetEnemies({});
                game->GameMode().SetRunState(RunState::PrepareRound);
                EXPECT_FALSE(Campaign().Enemies().empty());
                EXPECT_LE(Campaign().CalculateEnemyPower(), Campaign().GetEnemyPower().max);
            }
        }
    }
    // Guards against settings that load with few or no stages, for which the loops would pass
    // without checking anything.
    EXPECT_GE(stages, 35);
}

TEST_F(CampaignTest, ARunWhoseReviveVideoWasCutOffEndsAtTheNextStart) {
    WinRounds(1);
    Pick();
    game->World().StartBattle();
    game->World().LoseBattle();
    // Stands for a video that was begun and not finished. The next start has to end the run,
    // remove its heroes and clear the mark.
    Campaign().SetUsedRvForRevive(true);
    Relaunch();
    EXPECT_TRUE(game->GameMode().IsInMenu());
    EXPECT_EQ(Round(), 0);
    EXPECT_FALSE(Campaign().UsedRvForRevive());
    EXPECT_EQ(game->World().pawns->OwnedPawns(), 0);

    Relaunch();
    EXPECT_FALSE(Campaign().UsedRvForRevive()) << "a later start must not end another run";
}

TEST_F(CampaignTest, TheTeamsAreWeighedFromTheirListsWithTheBossCountedByItsMultiplier) {
    Campaign().ReturnToMainMenu(BattleEndType::Invalid);
    Campaign().UpdatePowers();
    // With no power on either side the balance is 0, not the result of a division by zero.
    EXPECT_EQ(Campaign().EnemyAdvantage(), 0) << "nobody on either side";

    Campaign().SetEnemies({{8, 3, CardID::C_Swordfighter, true}});
    // The power and the advantage are stored values, so they follow a changed list only after this
    // call.
    Campaign().UpdatePowers();
    const auto multiplier = static_cast<float>(game->GameSettings().cardSystem->bossPowerMultiplier);
    EXPECT_GT(Campaign().CalculateEnemyPower(), 0);
    // CalculateEnemyPower gives the plain sum and EnemyPower the weighted one: with a multiplier
    // of 2, a lone boss of 100 would weigh 200. As nobody stands against it, the advantage is the
    // full 1.
    EXPECT_FLOAT_EQ(Campaign().EnemyPower(), Campaign().CalculateEnemyPower() * multiplier);
    EXPECT_EQ(Campaign().EnemyAdvantage(), 1);
}
