/*
 * Builds the hero selection page: the heading, a row of three cards with the merge animation, and
 * the offers below them. The nodes go into the outlets of UIPage_CharacterSelection, whose code
 * later shows, hides and moves them, which is why cards and offers start hidden. The child names
 * and the Merge parameter tie the animation to the nodes and to the page, so they must be changed
 * together.
 */
#include "ui/cards/stats_card.h"
#include "ui/cards/stats_card_view.h"
#include "ui/kit/kit.h"
#include "ui/pick/character_selection_page.h"

namespace {

constexpr float pickCardWidth = 310;
constexpr float pickCardGap = 28;
constexpr int pickCardCount = 3;

// The outer cards fly into the middle one, which swells as it takes them in.
AnimatorController MergeMotion() {
    // The distance between the centres of neighbouring cards, 310 + 28 = 338, which brings an
    // outer card exactly onto the middle one.
    const float reach = pickCardWidth + pickCardGap;
    AnimationClip merging = AnimationClip()
                                .Move("Card 1", {{0, {0, 0}}, {0.25f, {reach, 0}, Ease::InCubic}})
                                .Move("Card 3", {{0, {0, 0}}, {0.25f, {-reach, 0}, Ease::InCubic}})
                                .Alpha("Card 1", {{0.15f, 1}, {0.25f, 0}})
                                .Alpha("Card 3", {{0.15f, 1}, {0.25f, 0}})
                                .Scale("Card 2", {{0, 1}, {0.25f, 1.12f}, {0.45f, 1.18f, Ease::OutBack}});
    StateMachine machine;
    machine.Add("Idle");
    machine.Add("Merging", merging);
    // The page sets this parameter through its merge member, which must hold the same name.
    machine.Any().To("Merging", {When::True("Merge")});
    return AnimatorController::Layered({machine});
}

KitButton& OfferButton(Node& parent, std::string name, Kit::ButtonLook look) {
    KitButton& button = Kit::TextButton(parent, std::move(name), Place::Fill(), std::move(look));
    // Hidden until the page's refresh finds the offer usable.
    button.GetNode().SetActive(false);
    return button;
}

// Shown in place of a button that cannot be pressed.
Node& OfferStandIn(Node& parent, std::string name, Kit::ButtonLook look) {
    look.tone = Tone::Grey;
    KitButton& button = OfferButton(parent, std::move(name), std::move(look));
    button.SetInteractable(false);
    return button.GetNode();
}

Node& OfferHighlight(Node& parent, std::string name) {
    Node& node = AddRect(parent, std::move(name), Place::Fill());
    Kit::Particles(node, Flourishes::Twinkle({Theme::largeButton.x + 80, Theme::largeButton.y + 60}));
    node.SetActive(false);
    // Added after the buttons but moved to the front of the list, so the sparkle is drawn behind
    // them.
    node.SetAsFirstSibling();
    return node;
}

void AddOffers(UIPage_CharacterSelection& page, Node& content) {
    // The two offers are never up on the same roll, so they share one place.
    page.offersPosition = {0, -520};
    Node& offers = AddRect(content, "Offers", Place::Around(Anchor::center, page.offersPosition, Theme::largeButton));
    page.offers = RectOf(offers);
    const Kit::ButtonLook swapThird{.label = "REROLL", .tone = Tone::Blue, .icon = Icons::video, .caption = "3RD HERO"};
    page.rerollRvButton = OfferButton(offers, "Reroll One", swapThird);
    page.rerollRvButtonOffline =
        OfferStandIn(offers, "Reroll One Offline", {.label = "OFFLINE", .icon = Icons::offline, .caption = "3RD HERO"});
    page.rerollRvParticle = OfferHighlight(offers, "Reroll One Highlight");

    const Kit::ButtonLook again{.label = "REROLL", .tone = Tone::Green, .icon = Icons::video, .caption = "ALL HEROES"};
    page.rerollAllRvButton = OfferButton(offers, "Reroll All", again);
    page.rerollAllRvButtonOffline = OfferStandIn(offers, "Reroll All Offline",
                                                 {.label = "OFFLINE", .icon = Icons::offline, .caption = "ALL HEROES"});
    const Kit::ButtonLook forGems{.label = "<sprite=1> 1", .tone = Tone::Gold, .caption = "REROLL ALL"};
    KitButton& gems = OfferButton(offers, "Reroll All Gems", forGems);
    page.rerollAllHardCurrencyButton = gems;
    // The underscore is needed because short is a C++ keyword.
    Node& short_ = OfferStandIn(offers, "Reroll All Gems Short", forGems);
    page.rerollAllInsufficientButton = short_;
    // The page fills {0} with the price on each refresh of an available offer, so the 1 in the
    // label above is just a first text. Both buttons are registered, as either may be showing.
    page.rerollHardPrices.emplace_back(Kit::Outlet(*gems.label, "<sprite=1> {0}"));
    page.rerollHardPrices.emplace_back(Kit::Outlet(*short_.Get<KitButton>()->label, "<sprite=1> {0}"));
    page.rerollAllRvParticle = OfferHighlight(offers, "Reroll All Highlight");
}

} // namespace

UIPage_CharacterSelection& BuildCharacterSelectionPage(Node& node) {
    auto& page = node.Add<UIPage_CharacterSelection>();
    const auto parts = Kit::Page(node);
    page.animator = parts.animator;
    // The board waits while the player picks.
    Kit::TapArea(parts.behind, "Board").soundMute = true;

    Node& content = parts.content;
    // The title over its line, above the cards; the page moves and shrinks it to keep it off the board.
    page.headingPosition = {0, 526};
    Node& heading = AddRect(content, "Heading", Place::Around(Anchor::center, page.headingPosition, {900, 232}));
    Kit::Ribbon(heading, "Title", Place::At(Anchor::top, {}, {820, 164}), "CHOOSE A HERO", Tone::Blue);
    Kit::Label(heading, "Hint", Place::At(Anchor::bottom, {}, {900, 60}), "Tap a hero to send them to battle",
               Theme::body);
    page.heading = RectOf(heading);

    // Three cards and two gaps: 3 * 310 + 2 * 28 = 986.
    const float rowWidth = pickCardCount * pickCardWidth + (pickCardCount - 1) * pickCardGap;
    // The height follows from the theme's card proportions, so the cards keep their shape at this
    // width.
    const Vector2 cardSize{pickCardWidth, pickCardWidth * Theme::card.y / Theme::card.x};
    Node& cards = AddRect(content, "Cards", Place::Around(Anchor::center, {0, 60}, {rowWidth, cardSize.y}));
    for (int i = 0; i < pickCardCount; ++i) {
        // Centres the row on the middle card: x is -338, 0 and 338 for the three cards.
        const float x = (static_cast<float>(i) - 1) * (pickCardWidth + pickCardGap);
        // Numbered from 1, to match the names that the merge animation moves.
        UI_StatsCard& card = BuildStatsCard(cards, "Card " + std::to_string(i + 1), Place::Center(cardSize, {x, 0}));
        card.GetNode().SetActive(false);
        // The order fixes the slot index: the page swaps index 2 on a reroll of the third hero and
        // turns index 1 into the merged one.
        page.buttons.emplace_back(card);
    }
    // Sits on the row, the parent of the cards, so that the animation finds them by name.
    page.mergeAnimator = cards.Add<Animator>(MergeMotion());
    AddOffers(page, content);
    return page;
}
