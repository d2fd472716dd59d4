/*
 * Builds the node trees of a card and hands their parts to the components that later fill them.
 * AddCardUI makes the pressable shell with an empty socket, a "NEW" tag and a copies badge. The
 * frame and the two contents are separate builders that Authored stores as templates, to be run
 * later on a node of their own. Each content builder measures its node first and multiplies its
 * lengths by that scale, so the node needs its width before a builder runs.
 */
#include "framework/text/set_text_core.h"
#include "screens/cards/card_head_preview.h"
#include "screens/cards/card_ui.h"
#include "ui/kit/kit.h"

// Every length of a card is a fraction of Theme::card, so that a card of any size looks the same.
namespace {

// A node half as wide as Theme::card gives 0.5, so a length of 78 becomes 39. Only the width
// counts; a node of other proportions is still scaled by its width.
float CardScale(Node& node) {
    return RectOf(node).Width() / Theme::card.x;
}

// The lit window of the frame.
Place PictureWindow(float scale) {
    return Place::Fill({22 * scale, 22 * scale, 22 * scale, 124 * scale});
}

// The strip below the title.
Place FooterStrip(float scale) {
    return Place::Bottom(44 * scale, {.left = 24 * scale, .right = 24 * scale, .bottom = 31 * scale});
}

// The rarity is both kept on the component and turned into the frame's tone, so the two agree for
// as long as they come from this one argument.
void BuildFrame(Node& node, Card::Rarity rarity) {
    auto& visuals = node.Add<CardUI_RarityVisuals>();
    visuals.rarity = rarity;
    const auto frame = Kit::CardFrame(node, "Card", Place::Fill(), Theme::ToneOf(rarity));
    visuals.titleText = Kit::Outlet(frame.title);
}

// The type set here is what Type() reports for this content; the base class starts it as None.
// Each outlet the component declares is wired here, so a part added to the class needs a line here
// too.
void BuildUnitContent(Node& node) {
    const float scale = CardScale(node);
    auto& content = node.Add<CardUI_UnitContent>();
    content.type = Card::CardType::Character;
    content.characterSocket = Kit::Stage(node, "Figure", PictureWindow(scale), 2.7f);

    const auto level =
        Kit::Medal(node, "Level", Place::At(Anchor::topLeft, {-10 * scale, 10 * scale}, Vector2(78 * scale)), "1");
    content.levelText = Kit::Outlet(level.text);

    const auto bar = Kit::Bar(node, "Copies", FooterStrip(scale), Theme::ToneOf(Card::Rarity::Common));
    auto& copies = bar.node.Add<CardUI_CardAmountProgressBar>();
    // One image serves as both mask and colour, so filling the bar and painting its tone act on
    // the same part.
    copies.fillMaskImage = bar.fill;
    copies.fillColorImage = bar.fill;
    copies.cardAmountText = Kit::Outlet(bar.text);
    // The arrow's offset follows its own size: at scale 1 it is 60 wide and shifted by -6, at
    // scale 0.5 it is 30 wide and shifted by -3.
    const float arrow = 60 * scale;
    Image& indicator =
        Kit::Icon(bar.node, "Upgrade", Place::Around(Anchor::left, {-0.1f * arrow, 0}, Vector2(arrow)), Icons::upgrade);
    indicator.GetNode().Add<Animator>(UiMotion::Pulse());
    copies.upgradeIndicator = indicator.GetNode();
    content.cardAmountProgressBar = copies;

    Node& icons =
        Kit::Column(node, "Icons", Place::At(Anchor::topRight, {-30 * scale, -88 * scale}, {64 * scale, 0}), 6 * scale);
    auto& typeIcons = icons.Add<UnitTypeIcons>();
    typeIcons.typeIcon = Kit::Icon(icons, "Type", Kit::Sized(Vector2(64 * scale)));
    Image& traitBackground = Kit::Shape(icons, "Trait", Kit::Sized(Vector2(64 * scale)), Shapes::circle);
    typeIcons.traitBackground = traitBackground;
    // The icon is a child of the disc, so switching this one node hides or shows the whole trait.
    typeIcons.traitObject = traitBackground.GetNode();
    typeIcons.traitIcon = Kit::Icon(traitBackground.GetNode(), "Icon", Place::Fill(8 * scale));
    content.typeIcons = typeIcons;
}

void BuildItemContent(Node& node) {
    const float scale = CardScale(node);
    auto& content = node.Add<CardUI_ItemContent>();
    content.type = Card::CardType::Item;
    Node& window = AddRect(node, "Window", PictureWindow(scale));
    Kit::Rays(window, "Rays", Kit::Sized(Vector2(300 * scale)), Tone::Gold);
    content.itemVisual = Kit::Icon(window, "Picture", Place::Fill(24 * scale));
    const Place amount = Place::Bottom(52 * scale, {.left = 16 * scale, .right = 16 * scale, .bottom = 22 * scale});
    content.amountText = Kit::Outlet(Kit::Label(node, "Amount", amount, "", Theme::Outlined(54 * scale)));
}

} // namespace

// The four frame builders differ only in the rarity they pass on. Nothing is built here: the
// functions are only stored, and they capture nothing, so they can run at any later time.
ArtSettings::CardUISettings ArtSettings::CardUISettings::Authored() {
    CardUISettings settings;
    settings.visuals = {[](Node& node) { BuildFrame(node, Card::Rarity::Common); },
                        [](Node& node) { BuildFrame(node, Card::Rarity::Rare); },
                        [](Node& node) { BuildFrame(node, Card::Rarity::Epic); },
                        [](Node& node) { BuildFrame(node, Card::Rarity::Legendary); }};
    settings.unitContent = BuildUnitContent;
    settings.itemContent = BuildItemContent;
    settings.rarityColors = RarityColor::Authored();
    return settings;
}

// The scale is read from the button's own node, after the button has been placed. CardUI sits on
// that node, while the socket, tag and badge hang under the button's body.
CardUI& AddCardUI(Node& parent, std::string name, const Place& place) {
    KitButton& button = Kit::Pressable(parent, std::move(name), place);
    button.soundOnClick = AudioSampleID::UI_ButtonClick_Character;
    Node& node = button.GetNode();
    const float scale = CardScale(node);
    auto& card = node.Add<CardUI>();
    card.cardButton = button;
    card.contentSocket = AddRect(*button.body, "Socket");

    const auto fresh = Kit::Tag(
        *button.body, "New", Place::Around(Anchor::top, {0, -6 * scale}, {150 * scale, 56 * scale}), "NEW", Tone::Red);
    fresh.node.Add<Animator>(UiMotion::Pulse());
    card.newCardSocket = fresh.node;
    const auto copies =
        Kit::Badge(*button.body, "Copies",
                   Place::Around(Anchor::topRight, {-4 * scale, -4 * scale}, Vector2(96 * scale)), "", Tone::Gold);
    // Two digits and more shrink to stay inside the round of the disc.
    const float disc = 96 * scale;
    // At scale 1 the disc is 96 wide, so 15.36 is taken off each side and 65.28 is left for the
    // text.
    RectOf(copies.text).SetOffsets({0.16f * disc, 0.03f * disc}, {-0.16f * disc, 0});
    copies.text.SetFlow({.minScale = 0.5f});
    card.duplicatesText = Kit::Outlet(copies.text, "x{0}");
    // A new card starts with neither badge nor tag showing; whoever fills it has to switch them
    // on.
    copies.node.SetActive(false);
    card.newCardSocket->SetActive(false);
    return card;
}
