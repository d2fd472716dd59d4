/*
 * Checks when a loading screen's Open runs its callback: before returning on a fresh screen, later
 * on one still closing.
 */
#include "ui/boot/loading_screen.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

using LoadingScreen = EngineTest;

TEST_F(LoadingScreen, CallsBackAtOnceWhenOpenAndLaterWhenItWasClosing) {
    UI_LoadingScreen& screen = BuildLoadingScreen(AddRect(Node::Create("Canvas").Add<Canvas>().GetNode(), "Screen"));
    int calls = 0;
    screen.Open([&] { ++calls; });
    EXPECT_EQ(calls, 1);

    screen.Close();
    Step(3);
    screen.Open([&] { ++calls; });
    // Together the two runs place the second call between 0.9 and 1.1 seconds after reopening.
    Run(0.9f);
    EXPECT_EQ(calls, 1);
    Run(0.2f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(screen.GetNode().IsActiveSelf() && screen.animator->IsInState("Shown"));
}
