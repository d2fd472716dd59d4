/*
 * Takes one animated panel through waiting, showing and closing on its own canvas. The test flips
 * a flag that the panel's wait condition reads, then compares its busy, requested and visible
 * answers after each stretch of time.
 */
#include "ui/pages/ui_animated.h"

#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "ui/kit/kit.h"

namespace {

struct PatientPanel : UIAnimated {
    bool WaitForConditions() const override { return mustWait; }

    bool mustWait = false;
};

using AnimatedPanel = EngineTest;

TEST_F(AnimatedPanel, WaitsShowsAndClosesAfterItsDelay) {
    Node& node = AddRect(Node::Create("Canvas").Add<Canvas>().GetNode(), "Panel");
    auto& panel = node.Add<PatientPanel>();
    panel.animator = Kit::Page(node).animator;

    panel.mustWait = true;
    panel.Open();
    // Closing is not taken up while the opening still waits: a second later the panel is still
    // requested.
    panel.Close();
    Run(1);
    EXPECT_TRUE(panel.IsBusy() && panel.IsRequestedOrVisible() && !panel.IsVisible());
    panel.mustWait = false;
    Run(1);
    EXPECT_TRUE(panel.animator->IsInState("Shown"));
    EXPECT_FALSE(panel.IsBusy());

    panel.Close();
    Run(0.2f);
    EXPECT_TRUE(panel.IsBusy() && panel.IsVisible());
    // Nor does this request cancel the closing under way.
    panel.Open();
    Run(0.1f);
    EXPECT_FALSE(node.IsActiveSelf() || panel.IsBusy() || panel.IsRequestedOrVisible());

    panel.Open();
    EXPECT_TRUE(panel.IsVisible() && !panel.IsBusy());
    panel.SetClosed();
    panel.Open();
    EXPECT_TRUE(panel.IsVisible());
}

} // namespace
