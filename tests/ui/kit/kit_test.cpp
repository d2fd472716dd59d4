/*
 * Exercises the kit's widgets through the engine's own input: a pointer event is pushed to the
 * platform, a frame runs, and the expectations read clicks, sprites, scales or what UiQuery finds
 * on screen. The widgets hang under one canvas node. Time moves only when a test steps or runs, so
 * the order and length of those calls decide which block, fade or roll is still under way.
 */
#include "ui/kit/kit.h"

#include "engine/text/shaped_text.h"
#include "engine/text/typesetter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_query.h"
#include "framework/ui/fillbar.h"
#include "support/engine_test.h"

namespace {

using Action = RawPointerEvent::Action;
using Kit::Sized;
using testing::ElementsAre;

class KitTest : public EngineTest {
protected:
    // Runs after the member initialisers, so screen is already bound although it is declared
    // further down.
    KitTest() { screen.Add<Canvas>(); }

    // Aims at the middle of the target's rectangle on screen, not at the target itself, so
    // whatever lies on top there may take the event. The step lets it be handled before the caller
    // looks.
    void Point(Action action, const Component& target) {
        const Vector2 at = UiQuery::ScreenRect(target.GetNode()).Center();
        platform.Input().Push(RawPointerEvent{action, at.x, at.y});
        Step();
    }

    void Tap(const Component& target) {
        Point(Action::Down, target);
        Point(Action::Up, target);
    }

    template <class AnyButton>
    AnyButton& Counted(AnyButton& button) {
        button.onClick.AddListener([this] { ++clicks; });
        return button;
    }

    Node& screen = Node::Create("Screen");
    int clicks = 0;
};

TEST_F(KitTest, AnAcceptedTapBlocksTheNextForHalfASecond) {
    KitButton& button = Counted(Kit::TextButton(screen, "Buy", Sized(Theme::button), {"BUY"}));
    button.SetInteractable(false);
    Tap(button);
    button.SetInteractable(true);
    Tap(button);
    EXPECT_EQ(clicks, 1) << "the refused tap started no block";

    Run(0.3f);
    Tap(button);
    EXPECT_EQ(clicks, 1);
    // About 0.55 seconds after the accepted tap but only 0.25 after the ignored one, so this tap
    // counts only if the block runs from the accepted one.
    Run(0.25f);
    Tap(button);
    EXPECT_EQ(clicks, 2) << "the ignored tap did not prolong the block";

    button.core.ResetInteraction();
    Tap(button);
    EXPECT_EQ(clicks, 3);

    SmartToggle& toggle = Kit::Switch(screen, "Sound", Sized(180, 88));
    Tap(toggle);
    Tap(toggle);
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(KitTest, StateEventsNeedTheirSwitchAndTheTintDoesNot) {
    SmartButton& button = Kit::TapArea(screen, "Area");
    std::vector<std::string> heard;
    button.core.onPressed.AddListener([&] { heard.emplace_back("pressed"); });
    button.core.onDisabled.AddListener([&] { heard.emplace_back("disabled"); });
    Color tint;
    button.core.onColorTint.AddListener([&](Color color) { tint = color; });

    Point(Action::Down, button);
    EXPECT_EQ(tint, button.colors.pressed);
    Point(Action::Up, button);
    // The press above came while this was off, so it is absent from heard, although the tint
    // listener did get its colour.
    button.core.useEvents = true;
    Tap(button);
    button.SetInteractable(false);
    EXPECT_THAT(heard, ElementsAre("pressed", "disabled"));
    button.GetNode().DestroyImmediate(); // being disabled raises the tint, which must not outlive the locals
}

TEST_F(KitTest, AHeldButtonRepeatsEverFasterUntilItIsReleasedOrHidden) {
    auto& button = Counted(AddRect<SmartButtonHoldable>(screen, "More"));
    // A half-second block between clicks would swallow the quick repeats counted below.
    button.core.delayInteraction = 0;
    Run(1);

    Point(Action::Down, button);
    Run(0.1f);
    EXPECT_EQ(clicks, 0);
    Run(0.1f);
    EXPECT_EQ(clicks, 1);
    Run(0.4f);
    EXPECT_GT(clicks, 6);

    Point(Action::Up, button);
    clicks = 0;
    Run(0.5f);
    Point(Action::Down, button);
    // Hidden while still held: the release comes when the button is inactive, so hiding alone has
    // to end the hold, or the repeats would resume once it is shown.
    button.GetNode().SetActive(false);
    Point(Action::Up, button);
    button.GetNode().SetActive(true);
    Run(0.5f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(KitTest, AButtonSquashesGreysAndAlwaysComesBack) {
    KitButton& button = Kit::TextButton(screen, "Go", Sized(Theme::button), {"GO", Tone::Gold});
    Point(Action::Down, button);
    Run(0.1f);
    EXPECT_LT(button.body->LocalScale().y, 0.95f);
    Point(Action::Up, button);
    Run(0.5f);
    EXPECT_EQ(button.body->LocalScale(), Vector3(1));

    Tap(button);
    // No frame runs from here to the check, so the scale has to be put back by the switching off
    // and on, not by the squash playing out.
    screen.SetActive(false);
    button.SetInteractable(false);
    screen.SetActive(true);
    EXPECT_EQ(button.body->LocalScale(), Vector3(1));
    // While disabled the face stays grey, but the tone is remembered: enabling brings up red, not
    // the gold it was built with.
    button.SetTone(Tone::Red);
    EXPECT_EQ(button.face->GetSprite(), Theme::Toned("button", Tone::Grey));
    button.SetInteractable(true);
    EXPECT_EQ(button.face->GetSprite(), Theme::Toned("button", Tone::Red));
}

class KitPageTest : public KitTest {
protected:
    // Triggers in one list are all set before any frame runs, so the animator meets them together.
    void Fire(std::initializer_list<const char*> triggers, float thenWait) {
        for (const char* trigger : triggers) page.animator.SetTrigger(trigger);
        Run(thenWait);
    }

    static bool IsAnythingShown() { return !UiQuery::VisibleGraphics().empty(); }
    bool IsReachable() { return UiQuery::FindTapPoint(dialog.close.GetNode()).has_value(); }

    Kit::PageParts page = Kit::Page(screen.AddChild("Page"), {.shaded = true});
    // Needs page.content, so page must stay declared above it.
    Kit::DialogParts dialog = Kit::Dialog(page.content, {.title = "Title"});
};

TEST_F(KitPageTest, IsUnseenAndUntouchableExceptBetweenShowAndHide) {
    EXPECT_FALSE(IsAnythingShown());
    Run(1);
    EXPECT_FALSE(IsAnythingShown() || IsReachable());

    Fire({"Show"}, 0.5f);
    EXPECT_TRUE(IsReachable());
    EXPECT_EQ(page.content.LocalScale(), Vector3(1));

    // Two frames into the fade the page is still drawn but already refuses taps.
    Fire({"Hide"}, 2 * frameLength);
    EXPECT_TRUE(IsAnythingShown());
    EXPECT_FALSE(IsReachable());
    Run(UiMotion::hideDuration);
    EXPECT_FALSE(IsAnythingShown());

    Fire({"Show"}, 0.5f);
    page.animator.GetNode().SetActive(false);
    page.animator.GetNode().SetActive(true);
    Step();
    EXPECT_FALSE(IsAnythingShown());
}

TEST_F(KitPageTest, ARepeatedTriggerDoesNotUndoTheNextOne) {
    // The short pause sends each trigger while the last fade may still be running, the long one
    // after it has settled. A second Hide on a hidden page must not stay pending, or it would
    // close the page after the next Show.
    for (const float pause : {0.05f, 1.0f}) {
        for (const char* trigger : {"Hide", "Hide", "Show", "Show", "Hide"}) Fire({trigger}, pause);
        Run(1);
        EXPECT_TRUE(page.animator.IsInState("Hidden")) << pause;
        for (const char* trigger : {"Show", "Hide", "Hide", "Show"}) Fire({trigger}, pause);
        Run(1);
        EXPECT_TRUE(page.animator.IsInState("Shown")) << pause;
    }
    Fire({"Hide", "Show"}, 1);
    EXPECT_TRUE(page.animator.IsInState("Shown")) << "one page closed and the next opened in the same frame";
}

TEST_F(KitPageTest, AFlagCanHoldItShownFromTheStart) {
    page.animator.SetController(UiMotion::FadeOnFlag(true));
    Step();
    EXPECT_TRUE(IsReachable());
    page.animator.SetBool("Show", false);
    Run(0.3f);
    EXPECT_FALSE(IsAnythingShown());
}

TEST_F(KitPageTest, ADialogGrowsWithItsTextAndThenRests) {
    Text& text = Kit::Paragraph(dialog.content, "Text", Sized(800, 0), "One line");
    Node& answers = Kit::Row(dialog.content, "Answers", Sized(0, Theme::button.y));
    KitButton& yes =
        Kit::TextButton(answers, "Yes", Sized(Theme::button), {"A label too long for it", Tone::Green, Icons::video});
    Fire({"Show"}, 1);
    const float height = RectOf(dialog.window).Height();

    text.SetText("One\nTwo\nThree");
    Step();
    EXPECT_NEAR(RectOf(dialog.window).Height() - height, 2 * text.FontSize() * text.Style().lineHeight, 0.01);
    EXPECT_EQ(text.Glyphs().scale, 1);
    EXPECT_LT(yes.label->Glyphs().scale, 1);
    EXPECT_LT(yes.label->GetRect().BoundsIn(yes.GetNode()).max.x, Theme::button.x / 2);

    // Both counters rise with layout or typesetting work, so equal pairs a second apart mean an
    // idle dialog costs neither.
    const auto work = [] { return std::pair(Layout::RebuildCount(), App().Local<Typesetter>().workCount); };
    const auto settled = work();
    Run(1);
    EXPECT_EQ(work(), settled);
}

TEST_F(KitTest, TabsReportEachNewChoiceOnce) {
    TabBar& bar = Kit::Tabs(screen, "Tabs", Sized(900, 100), {"A", "B", "C"});
    std::vector<int> chosen;
    bar.onSelected.AddListener([&](int index) { chosen.push_back(index); });
    // The first tab starts out chosen, so tapping 0 reports nothing, nor does the second tap on 2:
    // five taps, three reports.
    for (const int index : {0, 2, 2, 1, 2}) Tap(*bar.tabs[index]);
    EXPECT_THAT(chosen, ElementsAre(2, 1, 2));
    EXPECT_FALSE(bar.tabs[0]->face->IsEnabled());
}

TEST_F(KitTest, ACounterRollsAndNeverStopsShortOfItsValue) {
    const auto counter = Kit::Counter(screen, "Coins", Sized(300, 84), Icons::coin);
    counter.number.SetValue(100);
    EXPECT_EQ(counter.text.GetText(), "100");
    counter.number.SetValue(900);
    Run(0.2f);
    EXPECT_THAT(std::stoi(counter.text.GetText()), testing::AllOf(testing::Gt(100), testing::Lt(900)));
    counter.number.SetValue(1250);
    Run(1);
    EXPECT_EQ(counter.text.GetText(), "1,250");

    counter.number.SetValue(7);
    // Hidden before a frame could roll it down, the counter has to jump straight to 7.
    screen.SetActive(false);
    EXPECT_EQ(counter.text.GetText(), "7");
}

TEST_F(KitTest, AFillbarDrivesABar) {
    const auto bar = Kit::Bar(screen, "Cards", Sized(300, 44));
    bar.AddFillbar<IntFillbar>().SetText(3, 0, 4, false, false, true);
    EXPECT_EQ(bar.fill.FillAmount(), 0.75f);
    EXPECT_EQ(bar.text.GetText(), "3 / 4");
}

TEST(Theme, HasArtInEveryTone) {
    // Relies on Night being the last tone and on the values running from 0 without gaps.
    for (int tone = 0; tone <= static_cast<int>(Tone::Night); ++tone) {
        EXPECT_TRUE(Theme::Backdrop(static_cast<Tone>(tone)));
        EXPECT_TRUE(Theme::Toned("button", static_cast<Tone>(tone)));
    }
}

} // namespace
