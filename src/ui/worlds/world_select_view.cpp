#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "framework/text/set_text_core.h"
#include "screens/cards/card_head_preview.h"
#include "screens/widgets/info_pop_up.h"
#include "ui/kit/kit.h"
#include "ui/menu/sidebar.h"
#include "ui/worlds/stage_select.h"
#include "ui/worlds/world_select.h"

namespace {

constexpr float reservedTop = 150;    // the counters of the menu
constexpr float questsHeight = 350;   // the battle pass's bar and the quest strip under it, on the stages
constexpr float reservedBottom = 300; // the menu's bar
// Between the cards there is room for the side bar's buttons beside the card in the middle.
constexpr float cardSpacing = Theme::gap + UI_Sidebar::width + Theme::gap;

StateMachine CardMotion() {
    const std::string lockedLook = "Body/LockedLook";
    const std::string lock = "Body/LockedLook/Lock";
    const std::string completedLook = "Body/CompletedLook";
    const When locked = When::True("Locked");
    const When completed = When::True("Completed");
    StateMachine machine;
    machine.Add("InProgress", AnimationClip().Alpha(lockedLook, {{0, 0}}).Scale(completedLook, {{0, 0}}))
        .To("Locking", {locked})
        .To("Completing", {completed});
    machine.Add("Locking", AnimationClip().Alpha(lockedLook, {{0, 0}, {0.25f, 1}}).Scale(completedLook, {{0, 0}}))
        .Then("Locked");
    machine.Add("Locked", AnimationClip().Alpha(lockedLook, {{0, 1}}).Scale(completedLook, {{0, 0}}))
        .To("Unlocking", {When::False("Locked")});
    machine
        .Add("Unlocking", UiMotion::Shake(lock)
                              .Scale(lock, {{0.3f, 1}, {0.6f, 1.4f, Ease::Out}})
                              .Alpha(lockedLook, {{0.3f, 1}, {0.6f, 0, Ease::In}})
                              .Scale(completedLook, {{0, 0}}))
        .Then("InProgress");
    machine.Add("Completing", UiMotion::PopIn(completedLook).Alpha(lockedLook, {{0, 0}})).Then("Completed");
    machine.Add("Completed", AnimationClip().Alpha(lockedLook, {{0, 0}}).Scale(completedLook, {{0, 1}}))
        .To("InProgress", {When::False("Completed")});
    return machine;
}

Node& CanvasGroupNode(Node& parent, std::string name, const Place& place) {
    Node& node = AddRect(parent, std::move(name), place);
    node.Add<CanvasGroup>();
    return node;
}

void BuildProgressMark(Node& node) {
    RectOf(node).SetPlace(Place::Around(Anchor::left, {}, {72, 72}));
    auto& mark = node.Add<UI_WorldProgressMark>();
    Kit::Shape(node, "Rim", Place::Fill(), Shapes::circle, Theme::ink);
    mark.image = Kit::Shape(node, "Dot", Place::Fill(8), Shapes::circle);
    Image& shadow = Kit::Icon(node, "TickShadow", Place::Fill({10, 16, 6, 4}), Icons::tick);
    shadow.SetColor(Theme::ink);
    mark.checkMarkShadow = shadow.GetNode();
    mark.checkMark = Kit::Icon(node, "Tick", Place::Fill({8, 10, 8, 10}), Icons::tick).GetNode();
    mark.imageColorActive = Theme::Main(Tone::Blue);
    mark.imageColorInactive = Theme::night;
}

// The cards are as tall as the middle of the screen allows, and narrow enough to leave the side bar's buttons room on
// the screen beside the one in the middle; the list pads its ends so that the first and last can stand in the middle.
// The tab is built before the screen has its size, so this is done again whenever the tab shows, and a card made later
// takes the size of the moment.
class CardListArrangement : public Component {
public:
    Vector2 CardSize() const {
        const float side =
            std::clamp(std::min(middle->Size().y - 40, middle->Size().x - 2 * cardSpacing), 360.0f, widest);
        return {side, side};
    }

    Ref<RectTransform> middle;
    Ref<RectTransform> sideSlot;
    Ref<RectTransform> viewport;
    Ref<LayoutGroup> layout;
    Ref<UI_WorldStageBase> tab;
    float widest = 0;

private:
    void OnEnabled() override { Arrange(); }

    void Arrange() const {
        const Vector2 card = CardSize();
        layout->padding = Margins::Sides((viewport->Size().x - card.x) / 2);
        for (const Ref<UI_WorldStageVisual>& visual : tab->Visuals()) visual->rectTransform->SetSize(card);
        sideSlot->SetPlace(Place::Around(Anchor::center, {(card.x + UI_Sidebar::width) / 2 + Theme::gap, 0},
                                         {UI_Sidebar::width, card.y}));
        Layout::ForceRebuild(layout->GetNode());
    }
};

// The title `top` below the top of the screen, and a list of cards under it. Answers the list's content.
Node& BuildListPage(UI_WorldStageBase& tab, Node& node, float top, float listBottom, float widest) {
    static const AnimatorController fade(UiMotion::ShowHide());
    const auto page = Kit::Page(node, {.backdrop = Tone::Night, .motion = fade});
    tab.animator = page.animator;

    const auto ribbon = Kit::Ribbon(page.content, "Title", Place::At(Anchor::top, {0, -top}, {900, 164}), "");
    tab.titleText = Kit::Outlet(ribbon.text);

    Node& middle = AddRect(page.content, "Middle", Place::Fill({0, top + 190, 0, listBottom}));
    auto& arrangement = node.Add<CardListArrangement>();
    arrangement.middle = RectOf(middle);
    arrangement.widest = widest;
    arrangement.tab = tab;
    arrangement.sideSlot = RectOf(AddRect(middle, "SideSlot", Place::Center({UI_Sidebar::width, 0})));
    tab.sideSlot = arrangement.sideSlot;
    UI_SnappingScrollRect& list =
        AddSnappingList(middle, "List", Place::Fill(), AxisX, arrangement.CardSize().x, cardSpacing);
    // The neighbours show whole up to the edges of a wide screen.
    list.scrollRect->viewport->GetNode().Require<Mask>().SetEnabled(false);
    arrangement.viewport = list.scrollRect->viewport;
    arrangement.layout = list.scrollRect->content->GetNode().Get<LayoutGroup>();
    tab.uiSnappingScrollRect = list;
    tab.visualsSocket = list.scrollRect->content->GetNode();
    tab.visualPrefab = [sizing = Ref(arrangement)](Node& entry) { BuildWorldStageVisual(entry, sizing->CardSize()); };
    node.SetActive(false);
    return page.content;
}

} // namespace

void BuildWorldStageVisual(Node& node, Vector2 size) {
    RectOf(node).SetPlace(Kit::Sized(size));
    auto& card = node.Add<UI_WorldStageVisual>();
    card.rectTransform = RectOf(node);
    // Parts that scale with the card are placed in fractions of it, since the card takes its size again later.
    card.glow = Kit::Shape(node, "Glow", Place::Span({-0.175f, -0.175f}, {1.175f, 1.175f}), Shapes::glow);

    Node& body = AddRect(node, "Body", Place::Fill());
    Kit::RoundedBox(body, "Frame", Place::Fill(), 64, Theme::ink);
    Node& window = Kit::RoundedBox(body, "Window", Place::Fill(16), 50, Theme::paper).GetNode();
    card.previewParent = AddRect(window, "Preview", Place::Fill(10));

    Node& locked = CanvasGroupNode(body, "LockedLook", Place::Fill());
    Kit::RoundedBox(locked, "Shade", Place::Fill(16), 50, Theme::shade);
    Kit::Icon(locked, "Lock", Place::Span({0.33f, 0.33f}, {0.67f, 0.67f}), Icons::lock);
    card.lockedButton = Kit::TapArea(locked, "LockedButton");

    Node& done = CanvasGroupNode(body, "CompletedLook", Place::Around(Anchor::topRight, {-40, -40}, {150, 150}));
    Kit::Badge(done, "Badge", Place::Fill(), "", Tone::Green);
    Kit::Icon(done, "Tick", Place::Fill(34), Icons::tick);

    card.popUp = AddInfoPopUp(node, "Info", Place::At({0.5f, 0.7f}, {}, {560, 140}));
    card.animator = node.Add<Animator>(CardMotion());
}

UI_WorldSelect& BuildWorldSelect(Node& node) {
    auto& tab = node.Add<UI_WorldSelect>();
    tab.titleNameFormat = "{0}. {1}";
    Node& content = BuildListPage(tab, node, reservedTop, reservedBottom + 400, 760);

    const Kit::BarParts bar =
        Kit::Bar(content, "Progress", Place::At(Anchor::bottom, {0, reservedBottom + 290}, {640, 48}), Tone::Blue);
    auto& progress = bar.node.Add<UI_WorldProgressBar>();
    progress.progressBarTransform = RectOf(bar.node);
    progress.progressBar = bar.fill;
    progress.socket = AddRect(bar.node, "Marks", Place::Fill());
    progress.prefab = BuildProgressMark;
    tab.progressBar = progress;

    tab.startButton =
        Kit::TextButton(content, "Play", Place::At(Anchor::bottom, {0, reservedBottom + 60}, Theme::largeButton),
                        {"PLAY", Tone::Green, Icons::play});
    return tab;
}

UI_StageSelect& BuildStageSelect(Node& node) {
    auto& tab = node.Add<UI_StageSelect>();
    tab.titleNameFormat = "{0}-{1} {2}";
    tab.lockedStageProgressColor = Theme::Light(Tone::Red);
    tab.otherStageProgressColor = Theme::mist;
    // The parts under the cards stand close together and close to the menu's bar, so that on a short screen the
    // cards have what height there is.
    Node& content = BuildListPage(tab, node, reservedTop + questsHeight, reservedBottom + 460, 620);

    Text& line = Kit::Label(content, "Progress", Place::At(Anchor::bottom, {0, reservedBottom + 380}, {900, 70}), "",
                            Theme::label);
    tab.stageProgressText = Kit::Outlet(line);

    const Place panel = Place::At(Anchor::bottom, {0, reservedBottom + 156}, {920, 210});
    Node& heroesNode = Kit::Inset(content, "NewHeroes", panel, Surface::Night);
    auto& heroes = heroesNode.Add<UI_StageSelectNewHeroes>();
    Node& heroRow = Kit::Row(heroesNode, "Row", Place::Fill(), Theme::gap);
    Kit::FitWidth(Kit::Label(heroRow, "Label", Kit::Sized(0, 80), "New heroes", Theme::label));
    for (int i = 0; i < 3; ++i)
        heroes.characterHeads.emplace_back(AddCardHeadPreview(heroRow, "Head", Kit::Sized(150, 150)));
    heroes.infoPopUpButton = Kit::RoundButton(heroRow, "Info", Kit::Sized(Theme::roundButton), Icons::info);
    heroes.infoPopUp = AddInfoPopUp(heroesNode, "InfoPopUp", Place::At(Anchor::top, {0, 130}, {720, 140}));
    heroes.infoPopUp->SetPopUpTextFormat("Win this stage and they join your draws");
    tab.newHeroes = heroes;

    Node& rewardNode = Kit::Inset(content, "Reward", panel, Surface::Night);
    auto& reward = rewardNode.Add<UI_StageSelectReward>();
    Node& rewardRow = Kit::Row(rewardNode, "Row", Place::Fill(), Theme::gap);
    reward.rewardIcon = Kit::Icon(rewardRow, "Icon", Kit::Sized(170, 170));
    reward.rewardText = Kit::Outlet(Kit::Paragraph(rewardRow, "Text", Kit::Sized(640, 160), "", Theme::body));
    tab.rewards = reward;

    Node& buttons = Kit::Row(content, "Buttons", Place::At(Anchor::bottom, {0, reservedBottom - 30}, {900, 170}));
    tab.backButton = Kit::RoundButton(buttons, "Back", Kit::Sized(140, 140), Icons::arrowLeft);
    tab.startButton =
        Kit::TextButton(buttons, "Start", Kit::Sized(Theme::largeButton), {"START", Tone::Green, Icons::swords});
    Kit::Unmanaged(tab.backButton->GetNode());
    RectOf(tab.backButton->GetNode()).SetPlace(Place::At(Anchor::left, {10, 0}, {140, 140}));
    return tab;
}
