/*
 * Builds the arena tab's nodes and stores them in the components that drive them. BuildEvents
 * stacks the banner with the rating, the player's row, the energy and the two action buttons; the
 * helper for each part adds its component, fills in its references and hangs it on the tab. The
 * banner itself comes later, from a template that the tab runs for each banner it spawns. The
 * state machines answer to triggers sent by name, such as "Win" or "Transition_Out", so a name
 * must be changed on both sides. The leaderboard row is also built for other pages.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/ui/fillbar.h"
#include "screens/arena/event_art_settings.h"
#include "screens/arena/events_tab.h"
#include "screens/events/energy_rv_button.h"
#include "screens/widgets/animated_number.h"
#include "ui/kit/icons.h"
#include "ui/kit/kit.h"
#include "ui/quests/quest_art.h"
#include "ui/quests/quest_controller.h"
#include "ui/widgets/countdown_timer.h"

namespace {

constexpr float bottomBarRoom = 260; // the main menu's bar
constexpr float hubWidth = Theme::pageWidth - 2 * Theme::margin;
constexpr float bannerHeight = 300;
constexpr float rowHeight = 150;
constexpr float energyHeight = 120;
constexpr Vector2 entryHeadAt{200, 0};
constexpr Vector2 entryHead{110, 110};

// On the holder, so that hiding the countdown hides what frames it.
UI_CountdownTimer& AddCountdown(Node& holder, std::string name, const Place& place, const TextStyle& style) {
    Text& text = Kit::Label(holder, std::move(name), place, "", style);
    auto& countdown = holder.Add<UI_CountdownTimer>();
    countdown.txtTimer = text;
    countdown.completedText = "";
    return countdown;
}

// The HUD lays the arena's quest strip over the top of the tab.
float QuestRoom() {
    const ArtSettings::QuestVisuals quests = ArtSettings::QuestVisuals::Authored();
    const auto* strip = quests.Get(QuestType::Event);
    // The strip's position counts as negative downwards from the top and marks its middle, so half
    // its height is added. For example, a position of -200, a height of 120 and a gap of 20 give
    // 200 + 60 + 20 = 280. Without a strip the half height and the gap remain.
    return (strip ? -strip->yPosition : 0) + questStripHeight / 2 + Theme::gap;
}

// A banner without a trigger rests in Shown, which is how an ordinary refresh presents it. Out
// ends in Gone, whose scale of 0 keeps the old banner invisible until its node is destroyed.
StateMachine BannerMotion() {
    StateMachine machine;
    machine.Add("Shown");
    machine.Add("Out", UiMotion::PopOut()).Then("Gone");
    machine.Add("Gone", AnimationClip().Scale("", {{0, 0}}));
    machine.Add("In", UiMotion::PopIn()).Then("Shown");
    machine.Any().To("Out", {When::Trigger("Transition_Out")});
    machine.Any().To("In", {When::Trigger("Transition_In")});
    return machine;
}

// The rating counts from the old value to the new one while `lerp` runs from 0 to 1, and stays there.
StateMachine RatingMotion() {
    // The empty path means the animator's own node, so the animator must sit on the node that
    // holds the AnimatedNumber. The count takes one second, and Win and Lose each add their own
    // movement of the child "Value" to a copy of it.
    const AnimationClip count = AnimationClip().Field<&AnimatedNumber::lerp>("", {{0, 0}, {1.0f, 1}});
    StateMachine machine;
    machine.Add("Resting");
    machine.Add("Win", AnimationClip(count).With(UiMotion::Bump("Value"))).Then("Counted");
    machine.Add("Lose", AnimationClip(count).With(UiMotion::Shake("Value"))).Then("Counted");
    machine.Add("Counted", AnimationClip().Field<&AnimatedNumber::lerp>("", {{0, 1}}));
    // Reachable from any state, so a new result can start its count even while the last one is
    // playing or has ended in Counted.
    machine.Any().To("Win", {When::Trigger("Win")});
    machine.Any().To("Lose", {When::Trigger("Lose")});
    return machine;
}

// The player's rank, in the tone of its league, with the time left of the event.
void BuildLargeBanner(Node& node, const EventArtSettings::Banner& look) {
    auto& banner = node.Add<UI_EventPlayerBannerLarge>();
    Node& root = node;
    banner.animator = root.Add<Animator>(BannerMotion());
    Kit::Plate(root, "Plate", Place::Fill(), look.tone);
    // The league's shield stands left of the title and the time, which begin right of it.
    Kit::Rays(root, "Rays", Place::Around(Anchor::left, {150, 0}, {300, 300}), look.tone);
    Kit::Icon(root, "Rank", Place::Around(Anchor::left, {150, 0}, {230, 230}), look.icon);
    // The left margin of 300 clears the rays, which are 300 wide around 150. The right margin of
    // 340 clears the rating box that lies over the banner: 280 wide and 40 from the edge, it takes
    // 320 and leaves 20.
    Kit::Label(root, "League", Place::Top(80, {300, 50, 340, 0}), look.title, Theme::heading, TextAlign::Left);
    Node& time = AddRect(root, "Time", Place::Bottom(64, {300, 0, 340, 60}));
    Kit::Icon(time, "Clock", Place::Left(64), Icons::clock);
    banner.countdown = AddCountdown(time, "Countdown", Place::Fill({76, 0, 0, 0}), Theme::label);
    banner.countdown->txtTimer->SetAlign(TextAlign::Left);
}

void BuildBannerOfCurrentRank(Node& node) {
    // The tab spawns the banner under a node named after the rank.
    const std::string& name = node.Name();
    const EventArtSettings art = EventArtSettings::Authored();
    // Stays None when the name matches no authored banner, and GetBanner then gives the fallback.
    EventRankType rank = EventRankType::None;
    for (const auto& banner : art.banners)
        if (name == "Banner_" + EnumName(banner.rank)) rank = banner.rank;
    // The look refers into the local settings, which end with this function, so the builder must
    // not keep the reference.
    BuildLargeBanner(node, art.GetBanner(rank));
}

void BuildPlayerRow(UI_Events& tab, Node& parent) {
    KitButton& press = Kit::Pressable(parent, "PlayerRow", Kit::Sized(hubWidth, rowHeight));
    tab.playerEntryButton = press;
    // The row keeps the width of the leaderboard button plus 40 free at its end. The button stands
    // 20 from the edge and the row's texts stop 20 before the free part, which leaves 40 between
    // them.
    UI_LeaderboardEntry& row =
        BuildLeaderboardEntry(*press.body, Place::Fill(), Tone::Night, Theme::roundButton.x + 40);
    // The tab shows the player's head itself, and only reloads it when it changes.
    tab.playerHeadSocket = row.avatarSocket;
    // With an empty socket the row's own UpdateAvatar does nothing. Otherwise the row and the tab
    // would both load a head into the same place.
    row.avatarSocket = {};
    row.colors = {
        {.position = 1, .textSize = 1.2f}, {.position = 2, .textSize = 1.1f}, {.position = 3, .textSize = 1.1f}};
    // UpdateColor reads just the size of the fallback, so its position of 0 matches no place.
    row.fallback = {.position = 0, .textSize = 0.9f};
    tab.playerEntry = row;

    // The head is the way to choose another.
    KitButton& avatar = Kit::Pressable(row.GetNode(), "Avatar", Place::At(Anchor::left, entryHeadAt, entryHead));
    Kit::Icon(*avatar.body, "Change", Place::At(Anchor::bottomRight, {8, -8}, {60, 60}), Icons::upgrade);
    tab.avatarButton = avatar;
    tab.leaderboardButton =
        Kit::RoundButton(row.GetNode(), "Leaderboard", Place::At(Anchor::right, {-20, 0}, Theme::roundButton),
                         Icons::trophy, Tone::Gold);
}

void BuildEnergy(UI_Events& tab, Node& parent) {
    Node& node = AddRect(parent, "Energy", Kit::Sized(hubWidth, energyHeight));
    auto& energy = node.Add<UI_EventEnergy>();
    Kit::Icon(node, "Icon", Place::Left(100), Icons::energy);
    constexpr float refillWidth = 250;
    constexpr float videoWidth = 240;
    // The right inset leaves room for the refill time, the video button and a gap before each.
    // With a gap of 20 that is 250 + 240 + 40 = 530. A change to either width moves the bar's end
    // with it.
    const auto bar =
        Kit::Bar(node, "Bar", Place::Fill({120, 20, refillWidth + videoWidth + 2 * Theme::gap, 20}), Tone::Gold);
    energy.fillbar = bar.AddFillbar<IntFillbar>();
    energy.fillbar->animate = true;
    energy.fillText = bar.text;
    energy.particleTarget = bar.node;
    energy.extraEnergySparkles = Kit::Particles(bar.node, Flourishes::Twinkle({600, 60})).GetNode();
    energy.exclamationMark =
        Kit::Icon(bar.node, "Full", Place::At(Anchor::right, {-10, 0}, {64, 64}), Icons::alert).GetNode();
    energy.exclamationMark->Add<Animator>(UiMotion::Pulse());
    Node& refill = AddRect(node, "Refill", Place::Right(refillWidth, {0, 10, videoWidth + Theme::gap, 10}));
    Kit::Well(refill, "Well", Place::Fill());
    Kit::Icon(refill, "Clock", Place::Left(70, {14, 0, 0, 0}), Icons::clock);
    // The whole refill box is the holder, so the well and the clock disappear with the countdown
    // when the energy is full.
    energy.countdown = AddCountdown(refill, "Countdown", Place::Fill({80, 0, 16, 0}), Theme::label);
    tab.energy = energy;
    tab.energyRVButton = AddEnergyRVButton(node, Place::Right(videoWidth));
}

void BuildActions(UI_Events& tab, Node& parent) {
    Node& row = Kit::Row(parent, "Actions", Kit::Sized(hubWidth, Theme::largeButton.y), Theme::gap);
    // Two cells and the gap between them fill the row: a width of 1000 with a gap of 20 would give
    // 490 each.
    const Vector2 cell{(hubWidth - Theme::gap) / 2, Theme::largeButton.y};

    Node& rollCell = AddRect(row, "Roll", Kit::Sized(cell));
    auto& roll = rollCell.Add<UI_EventRollButton>();
    roll.rollButton = Kit::TextButton(rollCell, "Button", Place::Fill(), {"ROLL HEROES", Tone::Blue, Icons::reroll});
    roll.rollText = roll.rollButton->label->GetNode();
    roll.rollButton->GetNode().Add<Animator>(UiMotion::Pulse("Body"));
    // Fills the same cell as the button. UpdateInfo switches one of the two on and the other off,
    // so they never show together.
    Node& waiting = AddRect(rollCell, "Inactive", Place::Fill());
    Kit::Plate(waiting, "Plate", Place::Fill(), Tone::Grey);
    Kit::Label(waiting, "Title", Place::Top(60, {0, 24, 0, 0}), "NEXT HEROES", Theme::caption);
    // The countdown gets a holder of its own inside the plate, because hiding it must leave the
    // plate and its title standing.
    Node& wait = AddRect(waiting, "Wait", Place::Bottom(70, {20, 0, 20, 24}));
    roll.countdown = AddCountdown(wait, "Countdown", Place::Fill(), Theme::label);
    roll.inactive = waiting;
    tab.rollButton = roll;

    Node& challengeCell = AddRect(row, "Challenge", Kit::Sized(cell));
    auto& challenge = challengeCell.Add<UI_EventChallenge>();
    KitButton& button = Kit::TextButton(challengeCell, "Button", Place::Fill(), {"", Tone::Green, {}, "CHALLENGE"});
    challenge.challengeButton = button;
    Node& price = AddRect(*button.body, "Price", Place::Bottom(80, {0, 0, 0, 30}));
    Node& cost = Kit::Row(price, "Cost", Place::Fill(), Theme::smallGap);
    challenge.energyIcon = Kit::Icon(cost, "Energy", Kit::Sized(64, 64), Icons::energy).GetNode();
    challenge.hardCurrencyIcon = Kit::Icon(cost, "Gem", Kit::Sized(64, 64), Icons::gem).GetNode();
    challenge.costText = Kit::Label(cost, "Cost", Kit::Sized(120, 70), "1", Theme::title);
    challenge.activeColor = Theme::white;
    challenge.hardCurrencyColor = Theme::Light(Tone::Violet);
    challenge.inactiveColor = Theme::Light(Tone::Red);
    Node& locked = AddRect(challengeCell, "Inactive", Place::Fill());
    Kit::Plate(locked, "Plate", Place::Fill(), Tone::Grey);
    Kit::Icon(locked, "Lock", Place::Left(120, {20, 0, 0, 0}), Icons::lock);
    Kit::Paragraph(locked, "Why", Place::Fill({150, 16, 20, 16}), "ROLL YOUR HEROES FIRST", Theme::caption);
    challenge.inactive = locked;
    tab.challenge = challenge;
}

} // namespace

// The row shows placeholders until its Initialize is called with a contestant. The list of sizes
// is left empty, so each place takes the fallback's size of 1 unless the caller adds sizes, as
// BuildPlayerRow does.
UI_LeaderboardEntry& BuildLeaderboardEntry(Node& parent, const Place& place, Tone tone, float right) {
    auto& row = AddRect<UI_LeaderboardEntry>(parent, "Entry", place);
    Node& node = row.GetNode();
    Kit::Plate(node, "Plate", Place::Fill(), tone);
    row.rankRewardGradient = Kit::Shape(node, "Glow", Place::Left(200), Shapes::glow, Theme::white);
    row.rankRewardIcon = Kit::Icon(node, "Reward", Place::At(Anchor::left, {30, 40}, {50, 50}));
    row.rankText = Kit::Label(node, "Rank", Place::At(Anchor::left, {80, 0}, {120, 80}), "1", Theme::heading);
    Node& head = AddRect(node, "Head", Place::At(Anchor::left, entryHeadAt, entryHead));
    Kit::Shape(head, "Disc", Place::Fill(), Shapes::circle, Theme::midnight);
    // A head stands on the middle of its disc.
    row.avatarSocket = Kit::Stage(head, "Socket", Place::Fill({0, 0, 0, entryHead.y / 2}), 0.6f);
    // The texts begin after the head: 200 + 110 and the gap, so 330 with a gap of 20. Both the
    // name and the score use it, which keeps them aligned when the head is moved or resized.
    const float textLeft = entryHeadAt.x + entryHead.x + Theme::gap;
    row.usernameText =
        Kit::Label(node, "Name", Place::Top(64, {textLeft, 20, right + 20, 0}), "", Theme::label, TextAlign::Left);
    // Names come from other players: shown as they are, never read as markup.
    row.usernameText->SetRichText(false);
    Node& score = AddRect(node, "Score", Place::Bottom(56, {textLeft, 0, right + 20, 20}));
    Kit::Icon(score, "Trophy", Place::Left(56), Icons::trophy);
    row.scoreText = Kit::Label(score, "Value", Place::Fill({66, 0, 0, 0}), "0", Theme::label, TextAlign::Left);
    row.fallback = {.position = 0, .textSize = 1};
    return row;
}

UI_Events& BuildEvents(Node& node) {
    auto& tab = node.Add<UI_Events>();
    const auto page = Kit::Page(node, {.backdrop = Tone::Night, .motion = UiMotion::SlideIn({0, -60})});
    tab.animator = page.animator;
    // Must be set before the first refresh, when the tab spawns its banner through it.
    tab.bannerTemplate = BuildBannerOfCurrentRank;

    // The insets keep the column clear of the quest strip above and the main menu's bar below.
    Node& hub =
        Kit::Column(page.content, "Hub", Place::Fill({.top = QuestRoom(), .bottom = bottomBarRoom}), Theme::gap);

    Node& top = AddRect(hub, "Top", Kit::Sized(hubWidth, bannerHeight));
    tab.bannerSocket = AddRect(top, "Banner", Place::Fill());
    // A sibling of the banner's socket and not a part of the banner: banners are destroyed and
    // rebuilt at refreshes, and a running count must survive that.
    Node& ratingBox = AddRect(top, "Rating", Place::At(Anchor::right, {-40, 0}, {280, 200}));
    Kit::Well(ratingBox, "Well", Place::Fill());
    Kit::Label(ratingBox, "Title", Place::Top(50, {0, 20, 0, 0}), "RATING", Theme::caption);
    tab.ratingText = Kit::Label(ratingBox, "Value", Place::Fill({16, 70, 16, 20}), "0", Theme::display);
    tab.rating = ratingBox.Add<AnimatedNumber>();
    tab.rating->linkTo = Kit::Outlet(*tab.ratingText);
    // On the same node as the AnimatedNumber, as RatingMotion needs. The label must keep the name
    // "Value", since the bump and the shake find it by that path.
    tab.ratingAnimator = ratingBox.Add<Animator>(RatingMotion());

    BuildPlayerRow(tab, hub);
    BuildEnergy(tab, hub);
    BuildActions(tab, hub);
    return tab;
}
