/*
 * Runs small state machines on a three-node rig and checks the exact pose, fields and calls after
 * a given time. Tracks are laid over the rest pose: moves and turns are added, scales multiply,
 * and fields are replaced. A test fills the machine, hands it to the animator with SetController,
 * sets parameters and steps in quarters of a second. The Probe on the root records calls in order
 * and has a level of 7 at rest, so a field that is put back can be told from one that is not.
 */
#include "engine/animation/animator.h"

#include "engine/animation/state_machine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Probe : Component {
    void Note(int mark) { marks.push_back(mark); }
    void Close() { GetNode().SetActive(false); }

    std::vector<int> marks;
    float level = 7;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() { arm.SetLocalPosition({10, 0, 5}); }

    // The target is an offset from the arm's rest at x = 10, not a position. With seconds at 0
    // both keys fall on the same moment and the arm is at the target at once.
    static AnimationClip Slide(float to, float seconds = 1) {
        return AnimationClip().Move("Arm", {{0, {0, 0}}, {seconds, {to, 0}, Ease::Linear}});
    }

    static AnimationClip Level(float value) { return AnimationClip().Field<&Probe::level>("", {{0, value}}); }

    // A quarter is exact in binary, so sums of steps carry no rounding and most tests can compare
    // positions with EXPECT_EQ.
    void Quarters(int count) {
        for (int i = 0; i < count; ++i) app->Step(0.25f);
    }

    float ArmX() const { return arm.LocalPosition().x; }

    Node& root = Node::Create("Rig");
    Node& arm = root.AddChild("Body").AddChild("Arm");
    Probe& probe = root.Add<Probe>();
    Animator& animator = root.Add<Animator>();
    StateMachine machine;
};

} // namespace

TEST_F(AnimatorTest, TracksAreRelativeToRestAndPutBackByAStateWithoutThem) {
    arm.SetLocalScale({-2, 2, 1});
    arm.SetLocalEulerAngles({0, 0, 10});
    machine
        .Add("Swing", Slide(4)
                          .With(Level(1))
                          .Scale("Arm", {{0, 3}})
                          .Rotate("Body/Arm", {{0, 30}})
                          .Active("Body", {{0, true}, {0.5f, false}}))
        .Then("Rest");
    machine.Add("Rest");
    animator.SetController(machine);

    Quarters(1);
    // A quarter of the way to 4 adds 1 to the rest of 10. The scale of 3 multiplies x and y, sign
    // included, and leaves z alone; the turn of 30 is added to 10.
    EXPECT_EQ(arm.LocalPosition(), Vector3(11, 0, 5));
    EXPECT_EQ(arm.LocalScale(), Vector3(-6, 6, 1));
    EXPECT_NEAR(arm.LocalEulerAngles().z, 40, 1e-3f);
    EXPECT_EQ(probe.level, 1);
    EXPECT_TRUE(arm.IsActiveInHierarchy());
    Quarters(1);
    EXPECT_FALSE(arm.IsActiveInHierarchy());

    // The clip has added 2 by now, so x = 12 still means a rest of 10, while y = 8 is a new rest.
    // Leaving the state has to take off its own 2 and keep the 8.
    arm.SetLocalPosition({12, 8, 5}); // as a layout would
    Quarters(2);
    EXPECT_EQ(arm.LocalPosition(), Vector3(10, 8, 5));
    EXPECT_EQ(arm.LocalScale(), Vector3(-2, 2, 1));
    EXPECT_NEAR(arm.LocalEulerAngles().z, 10, 1e-3f);
    EXPECT_EQ(probe.level, 7);
    EXPECT_TRUE(arm.IsActiveInHierarchy());
}

TEST_F(AnimatorTest, OneLongFrameMakesEveryCallOfEveryClipInOrder) {
    machine.Add("First", AnimationClip().Call(0.05f, &Probe::Note, 2).Call(0, &Probe::Note, 1))
        .SetOnEntry("Playing", true)
        .SetOnExit("Played", 3)
        .Then("Loop");
    machine.Add("Loop", AnimationClip(0.08f).CallOn("Arm", 0.01f, &Probe::Note, 3).Loop());
    animator.SetController(machine);

    Quarters(1);
    // First lasts 0.05 and makes its calls by time, not in the order they were added. The other
    // 0.20 goes to Loop, whose 0.08 fits 2.5 times, with calls at 0.01, 0.09 and 0.17. Arm has no
    // Probe of its own, yet the call reaches the one on the root.
    EXPECT_THAT(probe.marks, ElementsAre(1, 2, 3, 3, 3));
    EXPECT_NEAR(animator.NormalizedTime(), 2.5f, 1e-4f);
    EXPECT_TRUE(animator.GetBool("Playing"));
    EXPECT_EQ(animator.GetInteger("Played"), 3);
}

TEST_F(AnimatorTest, TriggerWaitsForItsTransitionAndIsUsedUp) {
    machine.Add("Idle");
    machine.Add("Low", Slide(4)).Then("Idle");
    machine.Add("High", Slide(8)).Speed(1, "Haste").Then("Idle");
    machine.From({"Idle"})
        .To("Low", {When::Trigger("Attack"), When::Equal("Variant", 0)})
        .To("High", {When::Trigger("Attack"), When::Equal("Variant", 1)});
    animator.SetController(machine);

    animator.SetTrigger("Attack");
    Quarters(1);
    animator.SetTrigger("Attack");
    animator.SetInteger("Variant", 1);
    animator.SetFloat("Haste", 2);
    Quarters(2);
    EXPECT_TRUE(animator.IsInState("Low"));
    Quarters(2);
    // The second trigger waits until Low ends at 1.0. High then has 0.25 seconds at a speed of 2,
    // which is half of its 8, so the arm is at 10 + 4.
    EXPECT_EQ(ArmX(), 14);
    Quarters(4);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_TRUE(animator.IsSettled());
}

TEST_F(AnimatorTest, SharedTransitionRestartsAStateOnlyOnATrigger) {
    machine.Add("Idle");
    machine.Add("Fall", Slide(4));
    machine.Any().To("Fall", {When::True("Die")}).To("Fall", {When::Trigger("Again")});
    animator.SetController(machine);

    animator.SetBool("Die", true);
    Quarters(3);
    // Die stays true for all three steps; had it restarted Fall at each one, the arm would still
    // be at 11.
    EXPECT_EQ(ArmX(), 13);
    animator.SetTrigger("Again");
    Quarters(1);
    EXPECT_EQ(ArmX(), 11);
}

TEST_F(AnimatorTest, FadeBlendsAndCanBeInterrupted) {
    machine.Add("Out", Slide(8, 0).With(Level(15)));
    machine.Add("Rest");
    machine.Add("Back", Slide(-4, 0));
    animator.SetController(machine);
    Quarters(1);

    animator.CrossFade("Rest", 1);
    Quarters(2);
    // Halfway between 18 and the rest of 10, as the level is halfway between 15 and 7. The next
    // fade starts from this blended 14, not from either state: a quarter of the way to 6 gives 12.
    EXPECT_EQ(ArmX(), 14);
    EXPECT_EQ(probe.level, 11);
    animator.CrossFade("Back", 1);
    Quarters(1);
    EXPECT_EQ(ArmX(), 12);
    Quarters(3);
    EXPECT_EQ(ArmX(), 6);
    EXPECT_EQ(probe.level, 7);
    EXPECT_TRUE(animator.IsSettled());
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingResets) {
    machine.Add("Idle").To("Walk", {When::True("Walk")}).To("Walk", {When::Trigger("Go")});
    machine.Add("Walk", Slide(4));
    machine.Add("Merged", Level(2));
    machine.StartIn("Merged", {When::Equal("Start Mode", 1)});
    animator.SetController(machine);
    animator.SetBool("Walk", true);
    Quarters(1);

    animator.SetEnabled(false);
    Quarters(2);
    animator.SetEnabled(true);
    Quarters(1);
    EXPECT_EQ(ArmX(), 12);

    root.SetActive(false);
    animator.SetTrigger("Go");
    root.SetActive(true);
    Quarters(1);
    // Deactivating forgets the Walk flag set earlier, and the trigger set while the node was off
    // has no effect; either one would have led to Walk.
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(ArmX(), 10);

    animator.SetEnabled(false);
    root.SetActive(false);
    animator.SetInteger("Start Mode", 1);
    root.SetActive(true);
    animator.SetEnabled(true);
    Quarters(1);
    // Start Mode was set while the node was off and still counts when the machine starts again, so
    // it begins in Merged.
    EXPECT_EQ(probe.level, 2);
}

TEST_F(AnimatorTest, CallMayThrowDeactivateOrSwapTheController) {
    const auto fail = [](Animator&) { throw std::runtime_error("broken call"); };
    animator.SetController(AnimationClip().Call(0, fail).Call(0.1f, &Probe::Close).Call(0.2f, &Probe::Note, 1));
    Quarters(1);
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("broken call")));
    EXPECT_FALSE(root.IsActiveSelf());

    root.SetActive(true);
    const auto swap = [](Animator& self) { self.SetController(Level(3)); };
    animator.SetController(Slide(4).Call(0.1f, swap).Call(0.2f, &Probe::Note, 2));
    Quarters(1);
    // Both notes were due at 0.2, within the same long step as the calls that closed the node or
    // swapped the controller. What is left of the old clip must not run.
    EXPECT_TRUE(probe.marks.empty());
    EXPECT_EQ(ArmX(), 10);
    EXPECT_EQ(probe.level, 3);
}

TEST_F(AnimatorTest, LaterLayerAddsMotionAndReplacesFields) {
    machine.Add("Walk", Slide(4).With(Level(1)));
    StateMachine overlay;
    overlay.Add("Calm");
    overlay.Add("Flinch", Slide(40, 0.5f).With(Level(2))).Then("Calm");
    animator.SetController(AnimatorController::Layered({machine, overlay}));

    animator.Play("Flinch");
    Quarters(1);
    // The rest of 10 plus 1 from Walk plus 20 from Flinch. At 0.5 Flinch gives way to Calm, which
    // has no tracks, so Walk's motion and level show again.
    EXPECT_EQ(ArmX(), 31);
    EXPECT_EQ(probe.level, 2);
    Quarters(1);
    EXPECT_EQ(ArmX(), 12);
    EXPECT_EQ(probe.level, 1);
}

TEST_F(AnimatorTest, MisspeltNamesAreReported) {
    machine.Add("Idle", AnimationClip().Scale("Cape", {{0, 2}}).Scale("Amr", {{0, 2}}));
    machine.MayLack({"Cape"});
    animator.SetController(machine);
    animator.Play("Idel");
    Step(3);
    // Cape is excused by MayLack, and each of the other names is reported once although three
    // steps ran.
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("state that it lacks"), HasSubstr("'Amr'")));

    machine.Any().To("Nowhere", {When::Trigger("Go")});
    EXPECT_THROW(AnimatorController{machine}, std::invalid_argument);
}

TEST_F(AnimatorTest, InterfaceMotionRidesOnLayoutAndSurvivesAResize) {
    Node& page = AddRect(root, "Page");
    RectOf(page).SetSize({400, 400});
    const RectTransform& corner = RectOf(AddRect(page, "Corner", {.anchorMin = {1, 1}, .anchorMax = {1, 1}}));
    Node& list = AddRect<VerticalLayout>(page, "List").GetNode();
    const RectTransform& still = RectOf(AddRect(list, "Still", {}));
    const RectTransform& row = RectOf(AddRect(list, "Row", {}));
    machine
        .Add("In",
             AnimationClip(0.6f).Move("Corner", {{0, {30, 0}}}).Move("Row", {{0, {50, 0}}}).Alpha("", {{0, 0.5f}}))
        .Then("Shown");
    machine.Add("Shown");
    page.Add<Animator>(machine);

    Quarters(1);
    // Still sits in the same list without a track, so it shows where the layout alone would put
    // Row.
    EXPECT_EQ(row.AnchoredPosition().x, still.AnchoredPosition().x + 50);
    EXPECT_EQ(page.Require<CanvasGroup>().alpha, 0.5f);

    RectOf(page).SetSize({800, 400});
    Quarters(2);
    EXPECT_EQ(row.AnchoredPosition().x, still.AnchoredPosition().x);
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(0, 0));
}
