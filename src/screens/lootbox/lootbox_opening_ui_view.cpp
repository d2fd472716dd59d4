/*
 * Builds the lootbox page out of nodes and gives it the state machine that animates them. The
 * clips find their targets by name ("Chest", "ChestBody", "TapOn", "Overview" and so on), so the
 * names given to the nodes below and those used in OpeningStates have to change together. A run
 * goes from Closed through Opening to Revealing and then to Overview; ExtraCards leads from the
 * overview back to Revealing. Chest, card socket and overview hang under one "Shaker" node, which
 * the camera shake moves, while the box counter stays outside it.
 */
#include "engine/ui/canvas_group.h"
#include "framework/motion/camera_shake.h"
#include "framework/text/set_text_core.h"
#include "screens/lootbox/chest_pieces.h"
#include "screens/lootbox/lootbox_opening_ui.h"
#include "ui/kit/kit.h"

namespace {

constexpr Vector2 chestPlace{0, -330};
constexpr float chestScale = 1.35f;
constexpr float openingLength = 1.1f; // seconds from the tap to the first card

ClipKeys<float> Rattle(float from, float length, float degrees) {
    ClipKeys<float> keys{{from, 0}};
    int swing = 0;
    for (float time = from + 0.04f; time < from + length; time += 0.07f, ++swing) {
        keys.push_back({time, (swing % 2 ? -degrees : degrees) * (0.4f + (time - from) / length)});
    }
    // Back to rest, or the body would stay tilted at its last swing.
    keys.push_back({from + length, 0});
    return keys;
}

// Shared by the states that follow the reveal. Both keys sit at time 0, so the chest and its hint
// are gone from the start of the clip.
AnimationClip ChestGone() {
    return AnimationClip().Active("Chest", {{0, false}}).Active("TapHint", {{0, false}});
}

// Triggers move the machine into Opening, Overview and ExtraCards from any state. Revealing has no
// trigger: Opening and ExtraCards run on into it by themselves, after each has called
// StartCardReveal near its end.
StateMachine OpeningStates() {
    // The moment the lid flies off. The rattle ends here, and the lid and coin start to move here,
    // so this one value keeps them in step.
    const float burst = 0.7f;
    StateMachine machine;
    // The idle loop. Its bob and rattle both end where they began, the bob at 1.8 s and the rattle
    // at 1.6 s, so the chest doesn't jump when the loop starts again.
    machine.Add("Closed", AnimationClip()
                              .Active("Overview", {{0, false}})
                              .Move("ChestBody", {{0, {}}, {0.9f, {0, 18}}, {1.8f, {}}})
                              .Rotate("ChestBody", Rattle(1.2f, 0.4f, 2.5f))
                              .Scale("TapHint", {{0, 1}, {0.6f, 1.08f}, {1.2f, 1}})
                              .Loop());
    machine
        .Add("Opening", AnimationClip()
                            .Active("Overview", {{0, false}})
                            .Active("TapHint", {{0, false}})
                            .Rotate("ChestBody", Rattle(0, burst, 7))
                            .Scale("ChestBody", {{0, 1}, {burst, 1.12f}, {burst + 0.12f, 0.95f}, {openingLength, 1}})
                            .Move("ChestTop", {{burst, {}}, {burst + 0.3f, {40, 360}, Ease::OutCubic}})
                            .Rotate("ChestTop", {{burst, 0}, {burst + 0.3f, -28, Ease::Out}})
                            .Alpha("ChestTop", {{burst + 0.15f, 1}, {burst + 0.35f, 0}})
                            .Scale("Coin", {{burst, 1}, {burst + 0.25f, 1.8f, Ease::Out}})
                            .Alpha("Coin", {{burst, 1}, {burst + 0.25f, 0}})
                            .Scale("ChestRays", {{0, 0.5f}, {burst, 0.7f}, {openingLength, 1.3f, Ease::OutBack}})
                            .Call(openingLength, &LootboxOpeningUI::StartCardReveal))
        .Then("Revealing");
    // Opening has only faded out the lid and the coin; here they are switched off. "Tap to
    // continue" is active at once but stays invisible for 1.2 s, so it appears for players who
    // hesitate and not for those who tap quickly.
    machine.Add("Revealing", AnimationClip()
                                 .Active("Overview", {{0, false}})
                                 .Active("TapHint", {{0, false}})
                                 .Active("ChestTop", {{0, false}})
                                 .Active("Coin", {{0, false}})
                                 .Active("TapOn", {{0, true}})
                                 .Alpha("TapOn", {{0, 0}, {1.2f, 0}, {1.6f, 1}, {2.4f, 0.6f}, {3.2f, 1}})
                                 .Alpha("ChestBody", {{0, 1}, {0.4f, 0.45f}}));
    machine.Add("Overview", AnimationClip()
                                .With(ChestGone())
                                .Alpha("Overview", {{0, 0}, {0.25f, 1}})
                                .Scale("OverviewCards", {{0, 0.6f}, {0.35f, 1, Ease::OutBack}})
                                .Move("Actions", {{0, {0, -300}}, {0.4f, {}, Ease::OutCubic}})
                                .Scale("Title", {{0, 0}, {0.3f, 1, Ease::OutBack}}));
    // The overview fades out over 0.25 s and is switched off at 0.3 s, the moment the reveal
    // starts, so the extra cards don't come out on top of it.
    machine
        .Add("ExtraCards", AnimationClip()
                               .With(ChestGone())
                               .Alpha("Overview", {{0, 1}, {0.25f, 0}})
                               .Active("Overview", {{0.3f, false}})
                               .Call(0.3f, &LootboxOpeningUI::StartCardReveal))
        .Then("Revealing");
    // The trigger names are the values of animOpenChest, animOverview and animExtraCardRVAwarded
    // in the page.
    machine.Any().To("Opening", {When::Trigger("OpenChest")});
    machine.Any().To("Overview", {When::Trigger("Overview")});
    machine.Any().To("ExtraCards", {When::Trigger("ExtraCardRVAwarded")});
    return machine;
}

// To the background behind, which opens the chest and moves the cards on.
void LetTapsThrough(Node& node) {
    node.Add<CanvasGroup>().takesPointer = false;
}

void AddClosedChest(LootboxOpeningUI& page, Node& parent) {
    Node& chest = AddRect(parent, "Chest", Place::Center({700, 700}, chestPlace));
    LetTapsThrough(chest);
    Kit::Rays(chest, "ChestRays", Place::Center(Vector2(1300)), Tone::Gold);
    const ChestPieces pieces = AddChestPieces(chest, "ChestBody", Place::Center({464, 256}));
    Node& body = pieces.node;
    body.SetLocalScale(chestScale);
    page.chestBottom = pieces.bottom;
    page.chestTop = pieces.top;
    page.coinPosition = AddRect(body, "Coin", Place::Center(Vector2(152)));
    page.chestCoinFlat = Kit::Icon(*page.coinPosition, "Back", Place::Fill());
    // One face shows at a time; the page starts with the basic one.
    page.chestCoinFlat->GetNode().SetActive(false);
    page.chestCoinBasic = Kit::Icon(*page.coinPosition, "Face", Place::Fill());

    Kit::Label(parent, "TapHint", Place::Center({800, 90}, chestPlace - Vector2(0, 520)), "Tap to open!",
               Theme::heading);
    Text& more = Kit::Label(parent, "TapOn", Place::Center({800, 70}, chestPlace - Vector2(0, 540)), "Tap to continue",
                            Theme::Tinted(Theme::label, Theme::mist));
    // Built inactive, because the Closed clip says nothing about it and both hints share nearly
    // the same spot. The Revealing clip switches it on and "TapHint" off.
    more.GetNode().SetActive(false);
}

void AddBoxCounter(LootboxOpeningUI& page, Node& parent) {
    Node& well = Kit::Well(parent, "Boxes", Place::At(Anchor::topRight, {-Theme::margin, -236}, {230, 96}));
    Kit::Icon(well, "Chest", Place::Around(Anchor::left, {40, 0}, Vector2(120)), Sprite("chests/shop_medium/icon"));
    Text& count = Kit::Label(well, "Count", Place::Fill({100, 0, 24, 0}), "", Theme::label);
    // The outlet puts the number into its pattern: 3 boxes show as "x3".
    SetTextCore& outlet = Kit::Outlet(count, "x{0}");
    well.SetActive(false);
    // The listeners outlive this function, so they capture Refs by value; capturing the local
    // references would leave them dangling.
    page.showLootboxCounter.AddListener(&page, [node = Ref(well)](bool shown) { node->SetActive(shown); });
    page.setLootboxCounter.AddListener(&page, [text = Ref(outlet)](int boxes) { text->SetText(boxes); });
}

void AddOverview(LootboxOpeningUI& page, Node& parent) {
    Node& overview = AddRect(parent, "Overview");
    Kit::Ribbon(overview, "Title", Place::At(Anchor::top, {0, -Theme::margin - 40}, {800, 164}), "YOUR LOOT",
                Tone::Gold);

    Node& cards = AddRect(overview, "OverviewCards", Place::Fill({0, 340, 0, 420}));
    page.defaultCardSize = Theme::card;
    // The copies and level badges stand out of the cards' corners: neighbours keep clear of each other's.
    page.defaultCardSpacing = 64;
    auto& grid = AddRect<GridLayout>(cards, "Grid", Place::Fill(), Theme::card, Vector2(page.defaultCardSpacing), 4,
                                     Anchor::center);
    grid.alignsLastRow = true;
    page.overviewGrid = grid.GetNode();
    page.premiumGrid = AddRect<GridLayout>(cards, "Premium", Place::Bottom(Theme::card.y), Theme::card,
                                           Vector2(Theme::gap), 6, Anchor::center)
                           .GetNode();
    // Hidden at first, as it shares the lower part of the card area with the main grid, which
    // fills all of it.
    page.premiumGrid->SetActive(false);

    Node& actions = Kit::Row(overview, "Actions", Place::At(Anchor::bottom, {0, 140}, {0, 250}), 2 * Theme::gap);
    KitButton& video =
        Kit::TextButton(actions, "Video", Kit::Sized(Theme::button), {"", Tone::Violet, Icons::video, "EXTRA CARDS"});
    video.GetNode().Add<Animator>(UiMotion::Pulse());
    page.rewardedVideoButton = video;
    // The button's own label is built empty and filled through this outlet, so 2 reads "+2" beside
    // the fixed "EXTRA CARDS".
    page.rvCardCountText = Kit::Outlet(*video.label, "+{0}");

    // Has the size of the video button, so either of them takes the same room in the row.
    Node& offline = Kit::Plate(actions, "Offline", Kit::Sized(Theme::button), Tone::Grey).GetNode();
    Node& offlineRow = Kit::Row(offline, "Row", Place::Fill(), Theme::smallGap);
    Kit::Icon(offlineRow, "Icon", Kit::Sized(64, 64), Icons::offline);
    Kit::FitWidth(Kit::Label(offlineRow, "Text", Kit::Sized(260, 70), "Offline", Theme::label));
    page.videoUnavailableImage = offline;
    offline.SetActive(false);

    page.claimButton = Kit::TextButton(actions, "Claim", Kit::Sized(Theme::button), {"CLAIM", Tone::Gold});
    page.claimButton->soundOnClick = AudioSampleID::UI_CurrencyEarn;
}

void AddShakes(LootboxOpeningUI& page, Node& shaker) {
    auto& shakes = page.GetNode().Add<CameraShakeArray>();
    // The shake sits on the shaker although the array sits on the page's node: only what hangs
    // under the shaker moves.
    shakes.cameraShake = shaker.Add<CameraShake>();
    // From Rare to Legendary each number rises; Common is all zeros.
    shakes.array = {
        {"Common", 0, 0, 0}, {"Rare", 30, 1.2f, 0.25f}, {"Epic", 36, 2.4f, 0.35f}, {"Legendary", 42, 4, 0.55f}};
    page.screenshakes = shakes;
}

} // namespace

LootboxOpeningUI& BuildLootboxOpeningUI(Node& node) {
    // Made on the first call and shared by later pages, so it must hold nothing that belongs to
    // one page. The opening states lie as a second layer over the usual pop-up motion.
    static const AnimatorController motion = AnimatorController::Layered({UiMotion::PopUp(), OpeningStates()});

    auto& page = node.Add<LootboxOpeningUI>();
    const auto parts = Kit::Page(node, {.backdrop = Tone::Night, .motion = motion});
    page.animator = parts.animator;
    page.backgroundButton = Kit::TapArea(parts.behind, "Background");
    page.backgroundButton->soundMute = true;

    Node& shaker = AddRect(parts.content, "Shaker");
    AddClosedChest(page, shaker);
    page.lootboxCardSocket = AddRect(shaker, "Reveal");
    LetTapsThrough(*page.lootboxCardSocket);
    AddOverview(page, shaker);
    AddBoxCounter(page, parts.content);
    AddShakes(page, shaker);

    // On a phone the widest row, its copies badge included, stays a page margin inside the screen.
    page.cardOverviewScales = {{3, 3, 0.88f, 1}, {6, 3, 0.88f, 0.85f}, {8, 4, 0.66f, 0.74f}, {12, 4, 0.66f, 0.64f}};
    // Five columns at 0.53 keep the phone row as wide as the table's rows: 5 * 0.53 = 2.65 card
    // widths against 3 * 0.88 = 4 * 0.66 = 2.64, gaps left aside.
    page.cardOverviewScaleFallback = {16, 5, 0.53f, 0.52f};
    return page;
}
