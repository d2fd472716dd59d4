/*
 * Builds the three windows of the world completion page and the state machine that fades between
 * them. The machine leads on from Boss by the triggers the page sets: vacuum, showWindow, then
 * nextWindow for the chest or close for the early end. Clips find their targets by node name, so
 * the names given to the nodes here and the strings in the clips have to agree. The windows are
 * all built up front, and their alpha decides which one is seen.
 */
#include "engine/ui/canvas_group.h"
#include "screens/cards/card_head_preview.h"
#include "ui/kit/kit.h"
#include "ui/run/world_complete/world_complete_page.h"

namespace {

constexpr float windowFade = 0.25f;

// A single key at time 0 holds each alpha, with no fade. The states of the machine each set all
// three windows, so none keeps an alpha from the state before.
AnimationClip WindowsSeen(float boss, float gift, float chest) {
    return AnimationClip()
        .Alpha("BossWindow", {{0, boss}})
        .Alpha("GiftWindow", {{0, gift}})
        .Alpha("ChestWindow", {{0, chest}});
}

// At 0.25 seconds, the fade fits in the 0.6 the page waits by default after showing a window and
// in the 0.3 before it closes early.
AnimationClip FadeWindow(const std::string& path, float from, float to) {
    return AnimationClip().Alpha(path, {{0, from}, {windowFade, to}});
}

// The boss, then the vortex, then each window over the last.
StateMachine WorldCompleteWindows(const UIPage_WorldComplete& page) {
    StateMachine machine;
    machine.Add("Boss", WindowsSeen(1, 0, 0));
    // The stage swells to 1.1 in 0.3 seconds, then shrinks to nothing by 1.2 while turning one and
    // a half times (-540 degrees). The page's default wait of 1.5 seconds lets this finish before
    // the next window.
    machine.Add("Vortex", WindowsSeen(1, 0, 0)
                              .Scale("BossStage", {{0, 1}, {0.3f, 1.1f}, {1.2f, 0, Ease::In}})
                              .Rotate("BossStage", {{0, 0}, {1.2f, -540, Ease::In}})
                              .Scale("Vortex", {{0, 0.6f}, {0.4f, 1.3f, Ease::Out}}));
    machine.Add("Gift", AnimationClip()
                            .Alpha("ChestWindow", {{0, 0}})
                            .With(FadeWindow("BossWindow", 1, 0))
                            .With(FadeWindow("GiftWindow", 0, 1))
                            .With(UiMotion::PopIn("GiftWindow")));
    machine.Add("Chest", AnimationClip()
                             .Alpha("BossWindow", {{0, 0}})
                             .With(FadeWindow("GiftWindow", 1, 0))
                             .With(FadeWindow("ChestWindow", 0, 1))
                             .With(UiMotion::PopIn("ChestWindow")));
    // Written for leaving from the gift window, which is where the page sets the close trigger: it
    // alone fades from 1, and the others stay at 0.
    machine.Add("Closing", AnimationClip()
                               .With(FadeWindow("BossWindow", 0, 0))
                               .With(FadeWindow("GiftWindow", 1, 0))
                               .With(FadeWindow("ChestWindow", 0, 0)));
    machine.From({"Boss"}).To("Vortex", {When::Trigger(page.vacuum)});
    machine.From({"Boss", "Vortex"}).To("Gift", {When::Trigger(page.showWindow)});
    machine.From({"Gift"}).To("Chest", {When::Trigger(page.nextWindow)});
    machine.AnyBut({"Closing"}).To("Closing", {When::Trigger(page.close)});
    return machine;
}

Node& AddWindow(Node& content, std::string name) {
    Node& window = AddRect(content, std::move(name), Place::Fill({0, 200, 0, 200}));
    // The clips fade a window through this group, which carries the alpha to everything under it.
    window.Add<CanvasGroup>();
    return window;
}

void AddBossWindow(UIPage_WorldComplete& page, Node& content) {
    Node& window = AddWindow(content, "BossWindow");
    Kit::Ribbon(window, "Ribbon", Place::Around(Anchor::top, {0, -90}, {860, 164}), "WORLD COMPLETE!", Tone::Gold);
    page.worldTitleText = Kit::Label(window, "World", Place::Top(110, {60, 200, 60, 0}), "", Theme::title);
    Node& vortex = Kit::Rays(window, "Vortex", Place::Center({1100, 1100}, {0, -40}), Tone::Violet);
    vortex.Add<Animator>(UiMotion::Spin("", 4));
    Node& stage = AddRect(window, "BossStage", Place::Center({640, 760}, {0, -60}));
    // The socket lies under BossStage, so the figure shrinks and turns with it. The page destroys
    // the socket's children on each request, so nothing lasting belongs there.
    page.bossCharacterSocket = Kit::Stage(stage, "Boss", Place::Fill(), 3.4f);
    // Placed on the content rather than in the boss window, so it does not fade with that window
    // and can serve the later ones too.
    page.tapHint =
        Kit::Label(content, "TapHint", Place::Bottom(110, {0, 0, 0, 60}), "TAP TO CONTINUE", Theme::heading).GetNode();
    page.tapHint->Add<Animator>(UiMotion::Pulse());
}

void AddGiftWindow(UIPage_WorldComplete& page, Node& content) {
    Node& window = AddWindow(content, "GiftWindow");
    const auto dialog =
        Kit::Dialog(window, {.title = "Bigger Gift Boxes", .tone = Tone::Green, .size = {960, 0}, .closable = false});
    Node& gift = AddRect(dialog.content, "Gift", Kit::Sized(420, 300));
    Kit::Rays(gift, "Glow", Place::Center({520, 520}));
    Kit::Icon(gift, "Box", Place::Fill(30), Icons::crown).GetNode().Add<Animator>(UiMotion::Bob());
    Kit::Paragraph(dialog.content, "Body", Kit::Sized(840, 0),
                   "The boxes of the next world hold more cards, and rarer ones.");
    Kit::Divider(dialog.content, "NewHeroes", Kit::Sized(840, 70), "NEW HEROES", Surface::Paper);
    // This row is for hero seats only, because HandleNewCards destroys all its children; the
    // divider therefore stays outside it.
    page.collectionItemHolder = Kit::Row(dialog.content, "Heroes", Kit::Sized(0, 300), Theme::gap);
}

void AddChestWindow(UIPage_WorldComplete& page, Node& content) {
    Node& window = AddWindow(content, "ChestWindow");
    Kit::Ribbon(window, "Ribbon", Place::Around(Anchor::top, {0, -90}, {800, 164}), "WORLD CHEST", Tone::Violet);
    Kit::Rays(window, "Rays", Place::Center({1200, 1200}, {0, 60}));
    page.lootboxIcon = Kit::Icon(window, "Chest", Place::Center({600, 600}, {0, 60}));
    page.lootboxIcon->GetNode().Add<Animator>(UiMotion::Wiggle());
    Kit::Particles(page.lootboxIcon->GetNode(), Flourishes::Twinkle({520, 420}));
    page.claimRewardButton = Kit::TextButton(
        window, "Claim", Place::Around(Anchor::bottom, {0, 160}, Theme::largeButton), {"CLAIM", Tone::Gold});
}

} // namespace

UIPage_WorldComplete& BuildWorldCompletePage(Node& node) {
    auto& page = node.Add<UIPage_WorldComplete>();
    // The page component has to exist first, because the state machine takes its triggers from the
    // page's fields.
    const auto parts =
        Kit::Page(node, {.motion = AnimatorController::Layered({UiMotion::ShowHide(), WorldCompleteWindows(page)})});
    page.animator = parts.animator;
    page.background = Kit::Shape(parts.behind, "World", Place::Fill(), {});
    Kit::Shade(parts.behind);
    AddBossWindow(page, parts.content);
    AddGiftWindow(page, parts.content);
    AddChestWindow(page, parts.content);
    return page;
}

CardHeadPreview& AddWorldCompleteHeroSeat(Node& holder, const std::string& name) {
    Node& plate = Kit::Inset(holder, name, Kit::Sized(230, 300), Surface::Paper);
    Kit::Label(plate, "Name", Place::Bottom(56, {8, 0, 8, 10}), name, Theme::inkNote);
    // The head has no unit yet; the caller passes one to Setup on the returned preview.
    return AddCardHeadPreview(plate, "Head", Place::At(Anchor::top, {0, -12}, {210, 210}));
}
