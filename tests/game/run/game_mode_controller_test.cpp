#include "game/run/game_mode_controller.h"

#include "game/game_test.h"

using RunStateTest = GameTest;

TEST(RunStateRepair, ARunResumesAtASafeState) {
    using enum RunState;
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
        EXPECT_EQ((GameModeControllerState{saved, GameModeType::Campaign}.ResumeState()), campaign) << EnumName(saved);
        EXPECT_EQ((GameModeControllerState{saved, GameModeType::MultiplayerEvent}.ResumeState()), arena)
            << EnumName(saved);
    }

    for (const RunState saved : {DeletePawn, ChoosingPawn}) {
        for (const GameModeType mode : {GameModeType::Campaign, GameModeType::MultiplayerEvent}) {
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
    EXPECT_EQ(changes, 0);

    machine.lockStateChange = false;
    machine.SetRunState(RunState::Menu);
    EXPECT_EQ(changes, 1);
    machine.onRunStateChanged.RemoveListeners(game.Get());
    Relaunch();
    EXPECT_TRUE(game->GameMode().IsInMenu());
}
