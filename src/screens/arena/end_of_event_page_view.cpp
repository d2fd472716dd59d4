#include "engine/text/text.h"
#include "screens/arena/end_of_event_page.h"
#include "screens/arena/events_tab.h"
#include "screens/deals/daily_deals.h"
#include "ui/kit/icons.h"
#include "ui/kit/kit.h"

namespace {

constexpr float endWidth = 880;
constexpr float endRowHeight = 150;

UI_LeaderboardEntry& AddFinalRow(Node& parent) {
    Node& holder = AddRect(parent, "PlayerRow", Kit::Sized(endWidth, endRowHeight));
    auto& row = AddRect<UI_LeaderboardEntry>(holder, "Entry", Place::Fill());
    Node& node = row.GetNode();
    Kit::Plate(node, "Plate", Place::Fill(), Tone::Gold);
    row.rankRewardGradient = Kit::Shape(node, "Glow", Place::Left(200), Shapes::glow, Theme::white);
    row.rankRewardIcon = Kit::Icon(node, "Reward", Place::At(Anchor::left, {30, 40}, {50, 50}), Icons::crown);
    row.rankText = Kit::Label(node, "Rank", Place::At(Anchor::left, {80, 0}, {120, 80}), "1", Theme::heading);
    Node& head = AddRect(node, "Head", Place::At(Anchor::left, {200, 0}, {110, 110}));
    Kit::Shape(head, "Disc", Place::Fill(), Shapes::circle, Theme::midnight);
    row.avatarSocket = AddRect(head, "Socket", Place::Fill(8));
    row.usernameText = Kit::Label(node, "Name", Place::Top(64, {280, 20, 20, 0}), "", Theme::label, TextAlign::Left);
    Node& score = AddRect(node, "Score", Place::Bottom(56, {280, 0, 20, 20}));
    Kit::Icon(score, "Trophy", Place::Left(56), Icons::trophy);
    row.scoreText = Kit::Label(score, "Value", Place::Fill({66, 0, 0, 0}), "0", Theme::label, TextAlign::Left);
    row.fallback = {.position = 0, .textSize = 1};
    return row;
}

} // namespace

UIPage_EndOfEvent& BuildEndOfEventPage(Node& node) {
    auto& page = node.Add<UIPage_EndOfEvent>();
    page.withFlair = true;
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;
    const auto dialog = Kit::Dialog(parts.content, {.title = "ARENA", .tone = Tone::Gold, .closable = false});

    Kit::Ribbon(dialog.content, "Ribbon", Kit::Sized(endWidth, 110), "EVENT ENDED", Tone::Red);
    Kit::Label(dialog.content, "Reached", Kit::Sized(endWidth, 60), "YOUR FINAL PLACE", Theme::caption);
    page.playerEntry = AddFinalRow(dialog.content);

    Kit::Label(dialog.content, "Earned", Kit::Sized(endWidth, 60), "YOUR REWARD", Theme::caption);
    Node& reward = AddRect(dialog.content, "Reward", Kit::Sized(320, 320));
    Kit::Rays(reward, "Rays", Place::Fill(-40), Tone::Gold);
    page.entry = BuildOfferEntry(reward, "Entry", Place::Fill());

    page.claimButton = Kit::TextButton(dialog.content, "Claim", Kit::Sized(Theme::button), {"CLAIM"});
    page.claimButton->GetNode().Add<Animator>(UiMotion::Pulse());
    return page;
}
