/*
 * Exercises the developer tools inside a running game: snapshots of the save, the options panel
 * with its checks, the drawn hand and the steering by swipe or key. The fixture switches the tools
 * on before the launch, and the tests then find the tools in the scene graph. Input goes through
 * the simulated platform and takes effect only as frames are stepped, so the tests push first,
 * step next and look last.
 */
#include "game/developer/developer_tools.h"

#include "engine/scene/scene_graph.h"
#include "engine/text/text.h"
#include "engine/ui/ui_query.h"
#include "framework/core/core.h"
#include "game/developer/developer_views.h"
#include "game/developer/direction_controller.h"
#include "game/game_test.h"
#include "game/run/game_mode_controller.h"
#include "modes/campaign/campaign_settings.h"
#include "platform/files.h"
#include "support/logged_errors.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class DeveloperTools : public GameTest {
protected:
    void SetUp() override {
        // Has to come before `Launch`, which builds the game with or without the tools.
        EnableDeveloperTools();
        Launch();
        EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("refusing to work until you fix it")));
    }

    static SaveSlots& Slots() { return *Root().saveSlots; }

    template <class Tool>
    Tool& Find() {
        // Inactive nodes are searched too, because tools stay hidden until they are asked for. A
        // tool that is not in the scene would be a null dereference here.
        return *app->Graph().Root().GetInChildren<Tool>(Search::IncludeInactive);
    }

    void WinAndSave() {
        game->GameMode().CheatAddBattlesWon(1);
        Root().SaveData();
    }

    void Point(RawPointerEvent::Action action, float x, float y) {
        platform.Input().Push(RawPointerEvent{action, x, y});
        // A frame for this event alone, so that a press and its release arrive in different
        // frames.
        Step();
    }
};

// The save alternates between two preferences, so both an odd and an even number of saves must do.
class SnapshotAfterSaves : public DeveloperTools, public testing::WithParamInterface<int> {};

// Snapshot 0 is taken before the wins and snapshot 1 after `GetParam()` of them, then as many wins
// follow. With 2, the game stands at 4 when slot 1 is loaded, and the next start must hold 2.
TEST_P(SnapshotAfterSaves, ComesBackAtTheNextStart) {
    Slots().SaveSlot();
    for (int i = 0; i < GetParam(); ++i) WinAndSave();
    // File names carry the time, so a second has to pass for the two snapshots to get names of
    // their own.
    Run(1);
    Slots().SaveSlot();
    for (int i = 0; i < GetParam(); ++i) WinAndSave();

    ASSERT_TRUE(Slots().LoadSlotData(1, true));
    // A write between the load and the quit must not bring the old state back over the loaded
    // snapshot.
    game->SaveGame().SetInt("Late", 1);
    Step();
    EXPECT_TRUE(app->HasQuit());
    Relaunch();
    EXPECT_EQ(game->GameMode().TotalBattlesWon(), GetParam());
    // The tools were switched on for the first launch only, so the new start has no `saveSlots`.
    EXPECT_FALSE(Root().saveSlots);
}

INSTANTIATE_TEST_SUITE_P(, SnapshotAfterSaves, testing::Values(1, 2));

TEST_F(DeveloperTools, ChangingASlotLeavesTheOthersAlone) {
    // Its name would sort ahead of the dated ones, yet slot 0 below must be a real snapshot.
    Files::Replace(SaveSlots::StorageLocation() / "0-junk.dat", "junk");
    for (int i = 0; i < 2; ++i) {
        Slots().SaveSlot();
        Run(1);
    }
    EXPECT_THAT(Slots().Savegames()[0].filename, testing::MatchesRegex("2025-Mar-03-12-00-.._Skirmvale.dat"));
    EXPECT_THAT(Slots().Savegames()[0].saveInfo, StartsWith("Version: 1.2.0\nCampaign: - Unlocked world: 1"));

    // Saving into slot 0 overwrites it instead of adding a slot, so the next open slot is still 2.
    Slots().SaveSlot(0);
    Slots().ReplaceNoteInfo(1, "Before the boss");
    EXPECT_EQ(Slots().NextOpenSlot(), 2);
    EXPECT_FALSE(Slots().SaveSlotData(1, false));

    // The deleted slot keeps its place in the list, and cannot be loaded, until the refresh closes
    // the gap. Then the former slot 1 is slot 0, known by its note.
    Slots().DeleteSlot(0);
    EXPECT_FALSE(Slots().LoadSlotData(0, true));
    EXPECT_FALSE(Slots().LoadState("junk"));
    Slots().RefreshSlotsList();
    ASSERT_EQ(Slots().SlotCount(), 1);
    EXPECT_EQ(Slots().Savegames()[0].saveInfo, "Before the boss");
}

// A record may come with keys that the save does not use; they must not reach the player's
// preferences.
TEST_F(DeveloperTools, ASnapshotCannotSetOtherPreferences) {
    SaveSlots::SlotData record;
    record["Stranger"] = "text";
    Slots().HandleLoadedData(record, false);
    EXPECT_FALSE(platform.Preferences().HasKey("Stranger"));
}

TEST_F(DeveloperTools, NothingShowsUntilItIsAskedFor) {
    auto& options = Find<DeveloperOptions>();
    const Node& tools = *options.GetNode().Parent();
    // Counts the visible graphics under the node that holds the options, after a frame in which
    // pending changes can take effect.
    const auto shown = [&] {
        Step();
        return std::ranges::count_if(UiQuery::VisibleGraphics(),
                                     [&](const auto& visible) { return visible.graphic->GetNode().IsInside(tools); });
    };
    EXPECT_EQ(shown(), 0);

    Find<DebugOptionPins>().pins.at(0).TogglePinned(options);
    EXPECT_EQ(shown(), 1);
    EXPECT_THAT(options.pinnedOptions->GetText(), StartsWith("BuildInfo: "));

    Slots().SaveSlot();
    platform.Input().Push(RawKeyEvent{Key::F2});
    Step();
    EXPECT_TRUE(Find<UI_SaveSlot>().IsActiveAndEnabled());
}

TEST_F(DeveloperTools, ThePanelRunsTheChecksOfTheAuthoredNumbers) {
    auto& options = Find<DeveloperOptions>();
    const auto run = [&](std::string_view name) {
        const auto row = std::ranges::find(options.rows, name, [](const auto& row) { return row.option.name; });
        // Throws with the name, since a row that was renamed would otherwise be read past the end
        // of the list.
        if (row == options.rows.end() || !row->option.action) throw std::runtime_error("no check " + std::string(name));
        // Has to exist before the action runs, to collect what the action logs.
        LoggedMessages logged(LogType::Log);
        row->option.action();
        return logged.messages;
    };
    const std::pair<std::string_view, testing::Matcher<std::string>> checks[] = {
        {"Bloodlust levels", StartsWith("Testing Effect Level for Kill Margins... \nKills:1 | Power Level: ")},
        {"Power of the stage", "Testing Dynamic Power for World: Skirm Meadows and adjustment: 0"},
        {"Most easings of the stage", StartsWith("Max amounts of adjustments that can be done before hitting")},
        {"Event lengths", "Testing event lengths"},
        {"Energy of a day", StartsWith("Recharged a total of ")},
        {"Rank of the rating", StartsWith("The rank for 0 points is ")},
        {"Contestants", StartsWith("Testing AI contestants for with ")},
        {"First contestants", StartsWith("Testing AI contestants for first time with ")},
    };
    for (const auto& [name, first] : checks) {
        const std::vector<std::string> logged = run(name);
        ASSERT_FALSE(logged.empty()) << name;
        EXPECT_THAT(logged.front(), first) << name;
    }
    EXPECT_THAT(run("Contestants").back(), StartsWith("List of contestants generated: "));

    std::vector<StageOrder>& stages = Root().GameSettings().campaign->worlds.at(0).data.stageOrder;
    // Spoils the first number, so that the check has something to repair: it numbers from 1 up to
    // the count of stages and logs nothing.
    stages.front().order = 7;
    EXPECT_THAT(run("Number the stages"), testing::IsEmpty());
    EXPECT_EQ(stages.front().order, 1);
    EXPECT_EQ(stages.back().order, std::ssize(stages));
}

TEST_F(DeveloperTools, TheHandLeavesRingsUntilItRunsOutAndGetsThemBack) {
    auto& cursor = Find<CursorHandController>();
    cursor.GetNode().SetActive(true);
    EXPECT_FALSE(platform.Screen().pointerVisible);
    // Six quick taps use up the rings. `GetCircle` then gives null rather than taking back a ring
    // still on show, and the first ring stays where the tap was.
    for (int i = 0; i < 6; ++i) {
        Point(RawPointerEvent::Action::Down, 100, 300);
        Point(RawPointerEvent::Action::Up, 100, 300);
    }
    EXPECT_EQ(cursor.circleController->GetCircle(), nullptr);
    EXPECT_NEAR(UiQuery::ScreenRect(cursor.circleController->circles[0]->GetNode()).Center().y, 300, 0.1f);
    // After a second the rings have run out and can be handed out again.
    Run(1);
    EXPECT_NE(cursor.circleController->GetCircle(), nullptr);

    cursor.GetNode().SetActive(false);
    EXPECT_TRUE(platform.Screen().pointerVisible);
}

TEST_F(DeveloperTools, SwipesAndKeysGiveADirectionOnRelease) {
    struct Steered : IGoDirection {
        void Go(Direction direction) override { sent.push_back(direction); }
        std::vector<Direction> sent;
    } steered;
    auto& controller = Node::Create("Steering").Add<DirectionController>();
    controller.Setup(steered);
    // Handles the input once a frame, as the controller sees a press and its release as separate
    // changes.
    const auto feed = [&](RawInputEvent event) {
        platform.Input().Push(std::move(event));
        Step();
        controller.HandleInput();
    };

    // The longer axis decides: (30, 10) is Right and (-30, 0) is Left. The tie (10, 10) goes to
    // Up, and (2, 1) is too short to count.
    for (const Vector2 swipe : {Vector2(30, 10), Vector2(10, 10), Vector2(2, 1), Vector2(-30, 0)}) {
        feed(RawPointerEvent{RawPointerEvent::Action::Down, 100, 100});
        // A key pressed and released during a swipe gives no direction; only the S after the
        // swipes does. That makes four directions from four swipes and five key presses.
        feed(RawKeyEvent{Key::D, true});
        feed(RawKeyEvent{Key::D, false});
        feed(RawPointerEvent{RawPointerEvent::Action::Up, 100 + swipe.x, 100 + swipe.y});
    }
    feed(RawKeyEvent{Key::S, true});
    feed(RawKeyEvent{Key::S, false});
    EXPECT_THAT(steered.sent, ElementsAre(Direction::Right, Direction::Up, Direction::Left, Direction::Down));
}

} // namespace
