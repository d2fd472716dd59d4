/*
 * Builds the page that presents new heroes: a masked view with a light, a row of slots that moves
 * inside it, and a Continue button that starts hidden. One animator carries both the page's pop-up
 * and the reveal flash, in separate layers. UIPage_NewCharacters waits on the state names given
 * here, so they have to match its preRevealIdleState and revealState, and the trigger its reveal.
 */
#include "engine/ui/mask.h"
#include "screens/widgets/ui_character.h"
#include "ui/kit/kit.h"
#include "ui/reveal/new_characters_page.h"

namespace {

constexpr int heroSlotCount = 5;
constexpr Vector2 heroSlotSize{420, 520};

// Rests in "PreRevealIdle" until a reveal, which flashes the light behind the row and settles again.
StateMachine RevealMotion() {
    // The light swells from 0.6 to 1.2 in 0.3 seconds and settles at 1 after 1.2 seconds. Its
    // alpha ends at 0.6, the value the node is built with, so it does not jump when the flash is
    // over.
    AnimationClip flash = AnimationClip()
                              .Scale("View/Light", {{0, 0.6f}, {0.3f, 1.2f, Ease::OutBack}, {1.2f, 1}})
                              .Alpha("View/Light", {{0, 0.2f}, {0.2f, 1}, {1.2f, 0.6f}});
    StateMachine machine;
    machine.Add("PreRevealIdle");
    machine.Add("Reveal", flash).Then("PreRevealIdle");
    machine.Any().To("Reveal", {When::Trigger("Reveal")});
    return machine;
}

UI_NewCharacterHeroSlot& AddHeroSlot(Node& row, int index) {
    Node& node = AddRect(row, "Slot " + std::to_string(index + 1), Kit::Sized(heroSlotSize));
    auto& slot = node.Add<UI_NewCharacterHeroSlot>();
    const auto glow = [&](std::string name, Tone tone) -> Ref<Node> {
        Node& shine = AddRect(node, std::move(name), Place::Fill());
        Kit::Rays(shine, "Rays", Place::Center({560, 560}, {0, 60}), tone);
        Kit::Shape(shine, "Glow", Place::Center({460, 460}, {0, 60}), Shapes::glow, Theme::Light(tone));
        // All four glows start switched off, as does the name tag below, so a newly built slot
        // gives no hint of its hero.
        shine.SetActive(false);
        return shine;
    };
    slot.glowCommon = glow("Common", Tone::Grey);
    slot.glowRare = glow("Rare", Tone::Blue);
    slot.glowEpic = glow("Epic", Tone::Violet);
    slot.glowLegendary = glow("Legendary", Tone::Gold);
    Kit::Shape(node, "Floor", Place::Around(Anchor::bottom, {0, 70}, {300, 60}), Shapes::circle,
               Theme::ink.WithAlpha(0.35f));
    slot.heroSpot = Kit::Stage(node, "Hero", Place::Fill({20, 0, 20, 100}), 2.4f);
    const Kit::Labelled name =
        Kit::Tag(node, "Name", Place::Around(Anchor::bottom, {0, 40}, {340, 80}), "", Tone::Blue);
    slot.nameText = name.text;
    slot.nameObject = name.node;
    slot.nameBack = name.image;
    name.node.SetActive(false);
    return slot;
}

} // namespace

UIPage_NewCharacters& BuildNewCharactersPage(Node& node) {
    auto& page = node.Add<UIPage_NewCharacters>();
    const auto parts = Kit::Page(node, {.backdrop = Tone::Night, .motion = UiMotion::PopUp()});
    page.animator = parts.animator;
    page.revealAnimator = parts.animator;
    // Takes the place of the motion that Kit::Page was given, so PopUp is listed again beside the
    // reveal.
    parts.animator.SetController(AnimatorController::Layered({UiMotion::PopUp(), RevealMotion()}));

    Node& content = parts.content;
    Kit::Ribbon(content, "Title", Place::Around(Anchor::center, {0, 620}, {860, 164}), "NEW HEROES!", Tone::Gold);
    Kit::Label(content, "Subtitle", Place::Around(Anchor::center, {0, 490}, {900, 70}),
               "They can now join your team from chests", Theme::body);

    Node& view = AddRect(content, "View", Place::Around(Anchor::center, {0, 60}, {Theme::pageWidth, 720}));
    // Five slots of 420 make a row at least 2100 wide; the mask cuts off what lies outside the
    // view.
    view.Add<Mask>();
    Kit::Shape(view, "Light", Place::Center({680, 680}), Shapes::glow, Theme::Light(Tone::Gold).WithAlpha(0.6f));
    Node& row = Kit::Row(view, "Row", Place::Center({0, heroSlotSize.y}), Theme::gap);
    page.scrollContainer = row;
    for (int i = 0; i < heroSlotCount; ++i) page.heroSlots.emplace_back(AddHeroSlot(row, i));
    // A child of the view and not of the row, so the burst stays in the middle while the row
    // scrolls. Its offset of 60 matches that of the glows in the slots.
    page.revealParticleSpot = AddRect(view, "Burst", Place::Center({10, 10}, {0, 60}));

    KitButton& proceed = Kit::TextButton(content, "Continue",
                                         Place::Around(Anchor::center, {0, -520}, Theme::largeButton), {"CONTINUE"});
    proceed.body->Add<Animator>(UiMotion::Pulse());
    // The page switches the button on once a press has something to do.
    proceed.GetNode().SetActive(false);
    page.pressButton = proceed;
    return page;
}
