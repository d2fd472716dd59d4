/*
 * Builds the node trees of the main menu and the sidebar and hands their parts to the components
 * that drive them. The motions are state machines that find nodes by name, so a node name here and
 * the same name in a clip must change together, as must the bools and triggers that the components
 * set. The tab screens are built first, then the bar, then its five buttons from left to right;
 * that last order also places each button's pop-up tail.
 */
#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "screens/arena/events_tab.h"
#include "screens/battle_pass/battle_pass_widgets.h"
#include "screens/collection/collection.h"
#include "screens/offers/offer_widget.h"
#include "screens/shop/shop_screen.h"
#include "screens/widgets/info_pop_up.h"
#include "ui/kit/kit.h"
#include "ui/menu/bottom_ui.h"
#include "ui/menu/main_menu.h"
#include "ui/menu/sidebar.h"
#include "ui/setup/team_setup_view.h"
#include "ui/shell/discord_button.h"
#include "ui/worlds/stage_select.h"
#include "ui/worlds/world_select.h"

namespace {

constexpr float barHeight = 236;
constexpr float buttonWidth = Theme::pageWidth / 5;
constexpr float infoWidth = 540;
// With a height of 236 this is -316, which leaves 80 between the screen's edge and the top of the
// resting bar.
constexpr float awayOffset = -barHeight - 80; // below the screen

// The bar rises with the bool "Showing" and sinks without it.
StateMachine BarMotion() {
    const Vector2 away{0, awayOffset};
    StateMachine machine;
    machine.Add("Away", AnimationClip().Move("Bar", {{0, away}})).To("Rising", {When::True("Showing")});
    // OutBack carries the bar a little past its resting place before it settles. If the bool drops
    // during the rise, the bar sinks without waiting for Up.
    machine.Add("Rising", AnimationClip().Move("Bar", {{0, away}, {0.35f, {}, Ease::OutBack}}))
        .To("Sinking", {When::False("Showing")})
        .Then("Up");
    machine.Add("Up").To("Sinking", {When::False("Showing")});
    machine.Add("Sinking", AnimationClip().Move("Bar", {{0, {}}, {0.25f, away, Ease::In}}))
        .To("Rising", {When::True("Showing")})
        .Then("Away");
    return machine;
}

// A chosen tab stands up on its plate and shows its title; a locked one is grey, with a padlock.
AnimatorController ButtonMotion() {
    // Choice, lock and shake are separate layers, so a locked tab can shake whatever its choice
    // state. They do not compete for a property: the choice layer scales and moves the icon, the
    // lock layer tints it.
    StateMachine choice;
    const auto idle = AnimationClip()
                          .Alpha("Plate", {{0, 0}})
                          .Alpha("Title", {{0, 0}})
                          .Scale("Icon", {{0, 1}})
                          .Move("Icon", {{0, {0, -6}}});
    const auto chosen = AnimationClip()
                            .Alpha("Plate", {{0, 1}})
                            .Alpha("Title", {{0, 1}})
                            .Scale("Icon", {{0, 1.2f}})
                            .Move("Icon", {{0, {0, 34}}});
    // Starts on the values of idle and ends on those of chosen, so neither join jumps. The icon
    // swells from 1 to 1.34 at 0.12 s and is back at 1.2 by 0.32 s. A change to either pose needs
    // the same change here.
    const auto choosing = AnimationClip()
                              .Alpha("Plate", {{0, 0}, {0.12f, 1}})
                              .Alpha("Title", {{0, 0}, {0.18f, 1}})
                              .Scale("Icon", {{0, 1}, {0.12f, 1.34f, Ease::Out}, {0.32f, 1.2f, Ease::OutBack}})
                              .Move("Icon", {{0, {0, -6}}, {0.2f, {0, 34}, Ease::OutCubic}});
    choice.Add("Idle", idle).To("Choosing", {When::True("Active")});
    choice.Add("Choosing", choosing).To("Idle", {When::False("Active")}, 0.1f).Then("Chosen");
    choice.Add("Chosen", chosen).To("Idle", {When::False("Active")}, 0.15f);

    StateMachine lock;
    // Both lock states write the padlock and the tint, so unlocking restores the white icon
    // instead of leaving it grey.
    lock.Add("Open", AnimationClip().Active("Lock", {{0, false}}).Tint("Icon", {{0, Theme::white}}))
        .To("Shut", {When::True("Locked")});
    lock.Add("Shut", AnimationClip().Active("Lock", {{0, true}}).Tint("Icon", {{0, Color::Hex(0x8a86a8)}}))
        .To("Open", {When::False("Locked")});

    return AnimatorController::Layered({choice, lock, UiMotion::OnTrigger("LockedShake", UiMotion::Shake("Body"))});
}

// The type parameter lets the shop have its own button class, with an offer widget, on the same
// layout. The caller adds the buttons in screen order, because the tail below is worked out from
// the number already in the row.
template <class Button>
Button& AddBarButton(Node& row, Node& bar, const std::string& name, const std::string& title, Sprite icon,
                     float popUpOffset) {
    KitButton& pressable = Kit::Pressable(row, name, Kit::Sized(buttonWidth, barHeight));
    Node& body = *pressable.body;
    auto& button = pressable.GetNode().Add<Button>();
    button.button = pressable;
    // At the tab's middle, so that a cut-out round it holds the whole tab.
    button.tutorialSocket = AddRect(body, "TutorialSocket", Place::Center({1, 1}));

    Kit::Plate(body, "Plate", Place::Fill({8, 10, 8, 22}), Tone::Blue);
    pressable.icon = Kit::Icon(body, "Icon", Place::Center({150, 150}, {0, 12}), std::move(icon));
    button.title = Kit::Label(body, "Title", Place::Bottom(62, {6, 0, 6, 30}), title, Theme::caption);
    Kit::Icon(body, "Lock", Place::At(Anchor::center, {44, -30}, {78, 78}), Icons::lock);
    Node& sticker =
        Kit::Icon(body, "Sticker", Place::At(Anchor::center, {52, 60}, {76, 76}), Sprite("icons/stickers/alert"))
            .GetNode();
    sticker.Add<Animator>(UiMotion::Pulse());
    sticker.SetActive(false);
    button.newSticker = sticker;

    // Above the bar, kept on the screen at its ends; the tail points at the button.
    const float buttonCentre = (static_cast<float>(row.Children().size()) - 3) * buttonWidth;
    // The count includes this button, so the centres run from -2 to 2 button widths, with 0 for
    // the third. The tail is a fraction of the pop-up's width: a button centre 54 left of the
    // pop-up's centre gives 0.5 - 54 / 540 = 0.4. Anything else put in the row would shift the
    // tails.
    const Vector2 tail{0.5f + (buttonCentre - popUpOffset) / infoWidth, 0};
    // Parented to the strip and not to the button, so it rises and sinks with the bar but does not
    // shake with the tab.
    InfoPopUp& info =
        AddInfoPopUp(bar, name + "Info", Place::Around(Anchor::top, {popUpOffset, 96}, {infoWidth, 140}), tail);
    button.info = info;
    button.infoPopUp = info.GetNode();
    button.textColor = Theme::Deep(Tone::Red);

    button.buttonAnimator = pressable.GetNode().Add<Animator>(ButtonMotion());
    return button;
}

} // namespace

UI_MainMenu& BuildMainMenu(Node& node) {
    auto& menu = node.Add<UI_MainMenu>();
    menu.worldsMenu = BuildWorldSelect(AddRect(node, "Worlds", Place::Fill()));
    menu.stagesMenu = BuildStageSelect(AddRect(node, "Stages", Place::Fill()));
    Node& events = AddRect(node, "EventsScreen", Place::Fill());
    // Inactive is the closed state of a tab screen; opening it makes the node active again.
    events.SetActive(false);
    menu.eventsMenu = BuildEvents(events);
    menu.teamSetupMenu = BuildTeamSetup(AddRect(node, "TeamSetup", Place::Fill()));
    menu.collectMenu = BuildCollection(AddRect(node, "CollectionTab", Place::Fill()));
    Node& shop = AddRect(node, "ShopScreen", Place::Fill());
    shop.SetActive(false);
    menu.shopMenu = BuildShop(shop);

    // The holder carries the animator and stays still, while its child named Bar is what the
    // motion moves.
    Node& holder = AddRect(node, "BottomUI", Place::Fill());
    auto& bar = holder.Add<UI_BottomUI>();
    menu.bottomUi = bar;
    bar.mainAnimator = holder.Add<Animator>(BarMotion());

    Node& strip = AddRect(holder, "Bar", Place::Bottom(barHeight));
    // The margin of -200 stretches the back below the strip, so the overshoot of the rise does not
    // uncover a gap under the bar.
    Kit::Shape(strip, "Back", Place::Fill({0, 0, 0, -200}), Shapes::rounded, Theme::midnight);
    Kit::Shape(strip, "Edge", Place::Top(8, {0, -4, 0, 0}), Shapes::rounded, Theme::night);
    // Spans half a page width to each side of the middle, however wide the screen is. Five buttons
    // of a fifth each, with no spacing, fill it exactly.
    Node& row =
        Kit::Row(strip, "Buttons", Place::Span(Anchor::bottom, Anchor::top, Margins::Sides(-Theme::pageWidth / 2)), 0);

    // Puts the outer side of an end pop-up one gap inside the page. On a page 1000 wide with a gap
    // of 20, edge is 210 and the side lies at 210 + 270 = 480, which is 20 short of 500.
    const float edge = (Theme::pageWidth - infoWidth) / 2 - Theme::gap;
    bar.shopButton = AddBarButton<BottomUIButtonShop>(row, strip, "Shop", "Shop", Sprite("icons/tabs/shop"), -edge);
    bar.shopButton->offerWidget = BuildOfferWidget(bar.shopButton->GetNode(), OfferWidgetType::BottomUi,
                                                   Place::At(Anchor::top, {0, 40}, {150, 130}));
    // Second in the row, so its centre is (2 - 3) button widths. The pop-up has the same offset,
    // which leaves the tail in the middle at 0.5.
    bar.collectionButton =
        AddBarButton<BottomUIButton>(row, strip, "Collection", "Heroes", Sprite("icons/tabs/collection"), -buttonWidth);
    bar.worldsButton = AddBarButton<BottomUIButton>(row, strip, "Worlds", "Battle", Sprite("icons/tabs/battle"), 0);
    bar.setupButton = AddBarButton<BottomUIButton>(row, strip, "Setup", "Team", Sprite("icons/tabs/team"), buttonWidth);
    bar.eventsButton = AddBarButton<BottomUIButton>(row, strip, "Events", "Arena", Sprite("icons/tabs/arena"), edge);
    return menu;
}

UI_Sidebar& BuildSidebar(Node& node) {
    auto& sidebar = node.Add<UI_Sidebar>();
    // The sidebar fades the page in and out by setting a bool on this animator.
    const auto page = Kit::Page(node, {.motion = UiMotion::FadeOnFlag(false)});
    sidebar.animator = page.animator;
    // Beside the card in the middle of the worlds or the stages, where the list leaves room between it and the next,
    // so that the buttons cover no card on any shape of screen.
    Node& column = Kit::Column(page.behind, "Column",
                               Place::Around(Anchor::right, {-UI_Sidebar::width, 0}, {UI_Sidebar::width, 0}),
                               Theme::gap, Anchor::center);
    // The place given above is only a start: the sidebar moves this column to the side slot of the
    // worlds or stages tab once it is updated there.
    sidebar.column = RectOf(column);
    sidebar.offerWidget = BuildOfferWidget(column, OfferWidgetType::Sidebar, Kit::Sized(UI_Sidebar::width, 170));
    KitButton& community = Kit::RoundButton(column, "Community", Kit::Sized(140, 140), Sprite("icons/tabs/community"));
    community.GetNode().Add<Animator>(UiMotion::Wiggle("Icon"));
    auto& discord = community.GetNode().Add<UI_DiscordButton>();
    discord.button = community;
    sidebar.discordButton = discord;
    sidebar.battlePassButton = AddBattlePassButton(column, Kit::Sized(140, 140));
    return sidebar;
}
