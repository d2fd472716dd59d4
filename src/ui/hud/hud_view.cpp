#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/text/set_text.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "ui/cards/team_bonus_widgets.h"
#include "ui/hud/battle_prep.h"
#include "ui/hud/event_setup.h"
#include "ui/hud/progression_bar.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/kit.h"
#include "ui/quests/quest_controller.h"
#include "ui/shell/screen_effects.h"
#include "ui/widgets/currency_counters.h"

namespace {

constexpr float slotSize = 128;
constexpr float topBarHeight = 520;
constexpr float bottomBarHeight = 330;
constexpr float shortScreen = 2100; // canvas units of height, below which the field leaves little room
constexpr float bonusHeight = 100;
constexpr int questPlaces = 3;
constexpr Vector2 counterSize{300, 88}; // a tap target of 44 pixels on the narrowest phones
constexpr float counterTop = 20;
constexpr float pictureOut = 0.1f * counterSize.y; // how far a counter's picture stands out past its ends

AnimationClip Visibility(const ClipKeys<float>& opacities, bool takesPointer) {
    return AnimationClip().Alpha("", opacities).Field<&CanvasGroup::takesPointer>("", {{0, takesPointer}});
}

AnimationClip HideClip(const std::string& path) {
    constexpr float out = UiMotion::hideDuration;
    return Visibility({{0, 1}, {out, 0, Ease::In}}, false).Scale(path, {{0, 1}, {out, 0.8f, Ease::In}});
}

// Fades with the bool "Showing", and pops the parts at `path` in.
StateMachine ShowingPanel(const std::string& path) {
    constexpr float in = 0.3f;
    const When showing = When::True("Showing");
    const When hiding = When::False("Showing");
    StateMachine machine;
    machine.Add("Hidden", Visibility({{0, 0}}, false)).To("Appearing", {showing});
    machine
        .Add("Appearing",
             Visibility({{0, 0}, {0.12f, 1, Ease::Out}}, true).Scale(path, {{0, 0.8f}, {in, 1, Ease::OutBack}}))
        .To("Disappearing", {hiding}, 0.05f)
        .Then("Shown");
    machine.Add("Shown", Visibility({{0, 1}}, true)).To("Disappearing", {hiding});
    machine.Add("Disappearing", HideClip(path)).To("Appearing", {showing}, 0.1f).Then("Hidden");
    return machine;
}

// Pulses while "Notify" is on, and shakes at "Warn".
StateMachine CountMotion() {
    StateMachine machine;
    machine.Add("Resting").To("Notifying", {When::True("Notify")});
    machine.Add("Notifying", UiMotion::Pulse()).To("Resting", {When::False("Notify")});
    machine.Add("Warning", UiMotion::Shake()).Then("Resting");
    machine.Any().To("Warning", {When::Trigger("Warn")});
    return machine;
}

// Pops the button in at "Showing", and bumps it at "Click".
AnimatorController StartButtonMotion(const std::string& button) {
    StateMachine show;
    show.Add("Waiting", AnimationClip().Scale(button, {{0, 0}})).To("Popping", {When::True("Showing")});
    show.Add("Popping", UiMotion::PopIn(button)).Then("Shown");
    show.Add("Shown").To("Waiting", {When::False("Showing")});
    return AnimatorController::Layered({show, UiMotion::OnTrigger("Click", UiMotion::Bump(button))});
}

Node& Panel(Node& parent, std::string name) {
    Node& node = AddRect(parent, std::move(name), Place::Fill());
    node.Add<CanvasGroup>().alpha = 0;
    node.SetActive(false);
    return node;
}

// An icon and a count such as "2/4", which pulses when more heroes could be placed.
struct PlacedCount {
    SetTextCore& text;
    Animator& animator;
};

PlacedCount AddPlacedCount(Node& parent, const Place& place) {
    Node& well = Kit::Well(parent, "HeroesPlaced", place);
    Node& row = Kit::Row(well, "Row", Place::Fill({24, 0, 32, 0}), Theme::smallGap);
    Kit::Icon(row, "Icon", Kit::Sized(84, 84), Sprite("icons/tabs/team"));
    Text& count = Kit::FitWidth(Kit::Label(row, "Count", Kit::Sized(0, 84), "0/0", Theme::heading));
    return {Kit::Outlet(count), well.Add<Animator>(CountMotion())};
}

Text& AddHint(Node& parent, const Place& place, std::string text) {
    // Outlined, as the field's light squares swallow plain white type.
    Text& hint = Kit::Paragraph(parent, "EmptyField", place, std::move(text), Theme::label);
    hint.GetNode().Add<Animator>(UiMotion::Bob());
    return hint;
}

void BuildStartButton(StartBattleButton& button, const std::string& name, const std::string& label) {
    Node& node = button.GetNode();
    KitButton& go = Kit::TextButton(node, name, Place::Fill(), {label, Tone::Green});
    button.enabledButton = go;
    Image& grey = Kit::Plate(node, "Disabled", Place::Fill(), Tone::Grey);
    Kit::Label(grey.GetNode(), "Label", Place::Fill({40, 20, 40, 34}), label, Theme::title);
    grey.GetNode().SetActive(false);
    go.GetNode().SetActive(false);
    button.disabledImage = grey;
    button.animator = node.Add<Animator>(StartButtonMotion(name));
}

// Puts the buttons under the bench where there is room for them, and under the header where the field and the bench
// leave only the top of the screen free. The canvas has its size only once the screen does.
class PanelArrangement : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> top;
    Ref<RectTransform> buttons;
    Ref<RectTransform> header;
    Ref<RectTransform> count;
    Ref<RectTransform> start;
    Ref<RectTransform> bonus; // the legendary bonuses, in a row just above the field; the arena's panel has none

private:
    void OnEnabled() override { Arrange(); }

    void Arrange() const {
        if (content->Size().y < shortScreen) {
            // From the top: the counters, the header clear of them, the buttons a gap below it, and the bonuses
            // clear of the board's frame. The header's line is short enough that letters hanging below it, as in
            // "Challenge", keep that gap too. The start button is of the smaller size, which the strip holds whole,
            // and the count keeps to the strip's foot, under the speed button's tag.
            header->SetPlace(Place::At(Anchor::top, {0, -114}, {900, 48}));
            buttons->SetPlace(Place::At(Anchor::top, {0, -196}, {Theme::pageWidth, Theme::button.y}));
            start->SetPlace(Place::Center(Theme::button));
            count->GetNode().SetParent(&buttons->GetNode());
            count->SetPlace(Place::At(Anchor::bottomLeft, {24, -10}, {250, 96}));
            if (bonus) bonus->SetPlace(Place::At(Anchor::top, {0, -352}, {Theme::pageWidth, bonusHeight - 12}));
        } else {
            buttons->SetPlace(Place::Bottom(bottomBarHeight));
            header->SetPlace(Place::At(Anchor::top, {0, -150}, {900, 110}));
            start->SetPlace(Place::Center(Theme::largeButton));
            count->GetNode().SetParent(&top->GetNode());
            count->SetPlace(Place::At(Anchor::top, {0, -270}, {300, 110}));
            if (bonus) bonus->SetPlace(Place::At(Anchor::top, {0, -400}, {Theme::pageWidth, bonusHeight}));
        }
    }
};

struct PanelLayout {
    Node& content;
    Text& header;
    PlacedCount count;
    Node& hint;
    Node& buttons;
};

PanelLayout AddPanelLayout(Node& node, const std::string& header) {
    Node& content = Kit::SafeContent(node);
    Node& top = AddRect(content, "Top", Place::Top(topBarHeight));
    Node& buttons = AddRect(content, "Bottom", Place::Bottom(bottomBarHeight));
    Text& title = Kit::Label(top, "Header", Place::At(Anchor::top, {0, -150}, {900, 110}), header, Theme::title);
    const PlacedCount count = AddPlacedCount(top, Place::At(Anchor::top, {0, -270}, {300, 110}));
    Node& hint =
        AddHint(content, Place::At(Anchor::center, {0, 80}, {760, 160}), "Drag heroes from the bench onto the field")
            .GetNode();
    auto& arrangement = node.Add<PanelArrangement>();
    arrangement.content = RectOf(content);
    arrangement.top = RectOf(top);
    arrangement.buttons = RectOf(buttons);
    arrangement.header = RectOf(title.GetNode());
    arrangement.count = RectOf(count.text.GetNode().GetInParents<Animator>()->GetNode());
    return {content, title, count, hint, buttons};
}

UI_BattlePrep& BuildBattlePrep(Node& hud) {
    Node& node = Panel(hud, "BattlePrep");
    auto& prep = node.Add<UI_BattlePrep>();
    const PanelLayout layout = AddPanelLayout(node, "");
    prep.animator = node.Add<Animator>(ShowingPanel("Safe/Content/Bottom"));
    prep.closeClip = HideClip("Safe/Content/Bottom");
    prep.headerText = Kit::Outlet(layout.header);
    prep.heroesPlacedText = layout.count.text;
    prep.heroesPlacedAnimator = layout.count.animator;
    prep.emptyFieldText = layout.hint;

    Node& bottom = layout.buttons;
    Image& backdrop = Kit::RoundedBox(bottom, "Backdrop", Place::Fill({12, 12, 12, 12}), 60, Theme::shade);
    backdrop.GetNode().SetAsFirstSibling();
    prep.buttonBackground = backdrop.GetNode();
    auto& start = AddRect<StartBattleButton>(bottom, "StartBattle", Place::Center(Theme::largeButton));
    BuildStartButton(start, "Battle", "BATTLE");
    node.Get<PanelArrangement>()->start = RectOf(start.GetNode());
    prep.startBattleButton = start;

    Node& campaign = AddRect(bottom, "Campaign", Place::Fill());
    prep.content = campaign;
    Node& offer = AddRect(campaign, "ExtraStar", Place::At(Anchor::right, {-30, 0}, {240, 140}));
    prep.extraStarRvContainer = offer;
    KitButton& video =
        Kit::TextButton(offer, "ExtraStarVideo", Place::Fill(), {"+1", Tone::Violet, Icons::video, "Extra star"});
    video.icon->GetNode().Add<Animator>(UiMotion::Wiggle());
    prep.extraStarRvButton = video;
    Image& offline = Kit::Plate(offer, "Offline", Place::Fill(), Tone::Grey);
    Kit::Icon(offline.GetNode(), "Icon", Place::Fill(30), Icons::offline);
    prep.extraStarRvButtonOffline = offline.GetNode();
    offer.SetActive(false);

    // The player's on the left, the enemy's on the right, as the teams stand on the field.
    Node& bonus =
        AddRect(layout.content, "LegendaryBonus", Place::At(Anchor::top, {0, -400}, {Theme::pageWidth, bonusHeight}));
    node.Get<PanelArrangement>()->bonus = RectOf(bonus);
    auto& legendary = bonus.Add<UI_LegendaryBonus>();
    constexpr Vector2 side{Theme::pageWidth / 2 - Theme::margin - Theme::smallGap, bonusHeight};
    legendary.playerBonus = BuildTeamBonus(bonus, "PlayerBonus", Place::At(Anchor::left, {Theme::margin, 0}, side));
    legendary.enemyBonus = BuildTeamBonus(bonus, "EnemyBonus", Place::At(Anchor::right, {-Theme::margin, 0}, side));
    prep.legendaryBonus = legendary;
    return prep;
}

UI_EventSetup& BuildEventSetup(Node& hud) {
    Node& node = Panel(hud, "EventSetup");
    auto& setup = node.Add<UI_EventSetup>();
    const PanelLayout layout = AddPanelLayout(node, "Set Your Defence");
    setup.animator = node.Add<Animator>(ShowingPanel("Safe/Content/Bottom"));
    setup.closeClip = HideClip("Safe/Content/Bottom");
    setup.heroesPlacedText = layout.count.text;
    setup.heroesPlacedAnimator = layout.count.animator;
    setup.emptyFieldText = layout.hint;

    Kit::RoundedBox(layout.buttons, "Backdrop", Place::Fill({12, 12, 12, 12}), 60, Theme::shade)
        .GetNode()
        .SetAsFirstSibling();
    auto& confirm = AddRect<FinalizeEventSetupButton>(layout.buttons, "Finalize", Place::Center(Theme::largeButton));
    BuildStartButton(confirm, "Confirm", "CONFIRM");
    node.Get<PanelArrangement>()->start = RectOf(confirm.GetNode());
    setup.button = confirm;
    return setup;
}

UI_TopUI& BuildTopUI(Node& hud) {
    Node& node = AddRect(Kit::SafeContent(hud), "TopUI", Place::Top(topBarHeight));
    auto& top = node.Add<UI_TopUI>();
    top.mediumCurrency = AddMediumCurrency(node, Place::At(Anchor::topLeft, {Theme::margin, -counterTop}, counterSize));
    top.hardCurrency = AddHardCurrency(node, Place::At(Anchor::topRight, {-Theme::margin, -counterTop}, counterSize));
    top.quests = BuildQuestStrip(node, questPlaces);

    Node& bar = AddRect(node, "ProgressionBar", Place::At(Anchor::top, {0, -110}, {640, 170}));
    auto& progression = bar.Add<UI_ProgressionBar>();
    Node& well = Kit::Well(bar, "Well", Place::Bottom(slotSize + 24));
    progression.battleSlotContainer = Kit::Row(well, "Slots", Place::Fill(), Theme::gap);
    // The bar moves the arrow, and the icon bobs inside it.
    Node& arrow = AddRect(bar, "Arrow", Place::At(Anchor::top, {0, 0}, {56, 56}));
    Kit::Icon(arrow, "Icon", Place::Fill(), Icons::arrowDown).GetNode().Add<Animator>(UiMotion::Bob());
    progression.arrow = arrow;
    top.progressionBar = progression;

    // Between the counters, clear of the panels' headers below, and a gap clear of the counters' pictures, which stand
    // a little out past their ends. The swords keep their size, and a long name gives way.
    constexpr float infoWidth = Theme::pageWidth - 2 * (Theme::margin + counterSize.x + pictureOut + Theme::gap);
    Node& info = AddRect(node, "EventInfo", Place::At(Anchor::top, {0, -counterTop}, {infoWidth, counterSize.y}));
    Node& tag = Kit::Well(info, "Opponent", Place::Fill());
    auto& row = AddRect<HorizontalLayout>(tag, "Row", Place::Fill(Margins::Sides(Theme::gap)), Theme::smallGap);
    row.sizing = {ChildSize::Preferred, ChildSize::Own};
    constexpr Vector2 swords{56, 56};
    Kit::Icon(row.GetNode(), "Icon", Kit::Sized(swords), Icons::swords)
        .GetNode()
        .Add<LayoutElement>()
        .SetMin(swords)
        .SetPreferred(swords);
    top.opponentInfoText = Kit::Outlet(Kit::Label(row.GetNode(), "Name", Kit::Sized(0, 64), "None", Theme::label));
    top.eventInfo = info;
    info.SetActive(false);

    top.battlePassTopBar = AddBattlePassTopBar(node, Place::At(Anchor::top, {0, -20}, {660, 190}));
    return top;
}

// A big word across the middle of the screen, shown for a moment by its animation.
UI_ScreenTextAnimation& AddScreenText(Node& hud, const std::string& name, const std::string& word, Tone tone) {
    Node& node = AddRect(Kit::SafeContent(hud), name, Place::Center({Theme::pageWidth, 240}));
    auto& animation = node.Add<UI_ScreenTextAnimation>();
    Kit::FitWidth(Kit::Label(node, "Text", Place::Fill(), word, Theme::Tinted(Theme::display, Theme::Light(tone))))
        .GetNode()
        .SetActive(false);
    return animation;
}

UI_RoundUI& BuildRoundUI(Node& hud) {
    Node& node = AddRect(Kit::SafeContent(hud), "Round", Place::At(Anchor::top, {0, -290}, {380, 84}));
    auto& round = node.Add<UI_RoundUI>();
    const Kit::Labelled tag = Kit::Tag(node, "Banner", Place::Fill(), "ROUND 1", Tone::Gold);
    round.roundOld = Kit::Outlet(tag.text, "ROUND {0}");
    Text& next = Kit::Label(tag.node, "Next", Place::Fill(), "", Theme::label);
    next.GetNode().SetActive(false); // the roll to the next round's number waits for its animation
    round.roundNew = Kit::Outlet(next, "ROUND {0}");
    StateMachine appear;
    appear.Add("Appearing", UiMotion::PopIn("Banner")).Then("Resting");
    appear.Add("Resting");
    round.show = node.Add<Animator>(appear);
    round.content = round.show;
    node.SetActive(false);
    return round;
}

UI_BattleSpeedButton& BuildSpeedButton(Node& hud) {
    // Under a counter, a gap clear of its picture: the coins' while arranging, the gems' in battle. On a short screen
    // the count stands under its tag.
    constexpr float top = -(counterTop + counterSize.y + pictureOut + Theme::smallGap);
    Node& safe = Kit::SafeContent(hud);
    KitButton& button = Kit::TextButton(safe, "BattleSpeed", Place::At(Anchor::topRight, {-24, top}, {180, 90}),
                                        {"x2", Tone::Violet, Icons::play});
    Node& node = button.GetNode();
    auto& speed = node.Add<UI_BattleSpeedButton>();
    speed.button = button;
    speed.buttonRectTransform = RectOf(node);
    // Clear of the header and the buttons while arranging, and of the round slots in battle.
    speed.setupButtonPosition = {{24, top, 0}, Anchor::topLeft, Anchor::topLeft};
    speed.battleButtonPosition = {{-24, top, 0}, Anchor::topRight, Anchor::topRight};
    speed.particle = Kit::Particles(node, Flourishes::Twinkle({200, 110}, Tone::Violet));
    // On, the button says so: in battle its sparkles alone are easily missed, and while arranging there are none.
    Kit::Tag(node, "On", Place::Around(Anchor::bottom, {0, -2}, {120, 52}), "ON", Tone::Gold).node.SetActive(false);
    StateMachine pressed;
    pressed.Add("Idle", AnimationClip().Scale("", {{0, 1}}).Active("On", {{0, false}}))
        .To("SpeedUpButton_Pressed", {When::True("Pressed")});
    pressed.Add("SpeedUpButton_Pressed", AnimationClip().Active("On", {{0, true}}).With(UiMotion::Pulse()))
        .To("Idle", {When::False("Pressed")});
    speed.animator = node.Add<Animator>(pressed);
    node.SetActive(false);
    return speed;
}

} // namespace

void BuildBattleSlot(Node& node) {
    RectOf(node).SetPlace(Kit::Sized(slotSize, slotSize));
    auto& slot = node.Add<BattleSlot>();
    // A round beyond the stage hides the whole disc, and leaves its place in the row.
    const Kit::Labelled disc = Kit::Badge(node, "Number", Place::Fill(8), "1", Tone::Blue);
    auto& number = disc.node.Add<SetTextRich>();
    number.textMesh = disc.text;
    slot.roundNumberText = number;
    slot.treasureChestImage = Kit::Icon(node, "Chest", Place::Around(Anchor::bottomRight, {-8, 14}, {76, 76}));
    slot.bossImage = Kit::Icon(node, "Boss", Place::At(Anchor::top, {0, 24}, {96, 64}), Sprite("icons/stickers/boss"));
    slot.treasureChestImage->GetNode().SetActive(false);
    slot.bossImage->GetNode().SetActive(false);
}

UI_HUD& BuildHUD(Node& node) {
    auto& hud = node.Add<UI_HUD>();
    hud.topUI = BuildTopUI(node);
    hud.round = BuildRoundUI(node);
    hud.battlePrepUI = BuildBattlePrep(node);
    hud.eventSetup = BuildEventSetup(node);
    hud.battleSpeedButton = BuildSpeedButton(node);
    hud.victoryAnimation = AddScreenText(node, "Victory", "VICTORY!", Tone::Gold);
    hud.defeatAnimation = AddScreenText(node, "Defeat", "DEFEAT", Tone::Red);
    return hud;
}
