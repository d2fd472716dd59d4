/*
 * Compares a Timer with a GameTimer while the game is paused and again once it runs. The
 * controller supplies the game clock: it adds the frame's delta to gameTime, or nothing while
 * paused.
 */
#include "framework/game_loop/abstract_game_controller.h"
#include "support/engine_test.h"

namespace {

class PausableGame : public AbstractGameController {
public:
    float GameTime() const override { return gameTime; }
    void SetGameTime(float value) override { gameTime = value; }

    bool paused = false;

private:
    void OnCreated() override { RegisterInstance(); }
    void HandleUpdate() override { gameTime += paused ? 0 : Time::Delta(); }

    float gameTime = 0;
};

using GameTimerTest = EngineTest;

TEST_F(GameTimerTest, PausingTheGameHoldsAGameTimerButNotATimer) {
    auto& game = Node::Create("Game").Add<PausableGame>();
    Timer timer;
    GameTimer gameTimer;
    timer.Start();
    gameTimer.Start();

    game.paused = true;
    Run(2);
    EXPECT_TRUE(timer.IsDone());
    EXPECT_FALSE(gameTimer.IsDone());

    // The paused seconds added nothing to gameTime, so the 1.1 s that follow must finish the game
    // timer on their own.
    game.paused = false;
    Run(1.1f);
    EXPECT_TRUE(gameTimer.IsDone());
}

} // namespace
