/*
 * Checks the world and stage lists of the campaign: what their cards show, how swipes move them,
 * and how Play, Back and Start lead into a run. The fixture launches the game and puts the
 * campaign at a known point, then tests either tell the screens directly which menu state is on or
 * go by taps. Both lists share the campaign's current world, so centring a world decides which
 * stages are shown next. World and stage indexes count from zero, while the titles on screen count
 * from one.
 */
#include <gmock/gmock.h>

#include "battle/presentation/effect_controller.h"
#include "battle/presentation/enemy_glow.h"
#include "driver/driver.h"
#include "driver/on_screen.h"
#include "driver/player.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/text/set_text_core.h"
#include "game/cards/card_asset_database.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/icon_sets.h"
#include "game/settings/art_settings.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/campaign/campaign_settings.h"
#include "screens/widgets/info_pop_up.h"
#include "support/logged_errors.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_controller.h"
#include "ui/kit/kit.h"
#include "ui/menu/bottom_ui.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/ui_controller.h"
#include "ui/worlds/stage_select.h"
#include "ui/worlds/world_select.h"

namespace {

constexpr auto Completed = WorldStageState::Completed;
constexpr auto InProgress = WorldStageState::InProgress;
constexpr auto Locked = WorldStageState::Locked;
using testing::ElementsAre;

// Reads the text component on the outlet's own node, which must be there.
std::string TextOf(const SetTextCore& outlet) {
    return outlet.GetNode().Require<Text>().GetText();
}

// In the menu, with the campaign's second world open, at its third stage.
class WorldsJourney : public testing::Test {
protected:
    // The body runs after the member initialisers, so the game is already up. Fields are cleaned
    // first, because cleaning afterwards would wipe the progress set here.
    WorldsJourney() {
        Campaign().CleanAllFields();
        Campaign().ReturnToMainMenu(BattleEndType::Invalid);
        Campaign().SetUnlockedWorld(1);
        Campaign().SetUnlockedStage(2);
        Campaign().SetCurrentWorldIndex(1);
    }

    static CampaignGameMode& Campaign() { return *GameController::Current()->progression->campaignGameMode; }
    static GameModeController& Modes() { return *GameController::Current()->progression; }

    // Reads the first count cards; count must not exceed the number the list holds.
    std::vector<WorldStageState> States(const UI_WorldStageBase& tab, int count) const {
        std::vector<WorldStageState> states;
        for (int i = 0; i < count; ++i) states.push_back(tab.Visuals()[i]->CurState());
        return states;
    }

    // Tells both screens, since one has to close as the other opens. It does not ask the bar to
    // change state; tests that need that go through the bar or tap.
    void Open(MenuState state, float wait = 1) {
        worlds.OnMenuStateChanged(state);
        stages.OnMenuStateChanged(state);
        driver.Wait(wait);
    }

    // Across the middle of the screen, a card at a time; a negative count goes back.
    void Swipe(int cards, float settle = 1) {
        // The sign gives the direction and the size the number of drags. For 1 the finger goes
        // from x 470 to 540 - 470 = 70, which brings in the next card; for -1 it goes from 70 to
        // 470. Zero does nothing.
        for (int i = 0; i < std::abs(cards); ++i) {
            const float from = cards > 0 ? 470 : 70;
            driver.Drag({from, 500}, {540 - from, 500}, 0.3f);
            driver.Wait(settle);
        }
    }

    // Returns a value just so that it can initialise a member, which places the launch between the
    // driver and the references below.
    static bool Launch(Driver& driver) {
        driver.Launch();
        driver.WaitForGame();
        return true;
    }

    Driver driver;
    // Members are initialised in the order they are declared. This one must stay after driver and
    // before worlds and stages, which reach into a running game.
    bool launched = Launch(driver);
    UI_WorldSelect& worlds = GameController::Current()->uiController->WorldSelect();
    UI_StageSelect& stages = GameController::Current()->uiController->StageSelect();
};

TEST_F(WorldsJourney, TheWorldsOpenOnTheUnlockedOneAndALockedOneCannotBePlayed) {
    Open(MenuState::Worlds);
    // With index 1 unlocked, the world before it counts as completed and the one after it as
    // locked.
    EXPECT_THAT(States(worlds, 3), ElementsAre(Completed, InProgress, Locked));
    EXPECT_EQ(worlds.uiSnappingScrollRect->CurrentTargetIndex(), 1);
    EXPECT_EQ(TextOf(*worlds.titleText), "2. Brickton");
    EXPECT_TRUE(OnScreen::CanTap("Play"));
    EXPECT_TRUE(worlds.Visuals()[1]->ShowsParticles());

    Swipe(1);
    EXPECT_EQ(worlds.uiSnappingScrollRect->CurrentTargetIndex(), 2);
    // Even a locked world becomes the current one when it is centred; it is the start button that
    // refuses it.
    EXPECT_EQ(Campaign().CurrentWorldIndex(), 2);
    EXPECT_EQ(TextOf(*worlds.titleText), "3. Far Orbit");
    EXPECT_FALSE(worlds.startButton->IsInteractable());
    EXPECT_FALSE(worlds.Visuals()[1]->ShowsParticles());

    driver.Tap(Vector2(270, 500)); // the lock explains itself, naming the world before it
    driver.Wait(0.3f);
    EXPECT_TRUE(OnScreen::ShowsText("World 2"));
    // The card at index 2 names the world at index 1, which is number 2 for the player.
    EXPECT_EQ(TextOf(*worlds.Visuals()[2]->popUp->infoPopUpText), "World 2");
}

TEST_F(WorldsJourney, TheCardInTheMiddleWearsItsWorldsEffectWhichTheStagesTakeOver) {
    const WorldStageEffects& effects = *GameController::Current()->effects->worldStageEffects;
    // One node serves for the whole theme. It is moved from card to card, so the test follows its
    // parent to see who wears it.
    const Node* city = effects.GetEffect(WorldTheme::Modern);
    ASSERT_TRUE(city);
    Open(MenuState::Worlds);
    const UI_WorldStageVisual& world = *worlds.Visuals()[1];
    EXPECT_EQ(world.effect.Get(), city);
    EXPECT_EQ(city->Parent(), &world.GetNode());
    EXPECT_TRUE(city->IsActiveInHierarchy());

    // Goes through the bar, as the hand-over from world to stage is what is being tested.
    GameController::Current()->uiController->MenuButtons().ChangeMenuState(MenuState::Stages);
    driver.Wait(1.5f);
    const UI_WorldStageVisual& stage = *stages.Visuals()[2];
    EXPECT_EQ(city->Parent(), &stage.GetNode());
    EXPECT_TRUE(stage.ShowsParticles());
    EXPECT_FALSE(world.ShowsParticles());

    // A locked stage has none, and leaves the effect where it is no longer shown.
    stages.uiSnappingScrollRect->SetTarget(stages.Visuals()[3].Get(), true);
    driver.Wait(1.5f);
    EXPECT_FALSE(stages.Visuals()[3]->effect);
    // The node goes back to its owner and is switched off, ready for the next card of that theme.
    EXPECT_EQ(city->Parent(), &effects.GetNode());
    EXPECT_FALSE(city->IsActiveSelf());
}

TEST_F(WorldsJourney, TheProgressBarMarksTheStagesDone) {
    UI_WorldProgressBar& bar = *worlds.progressBar;
    struct Case {
        int stages, done;
        float fill;
        int checked;
        bool shown;
    };
    // The fill is done over the gaps between stages: 2 of 4 gives 2 / 3, and 7 of 7 would give 7 /
    // 6 but stops at 1. A single stage has no gap, so its bar is hidden. The case of 3 comes after
    // 7 on purpose of order: marks left from the longer bar must not show.
    for (const Case& c :
         {Case{4, 2, 2 / 3.0f, 2, true}, Case{1, 0, 0, 0, false}, Case{7, 7, 1, 7, true}, Case{3, 0, 0, 0, true}}) {
        bar.UpdateBar(c.stages, c.done);
        EXPECT_NEAR(bar.progressBar->FillAmount(), c.fill, 1e-5f) << c.stages;
        EXPECT_EQ(bar.progressBarTransform->GetNode().IsActiveSelf(), c.shown);
        int checked = 0, shownMarks = 0;
        for (const auto& mark : bar.Marks()) {
            shownMarks += mark->GetNode().IsActiveSelf();
            // A check mark counts just when its own mark is active, since a hidden mark may still
            // have its check switched on.
            checked += mark->GetNode().IsActiveSelf() && mark->checkMark->IsActiveSelf();
        }
        EXPECT_EQ(shownMarks, c.stages);
        EXPECT_EQ(checked, c.checked);
    }
    bar.UpdateBar(4, 2);
    const float width = bar.progressBarTransform->Size().x;
    // The last of four marks, index 3, has to sit at the very end of the bar.
    EXPECT_NEAR(RectOf(bar.Marks()[3]->GetNode()).AnchoredPosition().x, width, 0.01f);
}

TEST_F(WorldsJourney, AfterAWorldTheListWalksToTheNextOnceNoPageIsShowing) {
    // With this result the list opens one world back, at index 0, and shows the state from before
    // the win: the first world in progress and the second locked.
    Campaign().SetBattleEndType(BattleEndType::CompleteWorld);
    GameController::Current()->uiController->uiPages->OpenJoinDiscord();
    driver.Wait(1);
    worlds.OnMenuStateChanged(MenuState::Worlds);
    driver.Wait(2);
    // The animation has begun but waits for the page, so after 2 the list has still not moved.
    EXPECT_TRUE(worlds.IsAnimating());
    EXPECT_EQ(worlds.uiSnappingScrollRect->CurrentTargetIndex(), 0);
    EXPECT_EQ(worlds.Visuals()[0]->CurState(), InProgress);
    EXPECT_EQ(worlds.Visuals()[1]->CurState(), Locked);

    driver.Tap("Negative");
    driver.Wait(0.5f);
    // Closing the page lets the first world turn to completed, while the walk to the next one is
    // still to come.
    EXPECT_EQ(worlds.Visuals()[0]->CurState(), Completed);
    EXPECT_TRUE(worlds.IsAnimating());
    // A short settle keeps this swipe inside the animation. Had it worked, the index would have
    // changed before the list moved by itself.
    Swipe(1, 0.1f); // still frozen
    EXPECT_EQ(worlds.uiSnappingScrollRect->CurrentTargetIndex(), 0);

    driver.Wait(1.5f);
    EXPECT_FALSE(worlds.IsAnimating());
    EXPECT_EQ(worlds.uiSnappingScrollRect->CurrentTargetIndex(), 1);
    EXPECT_EQ(worlds.Visuals()[1]->CurState(), InProgress);
    // Swiping works again after the animation, which shows that the freeze was lifted.
    Swipe(1);
    EXPECT_EQ(worlds.uiSnappingScrollRect->CurrentTargetIndex(), 2);
}

TEST_F(WorldsJourney, LeavingDuringTheUnlockAnimationLeavesTheListDraggable) {
    Campaign().SetBattleEndType(BattleEndType::CompleteStage);
    Open(MenuState::Stages, 0.5f);
    EXPECT_TRUE(stages.IsAnimating());
    // Leaves about 0.5 into the animation, so its end has to be brought about by closing the
    // screen.
    Open(MenuState::Worlds);
    EXPECT_FALSE(stages.IsAnimating());
    EXPECT_FALSE(stages.IsVisible());

    // Clears the result, otherwise opening the stages again would ask for the same animation.
    Campaign().SetBattleEndType(BattleEndType::Invalid);
    Open(MenuState::Stages);
    EXPECT_FALSE(stages.IsAnimating());
    EXPECT_EQ(stages.CurrentStageIndex(), 2);
    // A freeze left over from the interrupted animation would show here as a swipe that does
    // nothing.
    Swipe(1);
    EXPECT_EQ(stages.CurrentStageIndex(), 3);
}

TEST_F(WorldsJourney, TheStagesOfEachWorldShowWhatTheyHold) {
    Open(MenuState::Stages);
    EXPECT_THAT(States(stages, 4), ElementsAre(Completed, Completed, InProgress, Locked));
    EXPECT_EQ(TextOf(*stages.titleText), "2-3 Back Alley");
    EXPECT_EQ(TextOf(*stages.stageProgressText), "Top battle: 0/10");
    EXPECT_TRUE(stages.rewards->GetNode().IsActiveSelf());
    EXPECT_EQ(stages.rewards->rewardIcon->GetSprite(), ArtSettings().iconSets->currencies.GetSpriteForHardCurrency(20));
    EXPECT_EQ(TextOf(*stages.rewards->rewardText), "Complete Back Alley to claim");

    Swipe(1);
    EXPECT_EQ(TextOf(*stages.stageProgressText), "Locked");
    driver.Tap(Vector2(270, 500)); // the lock names the stage before it
    driver.Wait(0.3f);
    // The locked card at index 3 names the stage before it, index 2 of world index 1, which reads
    // 2.3.
    EXPECT_EQ(TextOf(*stages.Visuals()[3]->popUp->infoPopUpText), "Stage 2.3");
    EXPECT_TRUE(OnScreen::ShowsText("Stage 2.3"));
    EXPECT_FALSE(stages.rewards->GetNode().IsActiveSelf());
    EXPECT_FALSE(stages.startButton->IsInteractable());
    // Heroes announced as new must not be obtainable yet. With an empty list this loop checks
    // nothing, and the next line then expects the widget to be hidden.
    for (CardID id : stages.newHeroes->ShownHeroes())
        EXPECT_FALSE(stages.newHeroes->database->IsCurrentlyDroppable(id));
    EXPECT_EQ(stages.newHeroes->GetNode().IsActiveSelf(), !stages.newHeroes->ShownHeroes().empty());

    Open(MenuState::Worlds);
    Swipe(-1);
    Open(MenuState::Stages);
    EXPECT_EQ(Campaign().CurrentWorldIndex(), 0);
    EXPECT_THAT(States(stages, 6), testing::Each(Completed));
    // In a finished world the list rests on the last stage, index 5 of six.
    EXPECT_EQ(stages.CurrentStageIndex(), 5);
    EXPECT_EQ(TextOf(*stages.stageProgressText), "Completed");

    Open(MenuState::Worlds);
    // The worlds open on the unlocked one again, index 1, and not on the one visited last, so a
    // single swipe reaches index 2.
    Swipe(1);
    Open(MenuState::Stages);
    EXPECT_EQ(Campaign().CurrentWorldIndex(), 2);
    EXPECT_THAT(States(stages, 7), testing::Each(Locked));
    // A locked world has no stage in progress, so its list starts at the first.
    EXPECT_EQ(stages.CurrentStageIndex(), 0);
    EXPECT_FALSE(stages.startButton->IsInteractable());
}

TEST_F(WorldsJourney, TheNewHeroesOfAStageComeInOrderOfRarity) {
    for (int world = 0; world < 5; ++world) {
        for (int stage = 0; stage < 8; ++stage) {
            // Looks for the first stage that announces heroes when locked, checks that one and
            // returns. The indexes are searched so that the test does not depend on which stage it
            // is.
            if (!stages.newHeroes->UpdateHeads(Locked, world, stage)) continue;
            const std::vector<CardID>& heroes = stages.newHeroes->ShownHeroes();
            // Compares rarities and not card ids, so cards of equal rarity may come in any order.
            EXPECT_TRUE(std::ranges::is_sorted(heroes, {}, [](CardID id) { return Card::GetRarity(id); }));
            // The same stage announces nothing once it is in progress.
            EXPECT_FALSE(stages.newHeroes->UpdateHeads(InProgress, world, stage));
            return;
        }
    }
    GTEST_SKIP() << "no stage unlocks heroes";
}

TEST_F(WorldsJourney, WhatCannotBeShownIsReported) {
    UI_WorldStageVisual& card = *worlds.Visuals()[0];
    // The card must have a preview to begin with, or its absence afterwards would prove nothing.
    ASSERT_NE(card.Preview(), nullptr);
    card.UpdateStageVisual(WorldTheme::Invalid, Locked, "Stage 1.1", 2);
    // Exactly one error is expected. Taking the errors here also keeps them out of the next check.
    EXPECT_THAT(TakeLoggedErrors(),
                ElementsAre(testing::HasSubstr("Theme Invalid could not find a suitable preview, index: 2")));
    EXPECT_EQ(card.Preview(), nullptr);

    StageData stage;
    stage.stageName = "Test";
    // A card is a valid reward that this widget has no picture for, so it reports it, hides the
    // icon and empties the text.
    stage.stageReward = RewardDefinition(CardID::C_Knight, 1);
    stages.rewards->UpdateReward(stage);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(testing::HasSubstr("Unfamiliar reward Card did not get visualized")));
    EXPECT_FALSE(stages.rewards->rewardIcon->GetNode().IsActiveSelf());
    EXPECT_EQ(TextOf(*stages.rewards->rewardText), "");

    stage.stageReward = RewardDefinition(RewardType::Invalid, 0);
    stages.rewards->UpdateReward(stage);
    EXPECT_FALSE(stages.rewards->rewardIcon->GetNode().IsActiveSelf());
}

TEST_F(WorldsJourney, TheStartButtonStartsTheCentredStage) {
    Modes().SetRunState(RunState::Menu);
    Open(MenuState::Stages);
    // Moves from stage index 2 to 1, so that the start can be told apart from one that takes the
    // furthest unlocked stage.
    Swipe(-1);
    driver.Tap("Start");
    driver.Wait(0.5f);
    EXPECT_EQ(Campaign().CurrentStageIndex(), 1);
    EXPECT_NE(Modes().RunState(), RunState::Menu);
}

// The way a player goes, by taps alone: from the worlds to the stages and back, and on into a run.
TEST_F(WorldsJourney, PlayLeadsToTheStagesBackReturnsAndStartBeginsTheRun) {
    UI_BottomUI& bar = GameController::Current()->uiController->MenuButtons();
    Modes().SetRunState(RunState::Menu);
    Open(MenuState::Worlds);
    ASSERT_EQ(bar.MenuState(), MenuState::Worlds);

    driver.Tap("Play");
    driver.Wait(1);
    EXPECT_EQ(bar.MenuState(), MenuState::Stages);
    // Exactly one of the two screens may show at a time; the way back checks the reverse.
    EXPECT_TRUE(stages.IsVisible() && !worlds.IsVisible());
    EXPECT_EQ(TextOf(*stages.titleText), "2-3 Back Alley");

    driver.Tap("Back");
    driver.Wait(1);
    EXPECT_EQ(bar.MenuState(), MenuState::Worlds);
    EXPECT_TRUE(worlds.IsVisible() && !stages.IsVisible());

    driver.Tap("Play");
    driver.Wait(1);
    driver.Tap("Start");
    driver.Wait(0.5f);
    // No swipe was made, so the run begins at the stage in progress.
    EXPECT_EQ(Campaign().CurrentStageIndex(), 2);
    EXPECT_NE(Modes().RunState(), RunState::Menu);
    EXPECT_EQ(bar.MenuState(), MenuState::None);
    // The bar changes at once, but the screens get a little longer to disappear.
    driver.Wait(1);
    EXPECT_FALSE(worlds.IsVisible() || stages.IsVisible());
}

// The settings drawer, left open over a locked world, covers the middle of the list where a player would swipe back.
TEST_F(WorldsJourney, APlayerClosesTheSettingsOverALockedWorldAndStartsARun) {
    Modes().SetRunState(RunState::Menu);
    Open(MenuState::Worlds);
    Swipe(1);
    driver.Tap("Gear");
    driver.Wait(1);
    // Makes sure the player really starts out stuck: the world cannot be started and the drawer is
    // in the way.
    ASSERT_FALSE(worlds.startButton->IsInteractable());
    ASSERT_TRUE(OnScreen::CanTap("Drawer/Close"));

    Player player(driver);
    // Ends as soon as a run has begun, or fails at the limit of 3 * 60 = 180 and prints what was
    // on screen.
    EXPECT_TRUE(player.PlayUntil([] { return Modes().RunState() != RunState::Menu; }, 3 * 60)) << OnScreen::Dump();
}

// A step that blocks the way on, for as long as it runs.
class BlockingStep : public Tutorial {
public:
    // Start and completion are opposite readings of one flag, so the test ends the step by setting
    // wanted to false.
    bool CanStart() override { return wanted; }
    bool CanComplete() override { return !wanted; }
    void ChangeToActive() override {}
    void ChangeToDone() override {}
    void CheckStateOnLoad() override {}
    void Save() override {}

    bool wanted = true;
};

TEST_F(WorldsJourney, ARunningStepHoldsTheStagesWhereItWantsThem) {
    Modes().SetRunState(RunState::Menu);
    Open(MenuState::Worlds);
    driver.Tap("Play");
    driver.Wait(1);
    TutorialController& tutorial = *GameController::Current()->tutorial;
    auto& step = Node::Create("Block").Add<BlockingStep>();
    // Set before the step is initialised and activated, so that the block is complete from the
    // moment it runs.
    step.blockedElements = {Element::StartRunButton, Element::StagesBackButton, Element::StageSelectScroll};
    tutorial.tutorials = {step};
    step.Initialize(tutorial);
    App().Local<TutorialHold>().holdSteps = false;
    driver.Wait(0.5f);
    ASSERT_TRUE(tutorial.IsActive());

    EXPECT_FALSE(stages.backButton->IsInteractable());
    // Calls the handler directly, past the button, so the refusal has to come from the handler and
    // not just from a button that is switched off.
    stages.OnStartButtonPressed();
    Swipe(1);
    driver.Wait(0.5f);
    EXPECT_EQ(Modes().RunState(), RunState::Menu);
    // The swipe was swallowed too, and the list is still at the stage it opened on.
    EXPECT_EQ(stages.CurrentStageIndex(), 2);

    step.wanted = false;
    driver.Wait(0.5f);
    ASSERT_FALSE(tutorial.IsActive());
    EXPECT_TRUE(stages.backButton->IsInteractable());
    // The same start, now by a tap, goes through, which shows that it was the step that held it
    // back.
    driver.Tap("Start");
    driver.Wait(0.5f);
    EXPECT_NE(Modes().RunState(), RunState::Menu);
}

} // namespace
