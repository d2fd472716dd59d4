/*
 * Builds the node trees of the battle pass pages and hands their parts to the fields that the page
 * and widget code works with. The milestone page receives AddMilestoneRow as its factory, so its
 * rows are made later, on demand, while the lock banner and the bottom block are made with the
 * page. No battle pass state is read here: levels, prices, amounts and times start as empty texts,
 * which the widgets fill in. The pages use most of these references without a check, so a part
 * left out here would fail there.
 */
#include "engine/animation/animator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "screens/widgets/info_pop_up.h"
#include "ui/kit/kit.h"
#include "ui/widgets/countdown_timer.h"

namespace {

constexpr float rowHeight = 250;
// Shared by the header, the column titles and the list, which have to move together when it
// changes.
constexpr float headerHeight = 460;
// Used for the tiles and for the column titles, so that FREE and PREMIUM stand over their tiles.
constexpr float rewardWidth = 330;
// The page's width less a margin on either side, which is also the space that the list gets
// between its own margins.
constexpr float listWidth = Theme::pageWidth - 2 * Theme::margin;

// Puts the clock on one node and lets it write into a text that may belong to another, such as a
// tag's label. The owner still has to initialize it, give it an end time and pass updates to it.
UI_CountdownTimer& AddCountdown(Node& node, Text& text) {
    auto& timer = node.Add<UI_CountdownTimer>();
    timer.txtTimer = text;
    timer.completedText = "Soon";
    return timer;
}

// One side of a row: the prize on a tile, and whatever it is waiting for over it. What a reward waits for, or that it
// was claimed, is shown in the tile's top left corner, clear of the prize's amount.
UI_BattlePassMilestoneReward& AddReward(Node& row, std::string name, const Place& place, Tone tone) {
    Image& plate = Kit::Plate(row, std::move(name), place, tone);
    Node& tile = plate.GetNode();
    auto& reward = tile.Add<UI_BattlePassMilestoneReward>();

    // Rays stand in for the claimable effect. They are a plain node, which UpdateInfo switches on
    // and off.
    Node& glow = Kit::Rays(tile, "Claimable", Place::Center(Vector2(300)), Tone::Gold);
    reward.claimableParticle = glow;
    reward.rewardIcon = Kit::Icon(tile, "Icon", Place::Center(Vector2(112), {0, 40}));
    reward.rewardIcon->GetNode().Add<Animator>(UiMotion::Bob());
    // Starts empty. UpdateInfo writes currency amounts into it and hides it for a loot box.
    reward.valueText = Kit::FitWidth(Kit::Label(tile, "Value", Place::Bottom(52, {12, 0, 12, 40}), "", Theme::title));

    reward.infoButton = Kit::RoundButton(tile, "Info", Place::Around(Anchor::topRight, {-44, -44}, Vector2(88)),
                                         Icons::info, Tone::Blue);

    // The shade and the tick are separate nodes, which UpdateInfo switches together once the
    // reward is claimed.
    Image& overlay = Kit::RoundedBox(tile, "Claimed", Place::Fill(6), 28, Theme::shade);
    reward.claimedOverlay = overlay.GetNode();
    reward.claimedIcon =
        Kit::Icon(tile, "Tick", Place::Around(Anchor::topLeft, {48, -48}, Vector2(88)), Icons::tick).GetNode();

    reward.lockVisual =
        Kit::Icon(tile, "Lock", Place::Around(Anchor::topLeft, {36, -36}, Vector2(64)), Icons::lock).GetNode();

    // The bottom margin of -46 lets the button hang out of the tile: of its 80 units, 46 lie below
    // the tile's edge and 34 over it.
    KitButton& claim = Kit::TextButton(tile, "Claim", Place::Bottom(80, {20, 0, 20, -46}), {"CLAIM"});
    claim.GetNode().Add<Animator>(UiMotion::Pulse());
    reward.claimButton = claim;
    // The same node as the button above, kept apart because UpdateInfo shows and hides the node,
    // while presses go through the button.
    reward.claimButtonObject = claim.GetNode();
    // Marks the tile's centre, where the claim burst is placed.
    reward.claimParticleSocket = AddRect(tile, "Socket", Place::Center(Vector2(10)));

    // Fills the whole tile and takes presses, so a tap on a locked premium prize leads to
    // OnLocked. Free tiles have one as well, which UpdateInfo keeps hidden.
    KitButton& locked = Kit::Pressable(tile, "PremiumLock", Place::Fill());
    Kit::RoundedBox(locked.GetNode(), "Shade", Place::Fill(6), 28, Theme::shade);
    Kit::Icon(locked.GetNode(), "Lock", Place::Around(Anchor::topLeft, {44, -44}, Vector2(80)), Icons::lock);
    reward.lockPremiumVisual = locked;

    // OnLocked shows it instead of the purchase page when the reward is set to use the small
    // pop-up.
    reward.popUp = AddInfoPopUp(tile, "PopUp", Place::Around(Anchor::top, {0, 60}, {420, 150}));
    reward.popUp->SetPopUpTextFormat("Get premium to claim!");
    return reward;
}

UI_BattlePassMilestone& AddMilestoneRow(Node& content) {
    Node& node = AddRect(content, "Milestone", Kit::Sized(listWidth, rowHeight));
    auto& row = node.Add<UI_BattlePassMilestone>();
    // The row's own node, whose position in the list GetPositionInScreen turns into a scroll
    // offset.
    row.contentHolder = node;

    // Centred 125 below the row's centre and 250 high, the connector runs from this row's centre
    // down towards the next row's. The last row hides it.
    row.fillBar = Kit::Shape(node, "Connector", Place::Around(Anchor::center, {0, -rowHeight / 2}, {22, rowHeight}),
                             Shapes::rounded, Theme::shade)
                      .GetNode();
    // The anchor is the row's left edge and the offset is half the tile's width: 165 for a tile of
    // 330, so the tile ends flush with the row. The premium tile mirrors this on the right.
    row.freeReward =
        AddReward(node, "Free", Place::Around(Anchor::left, {rewardWidth / 2, 0}, {rewardWidth, 210}), Tone::Blue);
    row.premiumReward =
        AddReward(node, "Premium", Place::Around(Anchor::right, {-rewardWidth / 2, 0}, {rewardWidth, 210}), Tone::Gold);

    Node& level = AddRect(node, "Level", Place::Center({240, 230}));
    Image& inactive = Kit::Shape(level, "Inactive", Place::Center(Vector2(150), {0, 30}), Shapes::circle, Theme::shade);
    row.levelInactive = inactive.GetNode();
    const auto medal = Kit::Medal(level, "Active", Place::Center(Vector2(150), {0, 30}), "");
    row.levelActive = medal.node;
    // The medal and the grey circle carry a number each. Both are listed, so the row's level is
    // right whichever of them is shown.
    row.txtLevel.emplace_back(medal.text);
    row.txtLevel.emplace_back(Kit::Label(inactive.GetNode(), "Number", Place::Fill(), "", Theme::heading));

    const auto bar = Kit::Bar(level, "Experience", Place::Bottom(56, {0, 0, 0, 4}), Tone::Violet);
    row.experienceProgress = bar.fill;
    row.experienceText = bar.text;

    Image& lockedShade = Kit::RoundedBox(node, "Locked", Place::Fill(Margins::Sides(0, 8)), 32, Theme::shade);
    Node& locked = lockedShade.GetNode();
    row.lockedOverlay = locked;
    // The trigger's name has to match the one that HideOverlay sets, or the overlay would vanish
    // without its animation.
    row.lockedOverlayAnimator = locked.Add<Animator>(UiMotion::OnTrigger("Hide", UiMotion::PopOut()));
    // A child of the overlay, so it disappears with it, but HideOverlay can also take it away
    // earlier, when the animation starts.
    row.levelLock = Kit::Icon(locked, "Chain", Place::Center(Vector2(120)), Icons::lock).GetNode();
    return row;
}

UI_BattlePassLockBanner& AddLockBanner(Node& content) {
    Node& node = AddRect(content, "LockBanner", Kit::Sized(listWidth, 130));
    auto& banner = node.Add<UI_BattlePassLockBanner>();
    const auto ribbon = Kit::Ribbon(node, "Ribbon", Place::Center({760, 120}), "", Tone::Night);
    Kit::Icon(ribbon.node, "Clock", Place::Around(Anchor::left, {40, 8}, Vector2(80)), Icons::clock);
    // The clock sits on the banner's node and writes into the ribbon, which has no text of its own
    // until then.
    banner.timer = AddCountdown(node, ribbon.text);
    // PlayUnlockAnimation sets its trigger through openParam, which has to match this name.
    banner.animator = node.Add<Animator>(UiMotion::OnTrigger("Open", UiMotion::Bump()));
    return banner;
}

} // namespace

UIPage_BattlePassMilestones& BuildBattlePassMilestonesPage(Node& node) {
    auto& page = node.Add<UIPage_BattlePassMilestones>();
    const auto parts = Kit::Page(node, {.backdrop = Tone::Night});
    page.animator = parts.animator;
    Node& content = parts.content;

    // The stages' battle-pass bar stays over the page, between the icon and the close button, so the title and the
    // season's time sit under it.
    Node& header = AddRect(content, "Header", Place::Top(headerHeight));
    Kit::Icon(header, "Pass", Place::Around(Anchor::topLeft, {110, -100}, Vector2(150)), Icons::pass);
    page.closeButton = Kit::RoundButton(header, "Close", Place::Around(Anchor::topRight, {-90, -90}, Vector2(120)),
                                        Icons::close, Tone::Red);
    // The clock stands out past the season's left end; the title stops a gap before it, and is drawn smaller if need
    // be.
    constexpr Vector2 seasonSize{400, 80};
    constexpr float clockSize = 84;
    constexpr float clockInside = 10; // from the season's left end to the clock's centre
    // The clock's centre lies 10 inside the season tag and half its width is 42, so it stands out
    // by 32. The title gets the list's width less the tag's 400, those 32 and one gap.
    constexpr float titleWidth = listWidth - seasonSize.x - (clockSize / 2 - clockInside) - Theme::gap;
    Node& titleRow = AddRect(header, "TitleRow", Place::Bottom(110, Margins::Sides(Theme::margin)));
    Kit::Label(titleRow, "Title", Place::Left(titleWidth), "BATTLE PASS", Theme::title, TextAlign::Left);
    const auto season = Kit::Tag(titleRow, "Season", Place::Around(Anchor::right, {-seasonSize.x / 2, 0}, seasonSize),
                                 "", Tone::Violet);
    Kit::Icon(season.node, "Clock", Place::Around(Anchor::left, {clockInside, 0}, Vector2(clockSize)), Icons::clock);
    page.timer = AddCountdown(header, season.text);

    // Follows the header directly: the titles take 460 to 540 from the top, and the list starts at
    // 550, which leaves 10 between them.
    Node& columns = AddRect(content, "Columns", Place::Top(80, {Theme::margin, headerHeight, Theme::margin, 0}));
    Kit::Label(columns, "Free", Place::Left(rewardWidth), "FREE", Theme::heading);
    Kit::Label(columns, "Premium", Place::Right(rewardWidth), "PREMIUM",
               Theme::Tinted(Theme::heading, Theme::Light(Tone::Gold)));

    // The bottom margin of 250 clears the footer's 240 and leaves 10 above it.
    const auto list = Kit::ScrollList(
        content, "List", Place::Fill({Theme::margin, headerHeight + 90, Theme::margin, 250}), AxisY, Theme::gap);
    page.scrollRect = list.view;
    page.viewport = RectOf(list.view);
    page.contentRect = RectOf(list.content);
    // Only the function is stored. RefreshList calls it once for each row that is missing.
    page.milestonePrefab = AddMilestoneRow;
    // The banner and the bottom block share the list's content with the rows, so they scroll
    // along. UpdateLock puts them in order by sibling index once the rows exist.
    page.lockBanner = AddLockBanner(list.content);
    // An empty strip that keeps the last row off the list's lower edge.
    page.bottomBlock = AddRect(list.content, "BottomBlock", Kit::Sized(listWidth, 60));

    Node& footer = AddRect(content, "Footer", Place::Bottom(240));
    // Shares the footer with the PREMIUM ACTIVE tag below. ShowPremiumState shows exactly one of
    // the two.
    KitButton& premium = Kit::TextButton(footer, "GetPremium", Kit::Sized(Theme::largeButton),
                                         {"GET PREMIUM", Tone::Gold, Icons::crown, "ALL REWARDS"});
    premium.GetNode().Add<Animator>(UiMotion::Pulse());
    page.premiumButton = premium;
    page.premiumActive = Kit::Tag(footer, "PremiumActive", Kit::Sized(600, 110), "PREMIUM ACTIVE", Tone::Gold).node;

    // Two bursts in the colours of their tiles. They hang from the page's content instead of a
    // row, so one of each is enough for the whole list.
    page.claimParticle = Kit::Particles(content, Flourishes::SparkBurst(Tone::Blue));
    page.premiumClaimParticle = Kit::Particles(content, Flourishes::SparkBurst(Tone::Gold));
    return page;
}

UIPage_BuyBattlePass& BuildBuyBattlePassPage(Node& node) {
    auto& page = node.Add<UIPage_BuyBattlePass>();
    // Shaded, as it is often stacked over a page of its own backdrop.
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;
    // Lies behind the dialog, so a tap beside the dialog closes the page as the close button does.
    page.backgroundButton = Kit::TapArea(parts.behind, "Outside");

    const auto dialog = Kit::Dialog(parts.content, {.title = "PREMIUM PASS", .tone = Tone::Gold});
    page.closeButton = dialog.close;
    Node& art = AddRect(dialog.content, "Art", Kit::Sized(820, 300));
    Kit::Rays(art, "Rays", Place::Center(Vector2(520)), Tone::Gold);
    Kit::Icon(art, "Crown", Place::Center(Vector2(240)), Icons::crown).GetNode().Add<Animator>(UiMotion::Bob());

    Node& perks = Kit::Column(dialog.content, "Perks", Kit::Sized(820, 0), Theme::smallGap);
    for (const char* perk :
         {"A premium reward on every milestone", "Claim each premium reward you reach", "Lasts the whole season"}) {
        Node& line = Kit::Inset(perks, "Perk", Kit::Sized(820, 96));
        Kit::Icon(line, "Tick", Place::Around(Anchor::left, {56, 0}, Vector2(64)), Icons::tick);
        Kit::Label(line, "Text", Place::Fill({110, 0, 20, 0}), perk, Theme::inkLabel, TextAlign::Left);
    }

    Node& buttons = Kit::Row(dialog.content, "Buttons", Kit::Sized(0, Theme::button.y));
    page.moreInfoButton = Kit::TextButton(buttons, "MoreInfo", Kit::Sized(Theme::smallButton.x, Theme::button.y),
                                          {"INFO", Tone::Blue, Icons::info});
    // The main label is left empty because it becomes the page's price, which FetchProduct writes.
    // BUY is the part of the button that stays the same.
    KitButton& buy = Kit::TextButton(buttons, "Buy", Kit::Sized(Theme::button), {"", Tone::Green, {}, "BUY"});
    page.buyButton = buy;
    page.price = buy.label;

    // Hangs from the page's own node, not from the dialog, so the pop-up and its shade fill the
    // whole page.
    Node& infoNode = AddRect(node, "Info", Place::Fill());
    auto& info = infoNode.Add<UI_BuyBattlePassInfo>();
    const auto infoParts = Kit::Page(infoNode, {.shaded = true});
    info.animator = infoParts.animator;
    const auto infoDialog = Kit::Dialog(infoParts.content, {.title = "HOW IT WORKS", .tone = Tone::Blue});
    info.closeButton = infoDialog.close;
    Kit::Paragraph(infoDialog.content, "Body", Kit::Sized(820, 0),
                   "Earn experience from quests to fill milestones. New milestones unlock as the days go by. "
                   "Premium adds a second reward to every milestone.");
    const auto ends = Kit::Tag(infoDialog.content, "Ends", Kit::Sized(560, 84), "", Tone::Violet);
    info.timer = AddCountdown(infoNode, ends.text);
    // Starts hidden, as the pop-up is wanted only after a press on the info button.
    infoNode.SetActive(false);
    page.infoPopUp = info;
    return page;
}

// Has neither a close button nor a tap area: CloseWhenDone ends the page after its animation time.
UIPage_BattlePassCelebration& BuildBattlePassCelebrationPage(Node& node) {
    auto& page = node.Add<UIPage_BattlePassCelebration>();
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;
    page.withFlair = true;
    Node& content = parts.content;
    Kit::Rays(content, "Rays", Place::Center(Vector2(1300)), Tone::Gold);
    Image& crown = Kit::Icon(content, "Crown", Place::Center(Vector2(420), {0, 120}), Icons::crown);
    crown.GetNode().Add<Animator>(UiMotion::Bob());
    Kit::Label(content, "Title", Place::Center({1000, 160}, {0, -200}), "PREMIUM UNLOCKED!", Theme::display);
    Kit::Paragraph(content, "Body", Place::Center({900, 140}, {0, -340}),
                   "Every premium reward of this season is yours to claim.", Theme::body);
    // Bursts from 600 above the centre, so that the confetti starts over the crown and the title.
    Kit::Particles(content, Flourishes::Confetti(), {0, 600});
    return page;
}

UIPage_BattlePassEndOfSeason& BuildBattlePassEndOfSeasonPage(Node& node) {
    auto& page = node.Add<UIPage_BattlePassEndOfSeason>();
    const auto parts = Kit::Page(node);
    page.animator = parts.animator;
    // Not closable, so the claim button is the only control wired here, and pressing it both
    // closes the page and collects the rewards.
    const auto dialog = Kit::Dialog(parts.content, {.title = "SEASON OVER", .tone = Tone::Violet, .closable = false});
    Node& art = AddRect(dialog.content, "Art", Kit::Sized(820, 280));
    Kit::Rays(art, "Rays", Place::Center(Vector2(500)), Tone::Gold);
    Kit::Icon(art, "Pass", Place::Center(Vector2(220)), Icons::pass).GetNode().Add<Animator>(UiMotion::Wiggle());
    Kit::Paragraph(dialog.content, "Body", Kit::Sized(820, 0),
                   "The season has ended, but you still have rewards you earned.");
    page.claimButton = Kit::TextButton(dialog.content, "Claim", Kit::Sized(Theme::largeButton), {"CLAIM ALL"});
    return page;
}
