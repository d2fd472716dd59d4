/*
 * Builds a team card on a given node: title, slot grid, bonus area, lock overlay and unlock burst.
 * It makes no slot buttons; UI_TeamCard creates them in the grid from the slot template when it is
 * filled. The card starts with the inactive bonus showing and the overlay and burst hidden.
 */
#include "ui/cards/team_card_view.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "ui/cards/team_bonus_widgets.h"
#include "ui/cards/team_card.h"
#include "ui/kit/kit.h"

namespace {

constexpr float headerHeight = 110;
constexpr float bonusHeight = 150;
constexpr Vector2 slotCell{140, 140};
constexpr int slotColumns = 5;

// The card bounces and sparkles as it opens.
StateMachine TeamCardUnlockMotion() {
    // "Unlock" must match the card's unlockAnimation, and "Body" the node built below.
    return UiMotion::OnTrigger("Unlock", UiMotion::Bump("Body"));
}

} // namespace

UI_TeamCard& BuildTeamCard(Node& node, TeamCardId id, std::string title, Tone tone, Template slot) {
    auto& card = node.Add<UI_TeamCard>();
    card.cardRarity = id;
    card.slotTemplate = std::move(slot);
    // The transform and the canvas group belong to the outer node, so scrolling scales and fades
    // the card as a whole, overlay included.
    card.rectTransform = RectOf(node);
    card.canvasGroup = node.Add<CanvasGroup>();
    card.lockedAnimator = node.Add<Animator>(AnimatorController::Layered({TeamCardUnlockMotion()}));
    const Vector2 size = RectOf(node).Size();

    Node& body = AddRect(node, "Body", Place::Fill());
    Kit::Panel(body, "Panel", Place::Fill(), Surface::Night);
    Kit::Ribbon(body, "Title", Place::At(Anchor::top, {0, 40}, {size.x * 0.8f, headerHeight}), std::move(title), tone);

    // Five cells of 140 and the four gaps between them: 700 plus four small gaps.
    const float gridWidth = slotColumns * slotCell.x + (slotColumns - 1) * Theme::smallGap;
    // The margins leave room for the title above and the bonus area below, with a gap on either
    // side of the bonus.
    Node& slots =
        Kit::Inset(body, "Slots",
                   Place::Fill({Theme::gap, headerHeight + Theme::smallGap, Theme::gap, bonusHeight + 2 * Theme::gap}),
                   Surface::Night);
    card.upgradeOptionGrid =
        Kit::Grid(slots, "Grid", Place::Center({gridWidth, 0}), slotCell, slotColumns, Theme::smallGap);

    Node& bonus = AddRect(body, "Bonus", Place::Bottom(bonusHeight, Margins::Sides(Theme::gap, Theme::gap)));
    UI_TeamBonus& widget = BuildTeamBonus(bonus, "Active", Place::Fill());
    card.teamBonusWidget = widget;
    // The text inside the widget, bound here as well because UI_TeamCard also writes to it
    // directly.
    card.teamBonusText = widget.teamBonusText;
    card.activeTeamBonus = widget.GetNode();
    // Fills the same place as the active widget; ShowBonus shows one and hides the other.
    Node& inactive = Kit::Panel(bonus, "Inactive", Place::Fill(), Surface::Night);
    Kit::Icon(inactive, "Crown", Place::Left(bonusHeight, Margins::All(Theme::gap)), Icons::crown)
        .SetColor(Theme::Light(Tone::Grey));
    Kit::Paragraph(inactive, "Hint", Place::Fill({bonusHeight, Theme::smallGap, Theme::gap, Theme::smallGap}),
                   "Place a Legendary hero to get a team bonus", Theme::note, TextAlign::Left);
    card.inactiveTeamBonus = inactive;
    card.activeTeamBonus->SetActive(false);
    card.teamTutorialSocket = AddRect(body, "TutorialSocket", Place::Center({10, 10}));

    // Added after the body so that it covers it. The shade starts below the header, which keeps
    // the title of a locked card readable.
    Node& locked = AddRect(node, "Locked", Place::Fill());
    Kit::RoundedBox(locked, "Shade", Place::Fill({0, headerHeight + Theme::smallGap, 0, 0}), 40, Theme::shade);
    Kit::Icon(locked, "Lock", Place::Center({200, 200}, {0, -40}), Icons::lock);
    locked.SetActive(false);
    card.locked = locked;

    // A sibling of the overlay, not its child, so the burst can still play once the overlay is
    // hidden.
    Node& burst = AddRect(node, "UnlockParticles", Place::Center({10, 10}));
    Kit::Particles(burst, Flourishes::SparkBurst(tone));
    burst.SetActive(false);
    card.unlockParticles = burst;
    return card;
}
