/*
 * Builds the node tree of the results page and connects its parts to the fields that the page's
 * logic drives. The animator is made first, from the page's trigger names, and refers to its
 * targets by node name, so the names given to the panels must match those in ResultsMotion. The
 * panels start invisible and wait for their triggers. The helpers fill one column in the same
 * order in which the page's sequence reveals the panels. Many texts set here are placeholders that
 * a request overwrites.
 */
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/fillbar.h"
#include "ui/kit/kit.h"
#include "ui/quests/quest_visuals_battle_results.h"
#include "ui/run/results/battle_results_page.h"

namespace {

constexpr float resultsWidth = 940;
constexpr float questHeight = 150;
// Upper limit on the quests shown: a request fills as many cards as there are active quests, up to
// this number.
constexpr int questCards = 3;

// A panel waits unseen until its trigger, then pops in and stays.
StateMachine ResultsPanelMotion(const std::string& panel, AnimatorId trigger) {
    // For LevelPanel the states are LevelPanelWaiting, LevelPanelShowing and LevelPanelShown. The
    // first holds alpha at 0; the second reaches alpha 1 in 0.12 seconds while popping in, then
    // hands over to the last, which has no clip and no transition back.
    StateMachine machine;
    machine.Add(panel + "Waiting", AnimationClip().Alpha(panel, {{0, 0}}));
    machine.Add(panel + "Showing", AnimationClip().Alpha(panel, {{0, 0}, {0.12f, 1}}).With(UiMotion::PopIn(panel)))
        .Then(panel + "Shown");
    machine.Add(panel + "Shown");
    machine.From({panel + "Waiting"}).To(panel + "Showing", {When::Trigger(trigger)});
    return machine;
}

AnimatorController ResultsMotion(const UIPage_BattleResults& page) {
    // Each panel has a layer of its own, so one trigger moves one panel and the others keep their
    // state.
    return AnimatorController::Layered({
        UiMotion::PopUp("Title"),
        ResultsPanelMotion("LevelPanel", page.showLevelProgressParam.animatorParameter),
        ResultsPanelMotion("PlayersPanel", page.showPlayersBeatParam.animatorParameter),
        ResultsPanelMotion("QuestPanel", page.showQuestProgressParam.animatorParameter),
        ResultsPanelMotion("TapPanel", page.showTapToContinueParam.animatorParameter),
        ResultsPanelMotion("CurrencyPanel", page.showCurrencyParam.animatorParameter),
    });
}

// The name is what the panel's motion refers to: a new panel needs the same name in ResultsMotion,
// or nothing hides and reveals it.
Node& AddResultsPanel(Node& column, std::string name, float height) {
    Node& panel = AddRect(column, std::move(name), Kit::Sized(resultsWidth, height));
    panel.Add<CanvasGroup>();
    return panel;
}

void AddLevelPanel(UIPage_BattleResults& page, Node& column) {
    Node& panel = Kit::Panel(AddResultsPanel(column, "LevelPanel", 330), "Plate", Place::Fill());
    page.worldNameTxt =
        Kit::Label(panel, "World", Place::Top(90, {Theme::margin, 40, Theme::margin, 0}), "", Theme::inkHeading);
    page.stageNameTxt =
        Kit::Label(panel, "Stage", Place::Top(60, {Theme::margin, 130, Theme::margin, 0}), "", Theme::inkLabel);
    const auto bar = Kit::Bar(panel, "Rounds", Place::Bottom(84, {Theme::margin, 0, Theme::margin, 50}), Tone::Green);
    page.progressFillbar = bar.AddFillbar<FloatFillbar>();
    page.progressFillbar->animate = true;
    // ShowLevelProgress waits for this same value, so the badge still follows the finished fill if
    // the duration is changed.
    page.progressFillbar->animDuration = 0.8f;
    // The rounds won: the stage card counts the battle reached, which after a defeat is one more.
    page.progressFillbar->SetFormat("ROUNDS WON {0} / {1}");
    page.newBestBadge =
        Kit::Sticker(panel, "NewBest", Place::Around(Anchor::topRight, {-70, -30}, {230, 230}), "NEW BEST!", Tone::Gold)
            .node;
}

void AddPlayersPanel(UIPage_BattleResults& page, Node& column) {
    Node& panel = AddResultsPanel(column, "PlayersPanel", 200);
    Node& inset = Kit::Inset(panel, "Plate", Place::Fill(), Surface::Night);
    Kit::Icon(inset, "Trophy", Place::Left(150, Margins::All(30)), Icons::trophy);
    // One sentence, its figure in the middle: the row closes up around the number as it counts.
    Node& sentence = Kit::Row(inset, "Sentence", Place::Fill({150, 20, 20, 20}), Theme::smallGap);
    Kit::FitWidth(Kit::Label(sentence, "Better", Kit::Sized(0, 50), "BETTER THAN", Theme::caption));
    // A gap of 0 keeps the percent sign against the digits, while the outer row spaces the words.
    Node& figure = Kit::Row(sentence, "Percent", Kit::Sized(0, 100), 0);
    page.playersBeatTxt = Kit::FitWidth(Kit::Label(figure, "Value", Kit::Sized(0, 100), "0", Theme::title));
    Kit::FitWidth(Kit::Label(figure, "Sign", Kit::Sized(0, 100), "%", Theme::title));
    Kit::FitWidth(Kit::Label(sentence, "Players", Kit::Sized(0, 50), "OF ALL PLAYERS", Theme::caption));
}

void AddQuestPanel(UIPage_BattleResults& page, Node& column) {
    // As tall as the quests that it shows.
    Node& panel = AddResultsPanel(column, "QuestPanel", 0);
    Node& list = Kit::Column(panel, "List", Kit::Sized(resultsWidth, 0), Theme::smallGap);
    Kit::FitHeightToChild(panel, {});
    Kit::Divider(list, "Heading", Kit::Sized(resultsWidth, 80), "QUESTS");
    for (int i = 0; i < questCards; ++i) {
        page.questUIs.emplace_back(
            AddBattleResultsQuest(list, "Quest" + std::to_string(i + 1), Kit::Sized(resultsWidth, questHeight)));
    }
    // Active only when no quest card is filled, as UpdateQuests decides.
    page.noQuestsNote = Kit::Paragraph(list, "NoQuests", Kit::Sized(resultsWidth - 2 * Theme::margin, 0),
                                       "New quests arrive as the battle pass goes on.", Theme::note)
                            .GetNode();
}

void AddCurrencyPanel(UIPage_BattleResults& page, Node& column) {
    Node& panel = AddResultsPanel(column, "CurrencyPanel", 330);
    // The whole panel is the container, so a run without treasure hides the amount and both
    // buttons together.
    page.currencyContainer = panel;
    Node& found = Kit::Well(panel, "Found", Place::Top(120, {200, 0, 200, 0}));
    Kit::Icon(found, "Coin", Place::Left(120, Margins::All(8)), Icons::coin);
    page.currencyTxt = Kit::Label(found, "Amount", Place::Fill({130, 10, 40, 10}), "0", Theme::title);

    Node& choices = Kit::Row(panel, "Choices", Place::Bottom(Theme::largeButton.y + 20), Theme::gap);
    page.singleRewardButton =
        Kit::TextButton(choices, "Claim", Kit::Sized(Theme::button.x, Theme::largeButton.y), {"CLAIM", Tone::Gold});
    page.doubleRewardButton = Kit::TextButton(choices, "Double", Kit::Sized(Theme::largeButton),
                                              {"<sprite=0> 0", Tone::Green, Icons::video, "DOUBLE IT"});
    page.doubleCurrencyTxt = page.doubleRewardButton->label;
    page.doubleOffline = Kit::Tag(*page.doubleRewardButton->body, "Offline",
                                  Place::Around(Anchor::top, {0, 22}, {220, 56}), "OFFLINE", Tone::Grey)
                             .node;
    page.doubleOfflineTxt = page.doubleRewardButton->label; // the grey button still says what it would pay
    // Only a starting state: HandleUpdate sets it again from the connection while the page is
    // requested or visible.
    page.doubleOffline->SetActive(false);

    StateMachine bump;
    bump.Add("Rest");
    // The state name must equal doubleCurrencyBumpAnimation, which DoubleSequence plays. Going
    // back to Rest leaves the button ready for another bump.
    bump.Add("show", UiMotion::Bump("Body")).Then("Rest");
    page.doubleRewardButtonAnimator = page.doubleRewardButton->GetNode().Add<Animator>(AnimatorController(bump));
    page.doubleRewardParticles = Kit::Particles(page.doubleRewardButton->GetNode(), Flourishes::Confetti()).GetNode();
}

void AddTapPanel(UIPage_BattleResults& page, Node& column) {
    Node& panel = AddResultsPanel(column, "TapPanel", 90);
    page.tapText = Kit::Label(panel, "Tap", Place::Fill(), "TAP TO CONTINUE", Theme::heading);
    page.tapText->GetNode().Add<Animator>(UiMotion::Pulse());
    // Text and spacer fill the same space and take turns: ShowTapToContinue activates the spacer
    // when there is treasure to claim and the text when there is none.
    page.tapSpacer = AddRect(panel, "Spacer", Place::Fill());
}

} // namespace

UIPage_BattleResults& BuildBattleResultsPage(Node& node) {
    auto& page = node.Add<UIPage_BattleResults>();
    // The page component has to exist before this call, as ResultsMotion reads its triggers.
    const auto parts = Kit::Page(node, {.motion = ResultsMotion(page)});
    page.animator = parts.animator;
    // Added before the shade so that the shade lies over it; the picture itself arrives with each
    // request.
    page.blurredBackground = Kit::Shape(parts.behind, "World", Place::Fill(), {});
    Kit::Shade(parts.behind);

    Node& title = AddRect(parts.content, "Title", Place::Top(240, {0, 40, 0, 0}));
    page.victoryRays = Kit::Rays(title, "Rays", Place::Center({900, 900}));
    // The victory look is only a start: each request sets the ribbon's sprite and text to the
    // outcome.
    const auto ribbon = Kit::Ribbon(title, "Ribbon", Place::Center({800, 164}), "VICTORY", Tone::Green);
    page.titleRibbon = ribbon.image;
    page.titleTxt = ribbon.text;

    Node& column = Kit::Column(parts.content, "Panels", Place::Fill({0, 300, 0, 40}), Theme::gap, Anchor::center);
    AddLevelPanel(page, column);
    AddPlayersPanel(page, column);
    AddQuestPanel(page, column);
    AddTapPanel(page, column);
    AddCurrencyPanel(page, column);
    return page;
}
