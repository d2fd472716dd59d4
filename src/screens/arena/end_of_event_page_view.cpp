/*
 * Builds the page shown when an arena event has ended and hands its live parts to the page
 * component. The dialog stacks a ribbon, the player's final row, the reward over its rays and the
 * claim button. The row and the reward are built without data, and no listener is added to the
 * button here.
 */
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
    return BuildLeaderboardEntry(holder, Place::Fill(), Tone::Gold);
}

} // namespace

UIPage_EndOfEvent& BuildEndOfEventPage(Node& node) {
    auto& page = node.Add<UIPage_EndOfEvent>();
    page.withFlair = true;
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;
    // With closable off, the claim button added below is the one control this builder puts in the
    // dialog.
    const auto dialog = Kit::Dialog(parts.content, {.title = "ARENA", .tone = Tone::Gold, .closable = false});

    Kit::Ribbon(dialog.content, "Ribbon", Kit::Sized(endWidth, 110), "EVENT ENDED", Tone::Red);
    Kit::Label(dialog.content, "Reached", Kit::Sized(endWidth, 60), "YOUR FINAL PLACE", Theme::caption);
    page.playerEntry = AddFinalRow(dialog.content);

    Kit::Label(dialog.content, "Earned", Kit::Sized(endWidth, 60), "YOUR REWARD", Theme::caption);
    Node& reward = AddRect(dialog.content, "Reward", Kit::Sized(320, 320));
    // The negative inset lets the rays reach past the 320 box by 40 on each side, so they span
    // 400.
    Kit::Rays(reward, "Rays", Place::Fill(-40), Tone::Gold);
    page.entry = BuildOfferEntry(reward, "Entry", Place::Fill());

    page.claimButton = Kit::TextButton(dialog.content, "Claim", Kit::Sized(Theme::button), {"CLAIM"});
    page.claimButton->GetNode().Add<Animator>(UiMotion::Pulse());
    return page;
}
