/*
 * Checks that a run resumes from its save in a state it can continue from, and that odd saved
 * values do no lasting harm. The first test asks the saved record alone for its resume state. The
 * others edit the stored record or drive the live controller, and those that start the game again
 * then go through game->GameMode() afresh, not through a reference taken before.
 */
#include "game/run/game_mode_controller.h"

#include "game/game_test.h"

using RunStateTest = GameTest;

TEST(RunStateRepair, ARunResumesAtASafeState) {
    using enum RunState;
    // Each row holds the saved state, then the state to resume in for the campaign and for a
    // multiplayer event, with the record's third member left empty. A saved DeletePawn, for
    // example, resumes as PreparingForBattle in the campaign but as Menu in the event.
    const struct {
        RunState saved, campaign, arena;
    } cases[] = {
        {Menu, Menu, Menu},
        {PrepareRound, PrepareRound, Menu},
        {ChoosingPawn, ChoosingPawn, ChoosingPawn},
        {DeletePawn, PreparingForBattle, Menu},
        {PawnSpawn, PreparingForBattle, Menu},
        {PreparingForBattle, PreparingForBattle, PreparingForBattle},
        {Battle, PreparingForBattle, Battle},
        {WinningSequence, PrepareRound, WinningSequence},
        {LosingSequence, Menu, LosingSequence},
        {Event_AddedPawn, ChoosingPawn, ChoosingPawn},
        {Event_EditSetup, ChoosingPawn, Event_EditSetup},
    };
    for (const auto& [saved, campaign, arena] : cases) {
        // The extra parentheses are needed: without them the preprocessor would split the braced
        // initializer at its commas into further macro arguments.
        EXPECT_EQ((GameModeControllerState{saved, GameModeType::Campaign}.ResumeState()), campaign) << EnumName(saved);
        EXPECT_EQ((GameModeControllerState{saved, GameModeType::MultiplayerEvent}.ResumeState()), arena)
            << EnumName(saved);
    }

    for (const RunState saved : {DeletePawn, ChoosingPawn}) {
        for (const GameModeType mode : {GameModeType::Campaign, GameModeType::MultiplayerEvent}) {
            // One card in the third member overrides the table: both saved states then resume as
            // DeletePawn in either mode, though ChoosingPawn without it resumes as itself.
            const GameModeControllerState benchFull{saved, mode, {{CardID::C_Rogue, 1}}};
            EXPECT_EQ(benchFull.ResumeState(), DeletePawn) << EnumName(saved);
        }
    }
}

TEST_F(RunStateTest, AnUnknownSavedGameModeStartsTheCampaign) {
    KillWithSaved<GameModeControllerState>("GameModeController", [](GameModeControllerState& saved) {
        saved.currentGameMode = static_cast<GameModeType>(2147483647);
    });
    EXPECT_TRUE(game->GameMode().CampaignActive());
}

TEST_F(RunStateTest, ARequestForTheCurrentStateOrUnderTheLockIsIgnored) {
    GameModeController& machine = game->GameMode();
    int changes = 0;
    machine.onRunStateChanged.AddListener(game.Get(), [&] { ++changes; });

    machine.SetRunState(machine.RunState());
    machine.lockStateChange = true;
    machine.SetRunState(RunState::Menu);
    // One check covers both refusals, the request for the state already held and the one made
    // under the lock.
    EXPECT_EQ(changes, 0);

    machine.lockStateChange = false;
    machine.SetRunState(RunState::Menu);
    EXPECT_EQ(changes, 1);
    // The listener captures a local by reference and is registered for this game object, so it is
    // removed before the restart.
    machine.onRunStateChanged.RemoveListeners(game.Get());
    Relaunch();
    EXPECT_TRUE(game->GameMode().IsInMenu());
}

// A damaged save may hold the largest int in any of the lifetime counts: counting on stops there, and never wraps to
// a negative count that lessons and offers would read as a new player's.
TEST_F(RunStateTest, LifetimeCountsAtTheLimitOfAnIntStayThere) {
    KillWithSaved<GameModeControllerState>("GameModeController", [](GameModeControllerState& saved) {
        for (int* count : {&saved.totalBattlesCompleted, &saved.totalBattlesWon, &saved.totalBattlesLost,
                           &saved.totalRunsStarted, &saved.totalRunsCompleted, &saved.totalRunsLost})
            *count = INT_MAX;
    });
    GameModeController& machine = game->GameMode();
    machine.HandleBattleWin();
    machine.HandleBattleLose();
    machine.HandleCampaignRunStarted();
    machine.HandleRunWon();
    machine.HandleRunLost();
    // Without a limit, INT_MAX + INT_MAX would overflow a signed int, so adding in bulk must stop
    // there just as single counts do.
    machine.CheatAddBattlesWon(INT_MAX);
    machine.CheatAddTotalLostRunsCompleted(INT_MAX);
    Relaunch();
    for (const int count : {game->GameMode().TotalBattlesCompleted(), game->GameMode().TotalBattlesWon(),
                            game->GameMode().TotalBattlesLost(), game->GameMode().TotalRunsStarted(),
                            game->GameMode().TotalRunsCompleted(), game->GameMode().TotalRunsLost()})
        EXPECT_EQ(count, INT_MAX);
}
