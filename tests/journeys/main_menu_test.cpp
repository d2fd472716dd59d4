/*
 * Plays the menu as a player would: taps go in by a button's name, and the checks read the bar's
 * state, what can be tapped, which text shows and where rectangles lie on the screen. The fixture
 * brings the game up and into its menu before a test body starts, so the bodies begin on the
 * Worlds tab. The accessors look the current controller up at each call, which lets a test quit
 * and launch again in its middle. Time passes through the driver's waits, so a check made straight
 * after a tap sees an animation still under way. The last test stands outside the fixture because
 * it needs a new driver for each size of screen.
 */
#include "ui/menu/main_menu.h"

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/on_screen.h"
#include "engine/animation/animator.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_query.h"
#include "framework/build_info/build_info_runtime.h"
#include "game/player/player_game_settings.h"
#include "game/root/game_controller.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_game_mode.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "screens/prompts/join_discord_page.h"
#include "screens/widgets/info_pop_up.h"
#include "support/screen_shapes.h"
#include "tutorial/tutorial_controller.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/kit.h"
#include "ui/menu/bottom_ui.h"
#include "ui/menu/sidebar.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/quests/quest_controller.h"
#include "ui/quests/quest_visuals.h"
#include "ui/shell/discord_button.h"
#include "ui/shell/settings_menu.h"
#include "ui/shell/ui_controller.h"
#include "ui/worlds/stage_select.h"
#include "ui/worlds/world_select.h"

namespace {

class MainMenuJourney : public testing::Test {
protected:
    MainMenuJourney() { EnterMenu(); }

    // Kept apart from the constructor because some tests quit and come back through it. The order
    // is fixed: Game() dereferences the current controller, so the run state can be set only after
    // WaitForGame() has returned.
    void EnterMenu() {
        driver.Launch();
        driver.WaitForGame();
        Game().GameMode().SetRunState(RunState::Menu);
        SetBattlePassLesson(TutorialState::Completed); // the side buttons wait for it
        driver.Wait(1);
    }

    // Changing the lesson is followed by the sidebar's own handler for closed milestones, so the
    // sidebar gets its cue without the page being played through. Callers wait a second before
    // they look at the buttons.
    static void SetBattlePassLesson(TutorialState state) {
        Game().tutorial->SetFTUE_BattlePass(state);
        Ui().sidebar->OnClosedBattlePassMilestones();
    }

    // Fetched anew at each call, since the controller after a restart need not be the one from
    // before. Nothing here tests for null, so the game has to be up.
    static GameController& Game() { return *GameController::Current(); }
    static UIController& Ui() { return *Game().uiController; }
    static UI_BottomUI& Bar() { return Ui().MenuButtons(); }

    // The default of 0.6 seconds serves the changes of tab. Presses that open or close the
    // settings or a page pass a whole second instead.
    void Press(std::string_view name, float wait = 0.6f) {
        driver.Tap(name);
        driver.Wait(wait);
    }

    Driver driver;
};

TEST_F(MainMenuJourney, TabsSwitchOneAtATimeAndTheCampaignKeepsItsSideButtons) {
    EXPECT_EQ(Bar().MenuState(), MenuState::Worlds);
    EXPECT_TRUE(OnScreen::CanTap("Gear") && OnScreen::CanTap("Community"));

    Press("Collection");
    EXPECT_EQ(Bar().MenuState(), MenuState::Collection);
    EXPECT_TRUE(Bar().collectionButton->IsActive() && !Bar().worldsButton->IsActive());
    // The "or" inside EXPECT_FALSE demands that neither button can be tapped, just as the "and"
    // above demands that both can.
    EXPECT_FALSE(OnScreen::CanTap("Gear") || OnScreen::CanTap("Community"));

    // A tab screen that is still closing holds the bar where it is.
    Node& node = AddRect(Ui().mainMenu->GetNode(), "Closing", Place::Fill());
    // A bare screen joins the menu's list by hand. Opening and closing it with no wait between
    // leaves it in the middle of its closing when the next tap arrives.
    auto& tab = node.Add<UI_MenuBase>();
    tab.animator = Kit::Page(node).animator;
    tab.Initialize(*Ui().mainMenu);
    Ui().mainMenu->menuScreens.emplace_back(tab);
    tab.Open();
    tab.Close();
    // A plain tap without Press, because its wait would give the closing time to end before the
    // state is read.
    driver.Tap("Shop");
    EXPECT_EQ(Bar().MenuState(), MenuState::Collection);
    // Lets the closing screen finish, so that the bar follows the presses below again.
    driver.Wait(0.6f);

    // Stages is entered directly, then left for the shop. The Worlds button must now lead back to
    // Stages, although the Worlds tab was open earlier in this test.
    Bar().ChangeMenuState(MenuState::Stages);
    Press("Shop");
    Press("Worlds");
    EXPECT_EQ(Bar().MenuState(), MenuState::Stages); // the last of worlds and stages
    EXPECT_TRUE(OnScreen::CanTap("Gear"));
}

TEST_F(MainMenuJourney, TheCornerButtonsStayClearOfAFullQuestStrip) {
    CampaignQuestController& quests = Game().GameMode().campaignGameMode->Quests().Campaign();
    std::vector<QuestState> three = quests.ActiveQuests();
    ASSERT_FALSE(three.empty());
    // Brings the strip to exactly three quests: one active quest becomes three copies of itself,
    // and four would be cut to three. The assertion above has to come first, since front() of an
    // empty vector is undefined.
    three.resize(3, three.front());
    quests.OverrideActiveQuests(three);
    Game().GameMode().campaignGameMode->Quests().CheatCompleteQuests();
    Bar().ChangeMenuState(MenuState::Stages);
    driver.Wait(1.5f);

    const UI_Sidebar& side = *Ui().sidebar;
    const std::vector<const Node*> buttons = {&Ui().settingsMenu->toggleButton->GetNode(),
                                              &side.discordButton->GetNode(), &side.battlePassButton->GetNode()};
    for (const Ref<UI_QuestVisuals>& card : Ui().hud->topUI->quests->questVisuals) {
        // A hidden card might overlap nothing and pass without proving anything, so cards and
        // buttons must both be active before their places are compared.
        ASSERT_TRUE(card->GetNode().IsActiveInHierarchy());
        const Rect place = UiQuery::ScreenRect(card->GetNode());
        for (const Node* button : buttons) {
            ASSERT_TRUE(button->IsActiveInHierarchy()) << button->Name();
            // Both places are in screen space, because the cards and the corner buttons hang under
            // different parents and their local rectangles could not be compared.
            EXPECT_TRUE(place.Intersection(UiQuery::ScreenRect(*button)).IsEmpty())
                << button->Name() << " covers " << card->GetNode().Name();
        }
    }
}

TEST_F(MainMenuJourney, ALockedTabShakesAtMostOnceASecondAndExplains) {
    BottomUIButton& events = *Bar().eventsButton;
    ASSERT_TRUE(events.Locked());
    driver.Tap("Events");
    EXPECT_TRUE(events.infoPopUp->IsActiveSelf());
    EXPECT_TRUE(OnScreen::ShowsText("Unlocks in "));
    driver.Wait(0.6f);
    driver.Tap("Events"); // within 1.1 seconds: the bubble is not shown again
    // The second tap came 0.6 seconds after the first, so this point is 2.5 seconds after the
    // first and 1.9 after the second. A bubble started again by the second tap would have had less
    // time to hide.
    driver.Wait(1.9f);
    EXPECT_TRUE(events.info->infoPopUp->IsInState("Hidden"));
    EXPECT_EQ(Bar().MenuState(), MenuState::Worlds);

    // The bubble is up once more, and moving to another tab must put it away at once instead of
    // leaving it to run out.
    driver.Tap("Events");
    Press("Collection");
    EXPECT_FALSE(events.infoPopUp->IsActiveSelf());
}

TEST_F(MainMenuJourney, TheSettingsKeepTheirDrawerAndSurviveARestart) {
    Press("Gear", 1);
    ASSERT_TRUE(Ui().settingsMenu->IsOpened());
    // The music starts switched on, so one press leaves it off. After the restart below, one more
    // press brings it back.
    Press("Music");
    EXPECT_FALSE(Game().playerGameSettings->MusicEnabled.Setting());

    Press("Collection");
    EXPECT_FALSE(Ui().settingsMenu->IsOpened() || OnScreen::CanTap("Music"));
    // The drawer went away with its tab but was not closed by the player, so it has to return
    // open, with no second press on the gear.
    Press("Worlds", 1);
    EXPECT_TRUE(Ui().settingsMenu->IsOpened() && OnScreen::CanTap("Music"));

    // The driver and its device live on while the game ends, so the next launch finds what the
    // game had stored.
    driver.Quit();
    EnterMenu();
    EXPECT_FALSE(Game().playerGameSettings->MusicEnabled.Setting());
    Press("Gear", 1);
    // Taken after the relaunch, as the settings menu of the first launch belongs to a game that
    // has ended.
    const UI_SettingsPanelOption& music = *Ui().settingsMenu->soundSettings->musicSettings;
    // The value and the picture are checked apart: a newly built switch could hold the right value
    // and still stand in its "on" pose.
    EXPECT_TRUE(!music.IsOn() && music.animator->IsInState("OffState"));
    Press("Music");
    EXPECT_TRUE(Game().playerGameSettings->MusicEnabled.Setting());
    Press("Close", 1);
    EXPECT_FALSE(Ui().settingsMenu->IsOpened() || OnScreen::CanTap("Music"));
}

// A player reporting a fault finds the version and the build in the settings, on one line inside the drawer, even with
// a long name of the system.
TEST_F(MainMenuJourney, TheSettingsSayWhichBuildThisIs) {
    // The constructor has already launched with the default identity, so the game must be started
    // again to come up with this one.
    driver.Quit();
    driver.Device().identity.systemRelease = "7.3.0-fc-v793";
    driver.Device().identity.deviceModel = "Linux x86_64";
    EnterMenu();
    const std::string build = BuildInfoRuntime::BuildInfoString();
    ASSERT_NE(build, "N/A");
    const std::string shown = "v" + driver.Device().Identity().version + " (" + build + ")";
    // With the drawer shut the text must be absent, which proves that the later match comes from
    // the drawer and not from some other part of the menu.
    EXPECT_FALSE(OnScreen::ShowsText(shown));
    Press("Gear", 1);
    EXPECT_TRUE(OnScreen::ShowsText(shown)) << OnScreen::Dump();

    Node& menu = Ui().settingsMenu->GetNode();
    Text& line = menu.FindDescendant("BuildInfo")->Require<Text>();
    // As wide as the options above it at most, which keep the drawer's margin, and every letter inside that.
    constexpr float rounding = 0.01f;
    const RectTransform& options = RectOf(*menu.FindDescendant("Options"));
    // The line's bounds are turned into the options' own space, so that both rectangles share one
    // origin and scale before their edges are compared.
    const Rect inOptions = RectOf(line.GetNode()).BoundsIn(options.GetNode());
    EXPECT_GE(inOptions.min.x, options.LocalRect().min.x - rounding);
    EXPECT_LE(inOptions.max.x, options.LocalRect().max.x + rounding);
    const Rect place = RectOf(line.GetNode()).LocalRect();
    const TextLayout& glyphs = line.Glyphs();
    ASSERT_FALSE(glyphs.glyphs.empty());
    // With a single line, the first glyph marks the left end and the last one the right end, so
    // two comparisons cover the whole text. On two lines the last glyph could stand anywhere.
    EXPECT_EQ(glyphs.lineCount, 1);
    EXPECT_GE(glyphs.glyphs.front().cell.min.x, place.min.x - rounding);
    EXPECT_LE(glyphs.glyphs.back().cell.max.x, place.max.x + rounding);
}

TEST_F(MainMenuJourney, TheCommunityButtonOpensItsInvitationWhichTakesOneAnswer) {
    SetBattlePassLesson(TutorialState::NotStarted);
    driver.Wait(1);
    EXPECT_FALSE(OnScreen::CanTap("Community"));
    // An ignored lesson counts as over just as a completed one does, so the button has to come
    // back.
    SetBattlePassLesson(TutorialState::Ignored);
    driver.Wait(1);

    Press("Community", 1);
    ASSERT_TRUE(Ui().uiPages->joinDiscord->IsVisible());
    // No wait follows, so that the next two checks catch the page while it fades.
    driver.Tap("Negative");
    // The page is still fading, but takes no further tap.
    EXPECT_TRUE(Ui().uiPages->joinDiscord->IsVisible());
    EXPECT_FALSE(OnScreen::CanTap("Positive"));
    // Gives a late reaction time to arrive before the list of opened links is found empty.
    driver.Wait(1);
    EXPECT_THAT(driver.Device().Links().opened, testing::IsEmpty());
}

} // namespace

// On every shape of screen the side buttons stand on the screen beside the worlds and the stages, clear of every card
// in the list, the neighbours' too, and of the tab's other parts.
TEST(SideButtonsOnScreen, KeepOffTheCardsAndTheTabsPartsOnEveryShapeOfScreen) {
    for (const PixelSize size : everyShapeOfScreen) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        // Made inside the loop, so each shape of screen gets a newly launched game and nothing
        // carries over from the size before.
        Driver driver({.size = size});
        driver.Launch();
        driver.WaitForGame();
        GameController& game = *GameController::Current();
        game.GameMode().SetRunState(RunState::Menu);
        CampaignGameMode& campaign = *game.GameMode().campaignGameMode;
        // Worlds count from zero: the second world is current, so the first one is there as a
        // neighbour whose card might reach under the buttons.
        campaign.SetUnlockedWorld(1);
        campaign.SetUnlockedStage(0);
        campaign.SetCurrentWorldIndex(1);
        game.tutorial->SetFTUE_BattlePass(TutorialState::Completed);
        UIController& ui = *game.uiController;
        ui.sidebar->OnClosedBattlePassMilestones();
        for (const MenuState state : {MenuState::Worlds, MenuState::Stages}) {
            SCOPED_TRACE(state == MenuState::Worlds ? "worlds" : "stages");
            ui.MenuButtons().ChangeMenuState(state);
            driver.Wait(1.5f);
            ASSERT_TRUE(ui.sidebar->IsShown());
            // The two branches of a conditional need one common type, hence the casts to the
            // shared base.
            const UI_WorldStageBase& tab = state == MenuState::Worlds
                                               ? static_cast<UI_WorldStageBase&>(ui.WorldSelect())
                                               : static_cast<UI_WorldStageBase&>(ui.StageSelect());
            // Gathered anew for each tab, since the title, the start button and the cards belong
            // to the tab on show. The names serve the failure message.
            std::vector<std::pair<std::string, const Node*>> parts = {
                {"the title", tab.titleText->GetNode().Parent()},
                {"the start button", &tab.startButton->GetNode()},
                {"the gear", &ui.settingsMenu->toggleButton->GetNode()},
                {"the menu's bar", ui.MenuButtons().GetNode().FindDescendant("Bar")},
            };
            for (const Ref<UI_WorldStageVisual>& card : tab.Visuals()) parts.emplace_back("a card", &card->GetNode());
            for (const Ref<UI_QuestVisuals>& quest : ui.hud->topUI->quests->questVisuals)
                parts.emplace_back("a quest", &quest->GetNode());
            if (state == MenuState::Worlds) {
                parts.emplace_back("the progress bar", &ui.WorldSelect().progressBar->GetNode());
            } else {
                const UI_StageSelect& stages = ui.StageSelect();
                parts.emplace_back("the back button", &stages.backButton->GetNode());
                parts.emplace_back("the reward", &stages.rewards->GetNode());
                parts.emplace_back("the new heroes", &stages.newHeroes->GetNode());
            }
            for (const Node* button :
                 {&ui.sidebar->discordButton->GetNode(), &ui.sidebar->battlePassButton->GetNode()}) {
                ASSERT_TRUE(button->IsActiveInHierarchy()) << button->Name();
                const Rect box = UiQuery::ScreenRect(*button);
                // Two opposite corners are enough: a rectangle whose least and greatest points lie
                // within the bounds lies within them entirely.
                EXPECT_TRUE(OnScreen::Bounds().Contains(box.min) && OnScreen::Bounds().Contains(box.max))
                    << button->Name() << " leaves the screen";
                for (const auto& [what, part] : parts) {
                    // A part that was not found or is switched off cannot be covered, so it is
                    // passed over. The buttons themselves get no such leave and must be active.
                    if (!part || !part->IsActiveInHierarchy()) continue;
                    const Rect other = UiQuery::ScreenRect(*part);
                    EXPECT_TRUE(box.Intersection(other).IsEmpty()) << button->Name() << " covers " << what;
                }
            }
        }
    }
}
