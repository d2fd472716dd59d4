#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "screens/arena/event_art_settings.h"
#include "screens/arena/events_tab.h"
#include "screens/arena/pick_opponent_page.h"
#include "ui/kit/icons.h"
#include "ui/kit/kit.h"

namespace {

constexpr float windowWidth = 960;
constexpr float bannerWidth = windowWidth - 2 * Theme::margin;
constexpr float rivalHeight = 170;

// Place, head, name and rating on a plate of the given tone; `right` is kept free at the end.
UI_LeaderboardEntry& AddEntry(Node& parent, Tone tone, float right) {
    auto& row = AddRect<UI_LeaderboardEntry>(parent, "Entry", Place::Fill());
    Node& node = row.GetNode();
    Kit::Plate(node, "Plate", Place::Fill(), tone);
    row.rankRewardGradient = Kit::Shape(node, "Glow", Place::Left(200), Shapes::glow, Theme::white);
    row.rankRewardIcon = Kit::Icon(node, "Reward", Place::At(Anchor::left, {30, 40}, {50, 50}), Icons::crown);
    row.rankText = Kit::Label(node, "Rank", Place::At(Anchor::left, {80, 0}, {120, 80}), "1", Theme::heading);
    Node& head = AddRect(node, "Head", Place::At(Anchor::left, {200, 0}, {110, 110}));
    Kit::Shape(head, "Disc", Place::Fill(), Shapes::circle, Theme::midnight);
    row.avatarSocket = AddRect(head, "Socket", Place::Fill(8));
    row.usernameText =
        Kit::Label(node, "Name", Place::Top(64, {280, 20, right + 20, 0}), "", Theme::label, TextAlign::Left);
    Node& score = AddRect(node, "Score", Place::Bottom(56, {280, 0, right + 20, 20}));
    Kit::Icon(score, "Trophy", Place::Left(56), Icons::trophy);
    row.scoreText = Kit::Label(score, "Value", Place::Fill({66, 0, 0, 0}), "0", Theme::label, TextAlign::Left);
    row.fallback = {.position = 0, .textSize = 1};
    return row;
}

void BuildSmallBanner(Node& node) {
    auto& banner = node.Add<UI_EventPlayerBannerSmall>();
    banner.entry = AddEntry(node, Tone::Gold, 0);
}

void BuildRivalBanner(Node& node) {
    auto& banner = node.Add<UI_EventRivalBanner>();
    RectOf(node).SetSizeDelta({bannerWidth, rivalHeight});
    banner.leaderboardEntry = AddEntry(node, Tone::Night, 290);
    KitButton& fight =
        Kit::TextButton(node, "Challenge", Place::Right(260, {0, 20, 24, 20}), {"", Tone::Green, Icons::swords, "WIN"});
    banner.challenge = fight;
    banner.txtReward = fight.label;
    fight.label->SetText("+0");
}

void BuildSeparator(Node& node) {
    RectOf(node).SetSizeDelta({bannerWidth, 60});
    Kit::Divider(node, "Line", Place::Fill(), "OR");
}

} // namespace

UIPage_EventPickOpponent& BuildEventPickOpponentPage(Node& node) {
    auto& page = node.Add<UIPage_EventPickOpponent>();
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;
    page.separatorTemplate = BuildSeparator;
    page.smallBannerTemplate = BuildSmallBanner;
    page.rivalBannerTemplate = BuildRivalBanner;

    const auto dialog = Kit::Dialog(parts.content, {.title = "CHOOSE A RIVAL", .tone = Tone::Red});
    page.closeButton = dialog.close;
    Kit::Label(dialog.content, "You", Kit::Sized(bannerWidth, 50), "YOUR RANK", Theme::inkNote);
    page.playerRatingSocket = AddRect(dialog.content, "Player", Kit::Sized(bannerWidth, 150));
    Kit::Label(dialog.content, "Rivals", Kit::Sized(bannerWidth, 50), "RIVALS NEAR YOU", Theme::inkNote);
    page.opponentSocket = Kit::Column(dialog.content, "Opponents", Kit::Sized(bannerWidth, 0), Theme::smallGap);
    return page;
}
