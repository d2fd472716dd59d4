/*
 * Builds the node tree of the leaderboard page and wires its parts to the references that the
 * page's code uses. The name view and the ranking share one area, and the animator decides which
 * of them is active. Names of nodes and triggers link the tree, the animation clips and the page,
 * so they must change together.
 */
#include "engine/animation/animator.h"
#include "engine/text/input_field.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "screens/arena/events_tab.h"
#include "screens/arena/input_username.h"
#include "screens/arena/leaderboard_page.h"
#include "screens/widgets/ui_character.h"
#include "ui/kit/icons.h"
#include "ui/kit/kit.h"
#include "ui/widgets/countdown_timer.h"

namespace {

// The page's width less a margin on either side; the rows and the name view's controls are sized
// from it.
constexpr float boardWidth = Theme::pageWidth - 2 * Theme::margin;
constexpr float boardRibbonHeight = 150;
constexpr float boardTimerHeight = 84;
constexpr float boardHeroHeight = 400;
constexpr float boardRowHeight = 140;
constexpr Vector2 rewardSlot{150, 270};
// Caps the bands on show: UpdateRewards hides a slot without a band, and a seventh band would have
// no slot.
constexpr int rewardSlotCount = 6;
constexpr float rewardsStripHeight = rewardSlot.y + 2 * Theme::gap;

// Each view shows itself and hides the other; the wrong-name shake plays over either.
AnimatorController LeaderboardMotion() {
    // The ranking first, so that a page that opens on it shows it from the first frame.
    StateMachine views;
    // "Ranking" and "NameView" must match the node names given in BuildRanking and BuildNameView,
    // or the clips would have nothing to switch.
    views.Add("Leaderboard", AnimationClip()
                                 .Active("Ranking", {{0, true}})
                                 .Active("NameView", {{0, false}})
                                 .With(UiMotion::PopIn("Ranking")));
    views.Add("Username", AnimationClip()
                              .Active("Ranking", {{0, false}})
                              .Active("NameView", {{0, true}})
                              .With(UiMotion::PopIn("NameView")));
    // Starting from any state lets the page ask for either view at any time. The trigger names
    // equal the page's animLeaderboard and animUsername.
    views.Any().To("Leaderboard", {When::Trigger("Leaderboard")});
    views.Any().To("Username", {When::Trigger("Username")});
    // The shake has a layer of its own, so it runs without leaving the current view. It moves
    // "Field", the input box of the name view.
    return AnimatorController::Layered(
        {UiMotion::PopUp(), views, UiMotion::OnTrigger("WrongName", UiMotion::Shake("Field"))});
}

UI_CountdownTimer& AddEndCountdown(Node& holder, const Place& place) {
    Text& text = Kit::Label(holder, "Countdown", place, "", Theme::label, TextAlign::Left);
    auto& countdown = holder.Add<UI_CountdownTimer>();
    countdown.txtTimer = text;
    countdown.completedText = "ENDED";
    return countdown;
}

UI_LeaderboardReward& AddRewardSlot(Node& parent, int index) {
    Node& body = AddRect(parent, "Reward" + std::to_string(index + 1), Kit::Sized(rewardSlot));
    auto& reward = body.Add<UI_LeaderboardReward>();
    Kit::Plate(body, "Plate", Place::Fill(), Tone::Night);
    // The entry takes the upper 170 of the slot's 270, and the place texts get the other 100, from
    // 270 - 150 - 20. The two heights must keep adding up to the slot's.
    Node& entryNode = AddRect(body, "Entry", Place::Top(rewardSlot.x + 20));
    auto& entry = entryNode.Add<UI_OfferEntryLeaderboard>();
    FillOfferEntry(entry);
    // Sized only after FillOfferEntry, which supplies the image and the glow. At 220 the glow is
    // wider than the 150 of the tile.
    RectOf(entry.entryImage->GetNode()).SetSizeDelta({124, 124});
    RectOf(entry.entryGlow->GetNode()).SetSizeDelta({220, 220});
    // The whole tile tells what is in the box; the information mark sits in its corner.
    if (Node* info = entryNode.Find("Lootbox/Info")) {
        auto& button = *info->Get<KitButton>();
        RectOf(*info).SetPlace(Place::Fill());
        if (button.face) button.face->GetNode().SetActive(false);
        if (button.icon) RectOf(button.icon->GetNode()).SetPlace(Place::At(Anchor::topRight, {-4, -4}, {68, 68}));
    }
    // Too small to read at this size; the box's page tells the count.
    if (Node* cards = entryNode.Find("Lootbox/Cards")) cards->SetActive(false);
    // Where no amount text is found, amountText stays unset and UpdateVisuals passes over it.
    if (Node* amount = entryNode.Find("Lootbox/Amount"))
        if (Text* text = amount->Get<Text>()) entry.amountText = *text;
    // White serves as a base for tinting: UpdateVisuals gives the frame the band's text colour.
    entry.infoBackground = Kit::Shape(body, "Frame", Place::Fill(), Shapes::frame, Theme::white);
    Node& place = AddRect(body, "Place", Place::Bottom(rewardSlot.y - rewardSlot.x - 20, {6, 0, 6, 10}));
    entry.infoText = Kit::Label(place, "Info", Place::Top(36), "PLACE", Theme::caption);
    reward.ranks = Kit::Label(place, "Ranks", Place::Fill({0, 34, 0, 0}), "", Theme::label);
    reward.offer = entry;
    return reward;
}

void BuildRanking(UIPage_Leaderboard& page, Node& parent) {
    Node& ranking = AddRect(parent, "Ranking", Place::Fill());
    auto& list = ranking.Add<UI_Leaderboard>();

    Node& slots = AddRect(ranking, "Rewards", Place::Top(rewardsStripHeight));
    auto& rewards = slots.Add<UI_LeaderboardRewards>();
    const auto strip = Kit::ScrollList(slots, "Strip", Place::Fill(), AxisX, Theme::smallGap);
    // Made once, in band order, as slot i later shows band i.
    for (int i = 0; i < rewardSlotCount; ++i) rewards.rewards.emplace_back(AddRewardSlot(strip.content, i));
    page.rewards = rewards;

    const auto rows =
        Kit::ScrollList(ranking, "List", Place::Fill({0, rewardsStripHeight, 0, 0}), AxisY, Theme::smallGap);
    // Moved to the front of the sibling order so that it is drawn behind the rows.
    Kit::Well(rows.view.GetNode(), "Well", Place::Fill()).SetAsFirstSibling();
    list.scrollRect = rows.view;
    list.scrollRectTransform = RectOf(rows.view.GetNode());
    list.content = RectOf(rows.content);
    // Captures nothing, so it can outlive this function. ResizeEntries calls it for each row that
    // it lacks.
    list.entryTemplate = [](Node& content) -> UI_LeaderboardEntry& {
        return BuildLeaderboardEntry(content, Kit::Sized(boardWidth - 2 * Theme::gap, boardRowHeight), Tone::Night);
    };
    // Over the list, so that it stays in view at either end.
    Node& tracker = AddRect(ranking, "Tracker", Kit::Sized(boardWidth - 2 * Theme::gap, boardRowHeight));
    list.playerTracker = BuildLeaderboardEntry(tracker, Place::Fill(), Tone::Gold);
    list.playerTracker->GetNode().Add<Animator>(UiMotion::OnTrigger("Bump", UiMotion::Bump()));
    list.username = page.username;
    page.leaderboard = list;
}

void BuildNameView(UIPage_Leaderboard& page, Node& parent) {
    Node& view = Kit::Panel(parent, "NameView", Place::Top(720));
    auto& entry = view.Add<UI_InputUsername>();
    Node& column = Kit::Column(view, "Column", Place::Fill(Theme::margin), Theme::gap);
    Kit::Label(column, "Title", Kit::Sized(boardWidth - 2 * Theme::margin, 70), "CHOOSE YOUR NAME", Theme::inkHeading);

    Node& avatar = AddRect(column, "Avatar", Kit::Sized(boardWidth - 2 * Theme::margin, 220));
    KitButton& change = Kit::Pressable(avatar, "Change", Place::Center({220, 220}));
    Node& disc = *change.body;
    Kit::Shape(disc, "Disc", Place::Fill(), Shapes::circle, Theme::night);
    entry.headSocket = Kit::Stage(disc, "Head", Place::Fill({0, 0, 0, 110}), 0.6f);
    Kit::Badge(disc, "Edit", Place::At(Anchor::bottomRight, {10, -10}, {88, 88}), "", Tone::Blue);
    Kit::Icon(disc, "Pen", Place::At(Anchor::bottomRight, {0, 0}, {64, 64}), Icons::upgrade);
    entry.avatarButton = change;

    InputField& field =
        Kit::InputBox(column, "Field", Kit::Sized(boardWidth - 2 * Theme::margin, 130), "Type your name");
    entry.inputField = field;
    entry.tutorialSocket = field.GetNode();
    // These replace the defaults of the class. UpdateUsername picks between them: ink while the
    // name can be typed, plum once it is set and read-only.
    entry.inputEnabledColor = Theme::ink;
    entry.inputDisabledColor = Theme::plum;
    entry.continueButton = Kit::TextButton(column, "Continue", Kit::Sized(Theme::button), {"CONTINUE"});
    page.username = entry;
}

} // namespace

UIPage_Leaderboard& BuildLeaderboardPage(Node& node) {
    auto& page = node.Add<UIPage_Leaderboard>();
    const auto parts = Kit::Page(node, {.backdrop = Tone::Night, .motion = LeaderboardMotion()});
    // The page fires its view and wrong-name triggers on this animator, which carries
    // LeaderboardMotion.
    page.animator = parts.animator;
    Node& content = parts.content;

    Kit::Ribbon(content, "Ribbon", Place::Top(boardRibbonHeight, {140, 20, 140, 0}), "LEADERBOARD", Tone::Gold);
    page.closeButton =
        Kit::RoundButton(content, "Close", Place::At(Anchor::topRight, {-Theme::margin, -35}, Theme::roundButton),
                         Icons::close, Tone::Red);
    Node& ends =
        AddRect(content, "Ends", Place::Around(Anchor::top, {0, -boardRibbonHeight - 60}, {460, boardTimerHeight}));
    Kit::Well(ends, "Well", Place::Fill());
    Kit::Icon(ends, "Clock", Place::Left(70, {16, 0, 0, 0}), Icons::clock);
    page.eventEndTime = AddEndCountdown(ends, Place::Fill({100, 0, 20, 0}));

    // Stacks the parts from the top: 150 for the ribbon, 84 for the timer and 20 to spare make
    // 254, plus two gaps. The views begin another 400 and a gap further down and fill the rest, so
    // a taller part above makes them shorter.
    const float heroTop = boardRibbonHeight + boardTimerHeight + 2 * Theme::gap + 20;
    Node& hero = AddRect(content, "Hero", Place::Top(boardHeroHeight, {Theme::margin, heroTop, Theme::margin, 0}));
    Node& stage = Kit::Stage(hero, "Stage", Place::Left(340, {0, 0, 0, 0}), 2.4f);
    auto& figure = stage.AddChild("Holder").Add<UI_Character>();
    figure.sit = false;
    page.uiCharacter = figure;
    // Starts 360 from the left, clear of the hero's stage, which is 340 wide.
    const auto bubble = Kit::SpeechBubble(hero, "Speech", Place::Fill({360, 40, 0, 100}), "", Anchor::left);
    auto& speech = bubble.node.Add<UI_LeaderboardSpeechBubble>();
    speech.text = bubble.text;
    page.speechBubble = speech;

    Node& views =
        AddRect(content, "Views",
                Place::Fill({Theme::margin, heroTop + boardHeroHeight + Theme::gap, Theme::margin, Theme::margin}));
    // The name view comes first because BuildRanking copies page.username into the list. In the
    // other order the list would hold no name entry and would not refresh on an accepted name.
    BuildNameView(page, views);
    BuildRanking(page, views);
    return page;
}
