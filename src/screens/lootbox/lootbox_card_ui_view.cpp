/*
 * Builds the big card and the state machine that animates it. Each row of the reveals table
 * becomes a Reveal state and a Shown state, joined by a shared Closing state. Clips address nodes
 * by name, so the names used in them must match those given in AddLootboxCardUI. They also call
 * LootboxCardUI at set times, which is how its sounds, effects and visual state keep step with the
 * picture.
 */
#include "engine/particles/particle_system.h"
#include "screens/cards/card_ui.h"
#include "screens/lootbox/lootbox_card_ui.h"
#include "ui/kit/kit.h"

namespace {

constexpr Vector2 bigCard = Theme::card * 1.7f;
constexpr float arrival = 0.35f; // seconds from the chest to the middle
constexpr float flip = 0.28f;

// One row of the reveal table; in it, rarer cards tremble longer and harder before they turn.
struct RevealLook {
    Card::Rarity rarity;
    std::string glow; // none for a common card
    float suspense;   // seconds of trembling before the flip
    float trembling;  // degrees
};

const RevealLook reveals[] = {
    {Card::Rarity::Common, "", 0.15f, 2},
    {Card::Rarity::Rare, "GlowRare", 0.45f, 4},
    {Card::Rarity::Epic, "GlowEpic", 0.8f, 6},
    {Card::Rarity::Legendary, "GlowLegendary", 1.2f, 8},
};

ClipKeys<float> Trembling(float from, float length, float degrees) {
    ClipKeys<float> keys{{from, 0}};
    int swing = 0;
    // Swings alternate in sign and grow with time, with zero at both ends. For a common card (from
    // 0.35, length 0.15, 2 degrees) the keys fall at 0.40 with about 0.67 degrees and at 0.46 with
    // about -1.47, and the card is level again at 0.50.
    for (float time = from + 0.05f; time < from + length; time += 0.06f, ++swing) {
        const float growing = (time - from) / length;
        keys.push_back({time, (swing % 2 ? -degrees : degrees) * growing});
    }
    keys.push_back({from + length, 0});
    return keys;
}

AnimationClip Reveal(const RevealLook& look) {
    const float turn = arrival + look.suspense;
    // At this moment the card is squeezed to zero width, so back and face can swap unseen. For a
    // legendary card the turn starts at 1.55 s, the swap comes at 1.69 s and the flip ends at 1.83
    // s.
    const float half = turn + flip / 2;
    AnimationClip clip;
    clip.Move("Flip", {{0, {0, -620}}, {arrival, {}, Ease::OutCubic}})
        .Scale("Flip", {{0, 0.2f}, {arrival, 1, Ease::OutBack}, {turn, 1.06f}, {half + flip / 2, 1, Ease::OutBack}})
        .Alpha("Flip", {{0, 0}, {0.1f, 1}})
        .Rotate("Flip", Trembling(arrival, look.suspense, look.trembling))
        .Stretch("Flip", {{turn, {1, 1}}, {half, {0, 1.08f}, Ease::In}, {turn + flip, {1, 1}, Ease::OutBack}})
        .Active("CardBack", {{0, true}, {half, false}})
        .Active("CardFace", {{0, false}, {half, true}})
        .Call(turn, &LootboxCardUI::PlayRevealSound)
        .Call(half, &LootboxCardUI::PlayRarityParticles)
        .Call(half, &LootboxCardUI::DoShakeScreen)
        .Call(turn + flip + 0.1f, &LootboxCardUI::RevealAnimationDone);
    if (!look.glow.empty()) {
        // The glow goes on growing for 0.4 s after the swap. For a rare card that is from 0.94 s
        // to 1.34 s, so it is still growing when RevealAnimationDone is called at 1.18 s.
        clip.Active(look.glow, {{0, false}, {half, true}})
            .Scale(look.glow, {{half, 0.3f}, {half + 0.4f, 1, Ease::OutBack}});
    }
    return clip;
}

AnimationClip Revealed(const RevealLook& look) {
    AnimationClip clip = AnimationClip().Move("Flip", {{0, {}}, {1.1f, {0, 14}}, {2.2f, {}}}).Loop();
    // The glow is keyed as active here too, so it stays lit while the card hovers.
    if (!look.glow.empty()) clip.Active(look.glow, {{0, true}});
    return clip;
}

StateMachine CardMotion() {
    StateMachine machine;
    machine.Add("Waiting", AnimationClip().Alpha("Flip", {{0, 0}}));
    machine
        .Add("Closing", AnimationClip()
                            .Move("Flip", {{0, {}}, {0.3f, {0, 900}, Ease::InCubic}})
                            .Scale("Flip", {{0, 1}, {0.3f, 0.3f, Ease::In}})
                            .Alpha("Flip", {{0.15f, 1}, {0.3f, 0}})
                            .Call(0.3f, &LootboxCardUI::OnCloseCardDone))
        .Then("Waiting");
    for (const RevealLook& look : reveals) {
        const std::string name = EnumName(look.rarity);
        // Only the reveal takes its speed from RevealSpeed, so hurrying it does not speed up the
        // hovering or the closing.
        machine.Add("Reveal" + name, Reveal(look)).Speed(1, "RevealSpeed").Then("Shown" + name);
        machine.Add("Shown" + name, Revealed(look)).To("Closing", {When::Trigger("Close")});
        // A reveal can start from any state. The trigger is the rarity's enum name and has to
        // equal the matching parameter in LootboxCardUI, such as "Rare".
        machine.Any().To("Reveal" + name, {When::Trigger(AnimatorId(name))});
    }
    return machine;
}

ParticleDefinition Sparks(Card::Rarity rarity) {
    ParticleDefinition sparks = Flourishes::SparkBurst(Theme::ToneOf(rarity));
    sparks.playOnAwake = false;
    // Each step in the rarity's numeric value adds ten sparks.
    sparks.bursts = {{10 + 10 * static_cast<int>(rarity)}};
    sparks.shape.radius = 180;
    return sparks;
}

ParticleDefinition Shower(const char* sprite) {
    return {.name = "Shower",
            .sprites = {sprite},
            .playOnAwake = false,
            .bursts = {{24}},
            .shape = {.radius = 120, .spread = 120},
            .lifetime = {0.9f, 1.4f},
            .speed = {900, 1700},
            .size = {60, 96},
            .rotation = {-30, 30},
            .spin = {-180, 180},
            .gravity = 2200,
            .drag = 1.5f,
            .sizeOverLife = AnimationCurve::Polyline({{0, 1}, {0.8f, 1}, {1, 0}})};
}

} // namespace

LootboxCardUI& AddLootboxCardUI(Node& parent) {
    // Built on the first call and shared by every card made later.
    static const AnimatorController motion(CardMotion());

    auto& widget = AddRect<LootboxCardUI>(parent, "LootboxCard", Place::Center(bigCard, {0, 60}));
    Node& node = widget.GetNode();
    for (const RevealLook& look : reveals) {
        if (look.glow.empty()) continue;
        // The node takes its name from the table, where the clips find it, and stays off until a
        // reveal switches it on.
        Kit::Rays(node, look.glow, Place::Center(Vector2(1300)), Theme::ToneOf(look.rarity)).SetActive(false);
    }

    Node& card = AddRect(node, "Flip");
    const auto back = Kit::CardFrame(card, "CardBack", Place::Fill(), Tone::Night);
    Kit::Icon(back.picture, "Mark", Place::Fill(60), Icons::question);
    widget.front = AddCardUI(card, "CardFace", Place::Fill());

    widget.rarityParticles = {.common = Kit::Particles(node, Sparks(Card::Rarity::Common)),
                              .rare = Kit::Particles(node, Sparks(Card::Rarity::Rare)),
                              .epic = Kit::Particles(node, Sparks(Card::Rarity::Epic)),
                              .legendary = Kit::Particles(node, Sparks(Card::Rarity::Legendary))};
    // Only the common system is set, so the fallback leads each rarity to the same shower.
    widget.mediumCurrencyParticles = {.fallBackIfNotSet = true,
                                      .common = Kit::Particles(node, Shower(Icons::coin.name))};
    // Copies the references, so soft and medium currency play one and the same particle system.
    widget.softCurrencyParticles = widget.mediumCurrencyParticles;
    widget.hardCurrencyParticles = {.fallBackIfNotSet = true, .common = Kit::Particles(node, Shower(Icons::gem.name))};
    widget.animator = node.Add<Animator>(motion);
    return widget;
}
