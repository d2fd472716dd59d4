/*
 * Drives an integer fill bar on a simulated clock and compares three records: the image's fill
 * amount, the distinct texts sent to the outlet and the count of onFilled calls. The fixture wires
 * fill image, text outlet and listeners by hand and takes one Step before a test begins. Tests
 * then set a fill, mostly run the clock, and read the records back.
 */
#include "framework/ui/fillbar.h"

#include "engine/ui/image.h"
#include "framework/text/set_text_core.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;

class FillbarTest : public EngineTest {
protected:
    FillbarTest() {
        bar.fill = node.AddChild("Fill").Add<Image>();
        bar.txtElement = outlet;
        bar.animate = true;
        bar.onFilled.AddListener([this] { ++filled; });
        outlet.onTextChange.AddListener([this](const std::string& text) {
            // Repeats in a row are dropped, so tests can list the counted values without knowing
            // how many frames showed each.
            if (texts.empty() || texts.back() != text) texts.push_back(text);
        });
        Step();
    }

    float Shown() const { return bar.fill->FillAmount(); }

    Node& node = Node::Create("Bar");
    IntFillbar& bar = node.Add<IntFillbar>();
    SetTextEvent& outlet = node.AddChild("Text").Add<SetTextEvent>();
    std::vector<std::string> texts;
    int filled = 0;
};

TEST_F(FillbarTest, AnimatesToFullCountingItsTextAndAnnouncesItOnce) {
    outlet.stringFormat = "{0} XP";
    bar.txtFull = node.AddChild("Full");
    bar.SetText(0, 0, 3, false, false, true);
    EXPECT_FALSE(bar.txtFull->IsActiveSelf());

    bar.SetDeltaTimeMultiplier(2);
    EXPECT_TRUE(bar.SetFill(3, 0, 3, true, true));
    Run(0.25f);
    // A full animation lasts one second, so 0.25 seconds at double speed reach the middle.
    EXPECT_NEAR(Shown(), 0.5f, 0.04f);
    // Asking for the goal already being approached returns false and leaves the running animation
    // alone.
    EXPECT_FALSE(bar.SetFill(3, 0, 3, true, true));
    EXPECT_EQ(filled, 0);

    Run(2);
    EXPECT_THAT(texts, ElementsAre("0 / 3 XP", "1 / 3 XP", "2 / 3 XP", "3 / 3 XP"));
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(bar.txtFull->IsActiveSelf());
    EXPECT_FALSE(outlet.GetNode().IsActiveSelf() || bar.fill->GetNode().IsActiveSelf());
}

TEST_F(FillbarTest, HiddenItJumpsToItsGoalAndNeverAnnounces) {
    bar.SetFill(8, 0, 10, true, false);
    Run(0.4f);
    // Four tenths of the way from -1 to 0.8 is -0.28, which shows as 0.
    EXPECT_EQ(Shown(), 0) << "a bar that was never filled starts from -1";
    node.SetActive(false);
    EXPECT_EQ(Shown(), 0.8f);

    bar.SetFill(10, 0, 10, true, false);
    EXPECT_EQ(Shown(), 1);
    node.SetActive(true);
    Run(2);
    EXPECT_EQ(filled, 0);
}

TEST_F(FillbarTest, AnImmediateFillEndsTheRunningAnimation) {
    bar.SetFill(10, 0, 10, true, true);
    Run(0.2f);
    bar.SetText(2, 0, 10, false, false, true);
    Run(2);
    EXPECT_EQ(Shown(), 0.2f);
    EXPECT_EQ(texts.back(), "2 / 10");
}

TEST_F(FillbarTest, AnAnimationStartedFromOnFilledCanStillBeCutOff) {
    bar.onFilled.AddListener([this] {
        bar.SetFill(0, 0, 10, false, false);
        bar.SetFill(6, 0, 10, true, false);
    });
    bar.SetFill(10, 0, 10, true, false);
    Run(1.5f);
    // The first second fills the bar and fires onFilled; the remaining half second covers half of
    // the way from 0 to 0.6.
    EXPECT_NEAR(Shown(), 0.3f, 0.02f);
    node.SetActive(false);
    EXPECT_EQ(Shown(), 0.6f);
}

TEST_F(FillbarTest, TheCountedTextRoundsHalvesToEven) {
    bar.useDuration = false;
    // At speed 0 the bar stays at one half, so the text counts 0.5 * 5 = 2.5 and shows the even 2.
    bar.animSpeed = 0;
    bar.SetFill(0.5f, false, false);
    bar.SetFill(5, 0, 5, true, true);
    EXPECT_THAT(texts, ElementsAre("2 / 5"));
}

} // namespace
