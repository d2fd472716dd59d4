/*
 * Builds the nodes of the side button and of the campaign's top bar, and hands the ones that
 * change to their widgets through public fields. The top bar has three columns: medal or crown on
 * the left, texts and progress in the middle, reward or tick on the right. Alternatives for
 * different states are all built at once, partly on top of one another. Nothing here hides any of
 * them, so choosing which to show is left to UI_BattlePassTopBar.
 */
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "framework/ui/fillbar.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "ui/kit/kit.h"
#include "ui/widgets/countdown_timer.h"

UI_BattlePassButton& AddBattlePassButton(Node& parent, const Place& place) {
    KitButton& button = Kit::RoundButton(parent, "BattlePass", place, Icons::pass, Tone::Gold);
    // The motion, the button and the widget share one node, so hiding or destroying that node
    // takes all three with it.
    button.GetNode().Add<Animator>(UiMotion::Wiggle("Icon"));
    auto& widget = button.GetNode().Add<UI_BattlePassButton>();
    widget.button = button;
    return widget;
}

UI_BattlePassTopBar& AddBattlePassTopBar(Node& parent, const Place& place) {
    Node& node = AddRect(parent, "BattlePassTopBar", place);
    auto& bar = node.Add<UI_BattlePassTopBar>();
    bar.canvas = node.Add<Canvas>();
    KitButton& button = Kit::Pressable(node, "Button", Place::Fill());
    bar.button = button;
    // The contents go under the button's body where it has one, and straight under the button's
    // node otherwise.
    Node& body = button.body ? *button.body : button.GetNode();
    Kit::RoundedBox(body, "Back", Place::Fill(), 60, Theme::shade);

    Node& milestone = AddRect(body, "Milestone", Place::Around(Anchor::left, {90, 0}, Vector2(150)));
    const auto medal = Kit::Medal(milestone, "Medal", Place::Fill(), "");
    bar.currentMilestoneText = medal.text;
    bar.currentMilestone = milestone;
    bar.particleAttractor = milestone;
    bar.princeHead =
        Kit::Icon(body, "Crown", Place::Around(Anchor::left, {90, 0}, Vector2(140)), Icons::crown).GetNode();

    // These margins keep the middle clear of its neighbours: the 150 wide medal centred 90 from
    // the left ends at 90 + 75 = 165, and the 140 wide reward centred 85 from the right reaches 85
    // + 70 = 155.
    const Margins middle{180, 16, 170, 16};
    Node& title = AddRect(body, "Title", Place::Top(64, middle));
    Kit::Label(title, "Text", Place::Fill(), "BATTLE PASS", Theme::caption, TextAlign::Left);
    bar.titleHolder = title;

    Node& progress = AddRect(body, "Progress", Place::Bottom(70, {180, 0, 170, 22}));
    const auto fill = Kit::Bar(progress, "Bar", Place::Fill(), Tone::Violet);
    auto& fillbar = fill.AddFillbar<IntFillbar>();
    fillbar.animate = true;
    fillbar.format = "{0}/{1}";
    bar.progressionBar = fillbar;
    bar.progressionBarHolder = progress;

    Node& waiting = AddRect(body, "Waiting", Place::Bottom(70, {180, 0, 170, 22}));
    Kit::Icon(waiting, "Clock", Place::Around(Anchor::left, {34, 0}, Vector2(64)), Icons::clock);
    Text& unlockText = Kit::Label(waiting, "Time", Place::Fill({76, 0, 0, 0}), "", Theme::label, TextAlign::Left);
    auto& unlockTimer = waiting.Add<UI_CountdownTimer>();
    unlockTimer.txtTimer = unlockText;
    unlockTimer.completedText = "Soon";
    bar.countdownTimer = unlockTimer;
    bar.nextMilestoneTimerHolder = waiting;

    const auto claim = Kit::Tag(body, "ClaimReward", Place::Fill(middle), "CLAIM!", Tone::Green);
    claim.node.Add<Animator>(UiMotion::Pulse());
    bar.claimRewardHolder = claim.node;

    bar.journeyCompletedTitle =
        Kit::Label(body, "Completed", Place::Top(64, middle), "PASS COMPLETE", Theme::caption, TextAlign::Left)
            .GetNode();
    // A right margin of 40 instead of 170 gives this longer line the room of the reward's column
    // as well.
    Text& seasonText =
        Kit::Label(body, "NextSeason", Place::Bottom(70, {180, 0, 40, 22}), "", Theme::label, TextAlign::Left);
    auto& seasonTimer = seasonText.GetNode().Add<UI_CountdownTimer>();
    seasonTimer.txtTimer = seasonText;
    seasonTimer.completedText = "New season soon";
    bar.nextBattlePassCountdownTimer = seasonTimer;

    Node& reward = AddRect(body, "Reward", Place::Around(Anchor::right, {-85, 0}, Vector2(140)));
    Kit::Shape(reward, "Glow", Place::Fill(), Shapes::glow, Theme::Light(Tone::Gold));
    // Made without a sprite, because the picture depends on the milestone being shown.
    bar.rewardIcon = Kit::Icon(reward, "Icon", Place::Fill(10));
    bar.reward = reward;
    bar.rewardCompleted =
        Kit::Icon(body, "Done", Place::Around(Anchor::right, {-85, 0}, Vector2(110)), Icons::tick).GetNode();
    return bar;
}
