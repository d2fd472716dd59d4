/*
 * Builds the strip and its cards, and the animator that decides which parts of a card are seen.
 * BuildQuestStrip makes the controller, its canvas and its holder, then adds one card for each
 * place; AddQuestCard creates the nodes and hands their references to the card. UI_QuestVisuals
 * reaches the animator's states and parameters by name and number, so names and order have to
 * agree on both sides.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/fillbar.h"
#include "ui/kit/kit.h"
#include "ui/quests/quest_controller.h"
#include "ui/quests/quest_visuals.h"
#include "ui/widgets/countdown_timer.h"

namespace {

constexpr Vector2 questCard{330, questStripHeight};

// Each shown state lays the card out anew: the bar, the claim, the countdown or the lock.
AnimationClip QuestCardParts(bool progress, bool claim, bool countdown, bool lock) {
    // Each part has one key at time 0, so it switches at once. The countdown needs the room of the
    // text and the reward, so those two go off when it is on.
    return AnimationClip()
        .Active("Text", {{0, !countdown}})
        .Active("Reward", {{0, !countdown}})
        .Active("Progress", {{0, progress}})
        .Active("Claim", {{0, claim}})
        .Active("Countdown", {{0, countdown}})
        .Active("Lock", {{0, lock}});
}

AnimatorController QuestCardMotion() {
    StateMachine machine;
    machine.Add("None", AnimationClip().Alpha("Body", {{0, 0}}));
    machine.Add("Active", QuestCardParts(true, false, false, false).With(UiMotion::PopIn("Body")));
    machine.Add("Complete", QuestCardParts(false, true, false, false).With(UiMotion::Bump("Body")));
    machine.Add("Cooldown", QuestCardParts(false, false, true, false).With(UiMotion::PopIn("Body")));
    machine.Add("Locked", QuestCardParts(false, false, false, true).With(UiMotion::PopIn("Body")));
    int index = 0;
    // The position in this list is the number that SetState sends, the state minus Active: Active
    // 0, Complete 1, Cooldown 2, Locked 3. Moving an entry here without the enum would show the
    // wrong layout.
    for (const char* state : {"Active", "Complete", "Cooldown", "Locked"}) {
        machine.Any().To(state, {When::Trigger("Show"), When::Equal("State", index++)});
    }
    return AnimatorController(machine);
}

UI_QuestVisuals& AddQuestCard(Node& holder, std::string name) {
    static const AnimatorController motion = QuestCardMotion();
    Node& node = AddRect(holder, std::move(name), Kit::Sized(questCard));
    auto& card = node.Add<UI_QuestVisuals>();
    card.animator = node.Add<Animator>(motion);

    Node& body = Kit::Panel(node, "Body", Place::Fill());
    body.Add<CanvasGroup>();
    Node& reward = AddRect(body, "Reward", Place::At(Anchor::topLeft, {16, -16}, {96, 96}));
    Kit::Shape(reward, "Disc", Place::Fill(), Shapes::circle, Theme::sand);
    card.rewardIcon = Kit::Icon(reward, "Icon", Place::Fill(10), Icons::pass);
    // The left margin of 122 clears the reward, which ends at 16 + 96 = 112, and the bottom margin
    // of 110 is the top of the claim button, 14 + 96.
    card.questText = Kit::Paragraph(body, "Text", Place::Fill({122, 14, 14, 110}), "", Theme::inkNote, TextAlign::Left);

    const auto bar = Kit::Bar(body, "Progress", Place::Bottom(64, {20, 0, 20, 28}), Tone::Green);
    card.fillbar = bar.AddFillbar<IntFillbar>();
    card.fillbar->animate = true;
    card.fillbarImage = bar.fill;

    card.claimButton = Kit::TextButton(body, "Claim", Place::Bottom(96, {20, 0, 20, 14}), {"CLAIM", Tone::Gold});
    card.activeButtonObject = card.claimButton->GetNode();
    card.claimParticleEdge = Kit::Particles(card.claimButton->GetNode(), Flourishes::SparkBurst());
    card.claimParticleDots = Kit::Particles(body, Flourishes::Twinkle({300, 120}), {0, -60});

    Node& countdown = AddRect(body, "Countdown", Place::Fill(14));
    Kit::Icon(countdown, "Clock", Place::Top(80, {0, 6, 0, 0}), Icons::clock);
    Kit::Label(countdown, "Waiting", Place::Top(50, {0, 96, 0, 0}), "NEW QUESTS IN", Theme::inkNote);
    Text& time = Kit::Label(countdown, "Time", Place::Bottom(64, {0, 0, 0, 10}), "", Theme::inkHeading);
    card.countdownTimer = time.GetNode().Add<UI_CountdownTimer>();
    card.countdownTimer->txtTimer = time;

    Kit::Icon(body, "Lock", Place::Center({110, 110}), Icons::lock);
    return card;
}

} // namespace

UI_QuestController& BuildQuestStrip(Node& parent, int places) {
    Node& node = AddRect(parent, "Quests", Place::Fill());
    auto& strip = node.Add<UI_QuestController>();
    strip.canvas = node.Add<Canvas>();
    // The y of -150 holds until a tab with quest art opens, when OnMenuStateChanged replaces it
    // and keeps the rest of the place.
    strip.questHolder = Kit::Row(node, "Holder", Place::Around(Anchor::top, {0, -150}, {0, questCard.y}), Theme::gap);
    for (int i = 0; i < places; ++i)
        strip.questVisuals.emplace_back(AddQuestCard(*strip.questHolder, "Quest" + std::to_string(i + 1)));
    return strip;
}
