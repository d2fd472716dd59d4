/*
 * Builds the nodes of the offer pack and hands them to UI_OfferPack, once inside a shop section
 * and once inside the pop-up page. BuildPackParts makes the same parts for both, including those
 * that just one of them shows; GenerateContent later picks by placement and by last chance. Texts
 * that depend on the offer start empty or as "Offline", and the images are sorted into lists by
 * the part of the colour scheme that paints them.
 */
#include "engine/animation/animator.h"
#include "screens/deals/daily_deals.h"
#include "screens/offers/offer_pack.h"
#include "screens/widgets/ui_character.h"
#include "ui/kit/flourishes.h"
#include "ui/kit/kit.h"
#include "ui/widgets/countdown_timer.h"

namespace {

constexpr Vector2 packSize{984, 980};
// Three entries take 3 * 290 = 870 of the pack's 984, which leaves 114 for the two gaps and the
// sides.
constexpr Vector2 entrySize{290, 400};

// The pack as the shop and the pop-up both show it: a banner with the name, the three rewards, the price and the time.
void BuildPackParts(UI_OfferPack& pack, Node& node) {
    Image& back = Kit::Plate(node, "Background", Place::Fill(), Tone::Night);
    pack.backgroundElements.emplace_back(back);
    // Both sets of rays are built in the same place, and GenerateContent leaves one of them
    // active.
    pack.shopBackground = Kit::Rays(node, "ShopRays", Place::Top(760, {0, 60, 0, 0}), Tone::Gold);
    pack.popUpBackground = Kit::Rays(node, "PopUpRays", Place::Top(760, {0, 60, 0, 0}), Tone::Violet);

    const auto banner = Kit::Ribbon(node, "Banner", Place::Top(150, {40, -20, 40, 0}), "", Tone::Red);
    pack.bannerPrimaryElements.emplace_back(banner.image);
    pack.packName = banner.text;
    pack.textElements.emplace_back(banner.text);

    Node& rewards = Kit::Row(node, "Rewards", Place::Top(entrySize.y, {0, 200, 0, 0}), Theme::gap);
    // The frame goes to the list for the scheme's second banner colour, and the reward itself is
    // drawn inside the card's picture.
    const auto addEntry = [&](const char* name) -> Ref<UI_OfferEntry> {
        const Kit::CardParts card = Kit::CardFrame(rewards, name, Kit::Sized(entrySize), Tone::Blue);
        pack.bannerSecondaryElements.emplace_back(card.frame);
        return BuildOfferEntry(card.picture, "Entry", Place::Fill());
    };
    // The order of these calls is the order in the row, and GenerateContent fills the entries in
    // it from the first reward on.
    pack.entry1 = addEntry("Reward1");
    pack.entry2 = addEntry("Reward2");
    pack.entry3 = addEntry("Reward3");

    Node& yetToEnd = AddRect(node, "TimeLeft", Place::Bottom(100, {0, 0, 0, 200}));
    const auto tag = Kit::Tag(yetToEnd, "Countdown", Place::Center({420, 88}), "", Tone::Night);
    Kit::Icon(tag.node, "Clock", Place::Left(60, {10, 0, 0, 0}), Icons::clock);
    // Keeps the time clear of the clock, which starts at 10 and is 60 wide: 10 + 60 = 70.
    RectOf(tag.text).SetOffsets({70, 0}, {-10, 0});
    auto& timer = tag.node.Add<UI_CountdownTimer>();
    timer.txtTimer = tag.text;
    timer.completedText = "Ending soon";
    pack.timer = timer;
    pack.offerYetToEnd = yetToEnd;

    // Takes the countdown's place: that tag is 88 high in the middle of a strip from 200 to 300,
    // so it spans 206 to 294, just like this one. GenerateContent shows one or the other.
    const auto ended = Kit::Tag(node, "LastChance", Place::Bottom(88, {260, 0, 260, 206}), "LAST CHANCE!", Tone::Red);
    ended.node.Add<Animator>(UiMotion::Pulse());
    pack.offerEnded = ended.node;
    pack.lastChanceElements.emplace_back(ended.node);
    pack.lastChanceBannerElements.emplace_back(ended.image);

    const auto worth =
        Kit::Sticker(node, "Worth", Place::At(Anchor::topRight, {-70, -180}, {170, 170}), "", Tone::Gold);
    pack.worthBadge = worth.text;
    pack.bannerTertiaryElements.emplace_back(worth.image);
    // The text and the sticker behind it are separate nodes. Listing the sticker here hides the
    // whole badge, where worthBadge alone would leave an empty disc.
    pack.lastChanceElements.emplace_back(worth.node);

    KitButton& buy =
        Kit::TextButton(node, "Buy", Place::Bottom(Theme::largeButton.y, {252, 0, 252, 24}), {"Offline", Tone::Green});
    pack.buyButton = buy;
    pack.priceTag = buy.label;
    pack.particleSource = buy.GetNode();
    pack.packParticles = Kit::Particles(node, Flourishes::Confetti());
    // Off until a purchase: OnOfferPurchased moves it to the button, switches it on and plays it,
    // and Deliver switches it off.
    pack.packParticles->GetNode().SetActive(false);

    KitButton& close = Kit::RoundButton(node, "Close", Place::At(Anchor::topRight, {-10, 10}, Theme::roundButton),
                                        Icons::close, Tone::Red);
    pack.closeButton = close;
    // The shop's pack has nothing to close; GenerateContent shows the button in the pop-up.
    close.GetNode().SetActive(false);
}

} // namespace

UI_OfferPack& BuildShopOfferPack(Node& list) {
    Node& node = Kit::Column(list, "StarterPack", Kit::Sized(Theme::pageWidth, 0), Theme::gap);
    auto& pack = node.Add<UI_OfferPack>();
    pack.shopSection = ShopSection::StarterPack;
    Node& body = Kit::Column(node, "Content", Kit::Sized(Theme::pageWidth, 0), Theme::gap);
    pack.contentHolder = body;
    pack.title =
        Kit::Divider(body, "Title", Kit::Sized(Theme::pageWidth - 2 * Theme::margin, 110), "SPECIAL OFFER").node;
    Node& packNode = AddRect(body, "Pack", Kit::Sized(packSize));
    BuildPackParts(pack, packNode);
    // Hidden until Refresh finds a current offer. The component sits on this outer node, so the
    // title and the pack come and go together.
    node.SetActive(false);
    return pack;
}

UIPage_OfferScreen& BuildOfferScreen(Node& node) {
    auto& page = node.Add<UIPage_OfferScreen>();
    const auto parts = Kit::Page(node, {.shaded = true});
    page.animator = parts.animator;
    page.outsideButton = Kit::TapArea(parts.behind, "Outside");

    // The hero stands right above the pack: the stage reaches down to 680 - 230 = 450, and the
    // pack's top is at 490 - 60 = 430 with the banner 20 above it.
    Node& stage = Kit::Stage(parts.content, "Hero", Place::Around(Anchor::center, {-300, 680}, {380, 460}), 2.4f);
    auto& hero = stage.AddChild("Holder").Add<UI_Character>();
    hero.sit = false;
    page.character = hero;
    const auto bubble = Kit::SpeechBubble(parts.content, "Speech", Place::Around(Anchor::center, {170, 760}, {560, 0}),
                                          "", Anchor::left);
    page.speech = bubble.node;
    page.speechBubble = bubble.text;

    Node& body = AddRect(parts.content, "Pack", Place::Center(packSize, {0, -60}));
    auto& pack = body.Add<UI_OfferPack>();
    BuildPackParts(pack, body);
    // Set for the pop-up alone; the shop's pack leaves its animator empty.
    pack.animator = body.Add<Animator>(UiMotion::OnTrigger("Bump", UiMotion::Bump()));
    page.packVisuals = pack;
    return page;
}
