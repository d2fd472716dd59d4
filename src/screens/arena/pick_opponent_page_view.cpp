/*
 * Builds the node tree of the rival page and connects its parts to the page's fields. The dialog,
 * its labels and two sockets are made at once. The banners and separators are handed over as
 * templates, which the page runs each time it fills those sockets.
 */
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "screens/arena/event_art_settings.h"
#include "screens/arena/events_tab.h"
#include "screens/arena/pick_opponent_page.h"
#include "ui/kit/icons.h"
#include "ui/kit/kit.h"

namespace {

constexpr float windowWidth = 960;
// The window's width less one margin on each side; the banners, labels and sockets share it so
// that their edges line up.
constexpr float bannerWidth = windowWidth - 2 * Theme::margin;
constexpr float rivalHeight = 170;

void BuildSmallBanner(Node& node) {
    auto& banner = node.Add<UI_EventPlayerBannerSmall>();
    banner.entry = BuildLeaderboardEntry(node, Place::Fill(), Tone::Gold);
}

void BuildRivalBanner(Node& node) {
    // Together with the rim below, these keep 24 + 260 + 40 = 324 units at the right clear of the
    // leaderboard entry.
    constexpr float challengeWidth = 260;
    constexpr float challengeRight = 24;
    // The arena lesson's cut-out and its pulsing rim reach this far out round the challenge button.
    constexpr float lessonRim = 40;
    auto& banner = node.Add<UI_EventRivalBanner>();
    // The page places a new banner with an empty size, so the template has to set the size itself.
    RectOf(node).SetSizeDelta({bannerWidth, rivalHeight});
    // The name stops short of them, so that a long one stays whole while the lesson points at the button.
    banner.leaderboardEntry =
        BuildLeaderboardEntry(node, Place::Fill(), Tone::Night, challengeRight + challengeWidth + lessonRim);
    KitButton& fight = Kit::TextButton(node, "Challenge", Place::Right(challengeWidth, {0, 20, challengeRight, 20}),
                                       {"", Tone::Green, Icons::swords, "WIN"});
    banner.challenge = fight;
    // The reward text is the button's own label, so UpdateInfo writes the gain onto the button;
    // "+0" stands there until then.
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
    // The builders are only stored here. Each must add the component that the page then requires
    // on the same node.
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
