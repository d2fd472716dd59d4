/*
 * Checks the root of the game as a whole: what a new player holds, when progress is saved, and
 * what a pause stops. The tests change a wallet or a setting, let time pass or send the app a
 * lifecycle change, and then kill the game. As a kill saves nothing, whatever the next start holds
 * must have been written before it.
 */
#include "framework/storage/base_save_controller.h"
#include "game/audio/audio_service.h"
#include "game/cards/card_collection_controller.h"
#include "game/currencies/currency.h"
#include "game/game_test.h"
#include "game/player/player_controller.h"
#include "game/player/player_game_settings.h"
#include "game/run/game_mode_controller.h"

using RootTest = GameTest;

TEST_F(RootTest, ANewPlayerStartsWithSixCommonsAndNoMoney) {
    ASSERT_EQ(game->CardCollection().CardListLength(), 6);
    for (const auto& [id, card] : game->CardCollection().Collection()) {
        EXPECT_EQ(Card::GetRarity(id), Card::Rarity::Common);
        EXPECT_EQ(card.level, 1);
        EXPECT_TRUE(card.hasSeenUnlock && !card.isNewToCollection);
    }
    EXPECT_EQ(game->MediumCurrency().Current(), 0);
    EXPECT_EQ(game->HardCurrency().Current(), 0);
    EXPECT_EQ(game->Player().Avatar(), CardID::C_Knight);
    EXPECT_TRUE(game->HasInternet());
    EXPECT_EQ(game->GameMode().CurrentGameMode(), GameModeType::Campaign);
    EXPECT_EQ(game->GameMode().RunState(), RunState::ChoosingPawn);
}

TEST_F(RootTest, AKillLosesOnlyWhatCameAfterTheLastSave) {
    // The three occasions on which the game saves by itself: the autosave, due within 20.1
    // seconds, the move to the background and the quit.
    const std::function<void()> saves[] = {
        [this] { Run(20.1f); },
        [this] { app->SetPaused(true); },
        [this] { app->Quit(); },
    };
    std::int64_t saved = 0;
    for (const auto& save : saves) {
        // Flips the setting in each round, so that a value left over from the round before would
        // fail the check.
        const bool lowFps = !game->PlayerGameSettings().EnableLowFPSMode.Setting();
        game->PlayerGameSettings().EnableLowFPSMode.SetSetting(lowFps);
        game->HardCurrency().Gain(10, "test");
        game->CardCollection().AddCard(CardID::R_Witch, 1);
        save();
        ++saved;
        // Comes after the save and must be lost: the balance after the third round is 30, not 33.
        game->HardCurrency().Gain(1, "test");
        Kill();

        EXPECT_EQ(game->HardCurrency().Current(), saved * 10);
        EXPECT_EQ(game->CardCollection().GetData(CardID::R_Witch)->total, static_cast<std::uint64_t>(saved));
        EXPECT_EQ(game->PlayerGameSettings().EnableLowFPSMode.Setting(), lowFps);
        // The low setting halves the rate: on a 60 Hz screen, 30 frames a second instead of 60.
        EXPECT_EQ(platform.Screen().TargetFrameRate(), platform.Screen().RefreshRate() / (lowFps ? 2 : 1));
        EXPECT_EQ(game->SaveGame().GetString(GameController::SAVE_LastVersion), "1.2.0");
    }
}

TEST_F(RootTest, TheMusicStopsInTheBackgroundAndComesBack) {
    Run(5);
    ASSERT_TRUE(game->Audio().IsPlaying());
    app->SetPaused(true);
    Run(1);
    EXPECT_FALSE(game->Audio().IsPlaying());
    app->SetPaused(false);
    Run(1);
    EXPECT_TRUE(game->Audio().IsPlaying());
}

TEST_F(RootTest, WhilePausedOnlyTheCalendarMoves) {
    Root().PauseGame();
    const float gameTime = Root().GameTime();
    const DateTime date = GameController::CurrentTimeUtc();
    game->HardCurrency().Gain(10, "test");
    // Longer than the autosave takes to come due, so the balance of 0 after the kill shows that a
    // paused game did not autosave.
    Run(21);

    EXPECT_EQ(Root().GameTime(), gameTime);
    EXPECT_NEAR((GameController::CurrentTimeUtc() - date).TotalSeconds(), 21, 0.1);
    Kill();
    EXPECT_EQ(game->HardCurrency().Current(), 0);
}

TEST_F(RootTest, AnAutosaveThatWasBlockedHappensAsSoonAsItCan) {
    Root().BlockSave();
    game->HardCurrency().Gain(10, "test");
    Run(21);
    // A new game has not saved yet, so a missing key proves that the block held back the autosave
    // due in these 21 seconds.
    EXPECT_FALSE(game->SaveGame().HasKey("CurrencyManager"));

    Root().UnblockSave();
    // One frame is enough: the overdue save is made at once and does not wait for another full
    // interval.
    Step();
    Kill();
    EXPECT_EQ(game->HardCurrency().Current(), 10);
}
