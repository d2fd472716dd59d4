/*
 * Builds the chest's nodes and the state machine that moves them. The clips find their targets by
 * name, so the names given to the nodes in `BuildTreasureChest` must match those in `ChestStates`.
 * The chest waits in a loop until the trigger plays the opening, or the opened flag takes it
 * straight to the empty pose. Neither of these two states has a way back.
 */
#include "engine/animation/animator.h"
#include "engine/animation/state_machine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "framework/text/set_text.h"
#include "modes/campaign/treasure_chest.h"
#include "ui/kit/basics.h"

namespace {

constexpr float lidFlies = 0.3f; // seconds into the opening

// Derives the closed lid's keys by inverting those of the open one, so exactly one of the two
// pieces shows at each key. Keys of false at 0 and true at 0.3 hide `lid` at the moment `lid_open`
// appears.
AnimationClip& Lid(AnimationClip& clip, const ClipKeys<bool>& open) {
    ClipKeys<bool> closed = open;
    for (auto& key : closed) key.value = !key.value;
    return clip.Active("lid", closed).Active("lid_open", open);
}

StateMachine ChestStates() {
    AnimationClip waiting;
    // The box rests for 1.4 seconds, then squashes and rattles. Both tracks end at 2.1 in the rest
    // pose, so the loop restarts without a jump.
    Lid(waiting, {{0, false}})
        .Rotate("Box", {{1.6f, 0}, {1.7f, 6}, {1.85f, -6}, {2, 3}, {2.1f, 0}})
        .Stretch("Box", {{1.4f, {1, 1}}, {1.6f, {1.08f, 0.92f}}, {1.8f, {0.96f, 1.06f}}, {2.1f, {1, 1}}})
        .Loop();

    AnimationClip opening;
    // The box is squashed flattest at 0.22, just before the lid flies. Lid, hoard and reward share
    // one time so that they change together.
    Lid(opening, {{0, false}, {lidFlies, true}})
        .Active("hoard", {{0, false}, {lidFlies, true}})
        .Active("Reward", {{0, false}, {lidFlies, true}})
        .Stretch("Box", {{0, {1, 1}}, {0.22f, {1.25f, 0.75f}}, {0.36f, {0.9f, 1.3f}}, {0.6f, {1, 1}, Ease::OutBack}})
        .Move("Amount", {{lidFlies, {0, -1}}, {0.7f, {0, 0}, Ease::OutBack}});

    AnimationClip empty;
    Lid(empty, {{0, true}});

    StateMachine machine;
    machine.Add("Waiting", waiting)
        .To("Empty", {When::True(TreasureChest::openedState)})
        .To("Opening", {When::Trigger(TreasureChest::openTrigger)});
    machine.Add("Opening", opening);
    // This clip touches neither the hoard nor the reward, so both stay hidden in a chest that goes
    // from waiting to empty.
    machine.Add("Empty", empty);
    return machine;
}

Node& AddFountain(Node& parent, std::string sprite) {
    ParticleSystem& fountain = AddParticles(parent, {.sprites = {std::move(sprite)},
                                                     .bursts = {{14}},
                                                     .shape = {.spread = 60},
                                                     .lifetime = {0.7f, 1},
                                                     .speed = {8, 13},
                                                     .size = {0.5f, 0.7f},
                                                     .spin = {-300, 300},
                                                     .gravity = 26,
                                                     .alphaOverLife = AnimationCurve::Linear(0.7f, 1, 1, 0)});
    // Order 0 puts the particles under the amount, whose canvas has order 1 in the same layer.
    fountain.SetSorting(SortingLayers::inGameUI, 0);
    return fountain.GetNode();
}

constexpr float amountHeight = 1.6f;

SetTextCore& AddAmount(Node& parent) {
    Node& amount = parent.AddChild("Amount");
    amount.SetLocalPosition({0, amountHeight, 0});
    auto& canvas = AddRect<Canvas>(amount, "Canvas", Place::Center({400, 100}), Canvas::Space::World);
    canvas.sortingLayer = SortingLayers::inGameUI;
    canvas.sortingOrder = 1;
    // Lets the canvas be laid out in its own units, 400 by 100, and still come out at world size.
    canvas.GetNode().SetLocalScale(1 / Canvas::unitsPerWorldUnit);
    return Kit::Outlet(Kit::Label(canvas.GetNode(), "Gained", Place::Fill(), "", Theme::title));
}

} // namespace

void BuildTreasureChest(Node& node) {
    node.SetName("TreasureChest");
    auto& chest = node.Add<TreasureChest>();

    // Behind every unit, since they walk over its square.
    Node& box = node.AddChild("Box");
    box.SetLocalPosition({0, -0.7f, 0});
    box.Add<SortingGroup>().sortingLayer = SortingLayers::standard;
    for (const std::string piece : {"lid_open", "hoard", "body", "lid"}) {
        // The child count before adding numbers the pieces from back to front: `lid_open` 0,
        // `hoard` 1, `body` 2, `lid` 3. The order of the list therefore matters, as the hoard has
        // to lie before the open lid and behind the body.
        const int order = box.ChildCount();
        box.AddChild(piece).Add<SpriteRenderer>(Sprite("chests/treasure/" + piece)).sortingOrder = order;
    }
    box.Find("hoard")->SetActive(false);

    Node& reward = node.AddChild("Reward");
    chest.mediumCurrencyParticle = AddFountain(reward, "ui/icons/coin");
    chest.hardCurrencyParticle = AddFountain(reward, "ui/icons/gem");
    chest.battlePassExperienceParticle = AddFountain(reward, "icons/items/pass_1");
    chest.gainedText = AddAmount(reward);
    // Climbs from the label over the canvas to the `Amount` node. Another layer between them would
    // make this point to the wrong node.
    chest.amount = chest.gainedText->GetNode().Parent()->Parent();
    chest.amountHeight = amountHeight;
    reward.SetActive(false);

    // Made on the first call and kept until the program ends, so all chests built here are given
    // the same controller.
    static const AnimatorController motion(ChestStates());
    chest.animator = node.Add<Animator>(motion);
}
