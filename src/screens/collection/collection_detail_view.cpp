/*
 * Builds the node tree of the hero detail page and hands its components refs to the labels,
 * buttons, images and animators that they will drive. BuildCollectionDetailPage stacks the rarity
 * label, the figure window, the lower area and the bonus plate in one dialog, and the helpers
 * above it fill in the larger parts. No card or hero asset is read here: labels start empty or
 * with placeholder text until the components receive their data. Node names are part of the
 * contract, because animation clips and later lookups find their targets by path.
 */
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/text/set_text_core.h"
#include "screens/collection/collection_detail.h"
#include "screens/collection/unit_skins.h"
#include "screens/widgets/info_pop_up.h"
#include "screens/widgets/ui_character.h"
#include "ui/kit/kit.h"
#include "ui/traits/trait_color_scheme.h"
#include "ui/traits/trait_display.h"

namespace {

constexpr float detailWidth = 960;
constexpr float inner = detailWidth - 2 * Theme::margin;
constexpr float figureHeight = 520;
// The statistics and the lock both fill this height. The rows of BuildStatistics above the upgrade
// take 100 + 84 + 84 + 110 + 1 = 379 of it, before the gaps, so weigh a change of row height
// against this number.
constexpr float lowerHeight = 500;
constexpr float statHeight = 84;

// IsLocked turning false leads from Locked to Unlocking, which passes on to Open by itself.
// Unlocking has no other way out, so a flag set to true again in the meantime takes effect once
// Open is reached.
StateMachine ChainsMotion() {
    StateMachine machine;
    // Scale is set back to 1 along with alpha, because Unlocking leaves the chains at 1.5 and they
    // would come back too large.
    machine.Add("Locked", AnimationClip().Alpha("Chains", {{0, 1}}).Scale("Chains", {{0, 1}}))
        .To("Unlocking", {When::False("IsLocked")});
    machine
        .Add("Unlocking", UiMotion::Shake("Chains")
                              .Scale("Chains", {{0.4f, 1}, {0.8f, 1.5f, Ease::Out}})
                              .Alpha("Chains", {{0.4f, 1}, {0.8f, 0, Ease::In}}))
        .Then("Open");
    machine.Add("Open", AnimationClip().Alpha("Chains", {{0, 0}})).To("Locked", {When::True("IsLocked")});
    return machine;
}

UI_StatisticEntry& AddStat(Node& column, const std::string& name, StatType type, Sprite icon) {
    Node& row = Kit::Plate(column, name, Kit::Sized(inner, statHeight), Tone::Night).GetNode();
    auto& entry = row.Add<UI_StatisticEntry>();
    // The entry defaults to Damage, so the health row depends on this assignment.
    entry.type = type;
    Kit::Icon(row, "Icon", Place::At(Anchor::left, {20, 0}, {64, 64}), std::move(icon));
    Kit::Label(row, "Name", Place::At(Anchor::left, {100, 0}, {260, 64}),
               type == StatType::Damage ? "Damage" : "Health", Theme::label);
    // The outlet keeps the format, so whoever updates the stat passes a bare number.
    entry.currentStat = Kit::Outlet(
        Kit::Label(row, "Current", Place::At(Anchor::right, {-300, 0}, {200, 64}), "0", Theme::label), "{0:0}");
    entry.nextArrow =
        Kit::Icon(row, "Arrow", Place::At(Anchor::right, {-220, 0}, {56, 56}), Icons::arrowRight).GetNode();
    entry.nextStat = Kit::Outlet(Kit::Label(row, "Next", Place::At(Anchor::right, {-20, 0}, {190, 64}), "0",
                                            Theme::Tinted(Theme::label, Theme::Light(Tone::Green))),
                                 "{0:0}");
    return entry;
}

void BuildStatistics(UI_UnitStatistics& statistics, Node& node) {
    Node& column = Kit::Column(node, "Column", Place::Fill(), Theme::smallGap);

    Node& progressRow = AddRect(column, "Progress", Kit::Sized(inner, 100));
    auto& progress = progressRow.Add<UI_UnitProgress>();
    const auto level = Kit::Medal(progressRow, "Level", Place::At(Anchor::left, {0, 0}, {100, 100}), "1");
    progress.levelText = Kit::Outlet(level.text);
    // The left margin of 130 clears the medal, which is 100 wide, and 22 above and below leave the
    // bar 56 of the row's 100.
    const auto bar = Kit::Bar(progressRow, "Copies", Place::Fill({130, 22, 0, 22}), Tone::Blue, 0, "0 / 2");
    progress.progressFillbar = bar.fill;
    progress.cardProgress = Kit::Outlet(bar.text);
    statistics.progress = progress;

    statistics.damageStat = AddStat(column, "Damage", StatType::Damage, Icons::swords);
    statistics.healthStat = AddStat(column, "Health", StatType::Health, Icons::heart);

    // The whole row is the button: TraitDisplay and its colour scheme sit on the button's node,
    // while the visible parts hang on its body.
    KitButton& press = Kit::Pressable(column, "Trait", Kit::Sized(inner, 110));
    auto& display = press.GetNode().Add<TraitDisplay>();
    auto& scheme = press.GetNode().Add<TraitColorScheme>();
    display.colorScheme = scheme;
    display.button = press;
    scheme.colors[4].emplace_back(Kit::RoundedBox(*press.body, "Back", Place::Fill(), 40));
    scheme.colors[1].emplace_back(
        Kit::Icon(*press.body, "Disc", Place::At(Anchor::left, {10, 0}, {90, 90}), Shapes::circle));
    display.icon = Kit::Icon(*press.body, "Icon", Place::At(Anchor::left, {20, 0}, {70, 70}));
    display.title = Kit::Label(*press.body, "Title", Place::Fill({120, 0, 80, 0}), "", Theme::label);
    Kit::Icon(*press.body, "Info", Place::At(Anchor::right, {-20, 0}, {56, 56}), Icons::info);
    statistics.trait = display;
    // Being a child of the column, this 1 by 1 rect is placed between the trait and the upgrade
    // row and moves along if the rows above change height.
    statistics.tutorialSocket = AddRect(column, "TutorialSocket", Kit::Sized(1, 1));

    // The green button, the grey plate and the "Maxed" ribbon are stacked at the centre of this
    // row, so just one of the three should be visible at a time.
    Node& upgradeNode = AddRect(column, "Upgrade", Kit::Sized(inner, Theme::button.y + 10));
    auto& upgrade = upgradeNode.Add<UI_UnitUpgrade>();
    KitButton& active = Kit::TextButton(upgradeNode, "UpgradeButton", Place::Center({560, Theme::button.y}),
                                        {"<sprite=0> 0", Tone::Green, {}, "0 / 2"});
    upgrade.upgradeButtonActive = active;
    // The format repeats the sprite tag of the placeholder, because SetText replaces the whole
    // text: an amount of 250 gives "<sprite=0> 250".
    upgrade.upgradePrice = Kit::Outlet(*active.label, "<sprite=0> {0}");
    upgrade.upgradeAmount = Kit::Outlet(*active.caption);
    // This is a plain plate and not a button, so it takes no taps and needs labels of its own for
    // the price and the amount.
    Node& inactive =
        Kit::Plate(upgradeNode, "UpgradeInactive", Place::Center({560, Theme::button.y}), Tone::Grey).GetNode();
    Text& priceText = Kit::Label(inactive, "Price", Place::Fill({20, 50, 20, 14}), "", Theme::label);
    Text& amountText = Kit::Label(inactive, "Amount", Place::Top(44, {20, 10, 20, 0}), "", Theme::caption);
    upgrade.upgradePriceInactive = Kit::Outlet(priceText, "<sprite=0> {0}");
    upgrade.upgradeAmountInactive = Kit::Outlet(amountText);
    upgrade.upgradePriceInactiveText = priceText;
    upgrade.upgradeAmountInactiveText = amountText;
    upgrade.upgradeButtonInactive = inactive;
    upgrade.upgradePriceColor = Theme::white;
    upgrade.upgradePriceUnavailableColor = Theme::Light(Tone::Red);
    upgrade.upgradeAmountColor = Theme::white;
    upgrade.upgradeAmountUnavailableColor = Theme::Light(Tone::Red);
    const auto maxed = Kit::Ribbon(upgradeNode, "MaxLevel", Place::Center({520, 120}), "Maxed", Tone::Gold);
    upgrade.maxLevel = maxed.node;
    statistics.upgrade = upgrade;
}

void BuildLocked(UI_UnitLocked& locked, Node& node) {
    // ChainsMotion finds this node by the name "Chains" below the node that holds the Animator, so
    // both the name and the parent have to stay.
    Node& chains = AddRect(node, "Chains", Place::Top(360));
    Kit::Icon(chains, "Lock", Place::Center({260, 260}), Icons::lock);
    locked.animator = node.Add<Animator>(ChainsMotion());
    // A sibling of the chains and not a child, so the criteria neither shake nor fade when the
    // lock opens.
    Node& criteriaNode = AddRect(node, "Criteria", Place::Bottom(200, {0, 0, 0, 40}));
    auto& criteria = criteriaNode.Add<UI_UnitUnlockCriteria>();
    Kit::Plate(criteriaNode, "Plate", Place::Fill(), Tone::Night);
    // A world number of 3 reads "Beat world 3 to find this hero".
    criteria.worldText = Kit::Outlet(Kit::Label(criteriaNode, "World", Place::Fill(20), "", Theme::label),
                                     "Beat world {0} to find this hero");
    locked.criteria = criteria;
}

// The same three states as ChainsMotion, but for any flag and path, and with earlier keys: the
// fade runs from 0.3 to 0.7. Callers pass "Locked" as the flag, which is also the name of a state;
// the two are separate things.
StateMachine OpenOnFalse(const std::string& flag, const std::string& path) {
    StateMachine machine;
    machine.Add("Locked", AnimationClip().Alpha(path, {{0, 1}})).To("Opening", {When::False(flag)});
    machine
        .Add("Opening", UiMotion::Shake(path)
                            .Scale(path, {{0.3f, 1}, {0.7f, 1.4f, Ease::Out}})
                            .Alpha(path, {{0.3f, 1}, {0.7f, 0, Ease::In}}))
        .Then("Open");
    machine.Add("Open", AnimationClip().Alpha(path, {{0, 0}})).To("Locked", {When::True(flag)});
    return machine;
}

void BuildSkins(UI_UnitSkins& skins, Node& window) {
    skins.left =
        Kit::RoundButton(window, "SkinLeft", Place::At(Anchor::bottomLeft, {16, 12}, {96, 96}), Icons::arrowLeft);
    skins.right =
        Kit::RoundButton(window, "SkinRight", Place::At(Anchor::bottomRight, {-16, 12}, {96, 96}), Icons::arrowRight);
    // The animator sits on this outer node and moves the inner "Chains". That lets
    // SetCurrentSkinIndex switch the whole lock on and off without getting in the way of the clip.
    Node& chains = AddRect(window, "SkinLocked", Place::Center({200, 200}, {0, 40}));
    Kit::Icon(chains, "Chains", Place::Fill(), Icons::lock);
    skins.skinLockedAnimator = chains.Add<Animator>(OpenOnFalse("Locked", "Chains"));

    // LoadHeads destroys the children of this row before it fills it again, so nothing else may be
    // placed in it.
    skins.headSkinSlotParent = Kit::Row(window, "Heads", Place::Top(100, {.top = 12}), Theme::smallGap);
    // A recipe that LoadHeads runs once per skin. It looks for "Head/Socket" inside the slot, so
    // the stage has to keep the name "Head"; if the path is not found, the head is loaded into the
    // slot itself.
    skins.headContainer = [](Node& slot) {
        RectOf(slot).SetPlace(Kit::Sized(96, 96));
        Kit::RoundedBox(slot, "Back", Place::Fill(), 30, Theme::shade);
        Kit::Stage(slot, "Head", Place::Fill({6, 6, 6, 48}), 0.3f);
    };

    // Equip, the worn tag and buy share this one place; RefreshSkinButtons hides the three before
    // it shows one.
    const Place buttonPlace = Place::At(Anchor::right, {-16, 0}, {220, 96});
    skins.equip = Kit::TextButton(window, "Equip", buttonPlace, {"WEAR", Tone::Blue});
    skins.equipped = Kit::Tag(window, "Equipped", buttonPlace, "WORN", Tone::Green).node;
    KitButton& buy = Kit::TextButton(window, "BuySkin", buttonPlace, {"<sprite=1> 0", Tone::Gold});
    skins.buy = buy;
    skins.buyButtonPriceTexts.emplace_back(Kit::Outlet(*buy.label, "<sprite=1> {0}"));
    // An empty rect with nothing to see: RefreshBuyButton switches it opposite to buyDisabled, so
    // an affordable button simply appears without the shade.
    skins.buyEnabled = AddRect(buy.GetNode(), "Affordable", Place::Fill());
    // The shade changes the looks and not the button, which still takes taps: with too little
    // currency Buy leads to the shop.
    skins.buyDisabled = Kit::RoundedBox(*buy.body, "TooDear", Place::Fill(4), 30, Theme::shade).GetNode();
}

void BuildStarVariant(UI_UnitStarVariantEntry& entry, Node& tile, int stars) {
    // Has to be set before the entry is initialised, since OnInitialize copies it into the star
    // level of the figure.
    entry.variantID = stars;
    Kit::Plate(tile, "Frame", Place::Fill(), Tone::Night);
    Kit::Stars(tile, "Stars", Place::Top(36, {.top = 6}), stars, stars);
    Node& socket = Kit::Stage(tile, "Figure", Place::Fill({8, 44, 8, 8}), 2.4f);
    // The figure gets a holder of its own because the entry destroys the children of this node
    // when it locks or changes hero.
    entry.character = socket.AddChild("Holder").Add<UI_Character>();

    // LockedState, ClaimState and ClaimedState cover the same tile, and ShowOnly switches one of
    // them on. The frame and the figure stay outside them and so remain through a change of state.
    Node& locked = AddRect(tile, "LockedState", Place::Fill());
    entry.lockedState = locked;
    entry.lockButton = Kit::TapArea(locked, "LockTap");
    Node& chains = AddRect(locked, "Chains", Place::Center({90, 90}, {0, -16}));
    Kit::Icon(chains, "Lock", Place::Fill(), Icons::lock);
    entry.lockAnimator = locked.Add<Animator>(OpenOnFalse("Locked", "Chains"));
    entry.info = AddInfoPopUp(locked, "Info", Place::At(Anchor::top, {-200, 40}, {520, 140}));
    entry.info->SetPopUpText("Make this hero ", std::to_string(stars) + " stars in battle", Theme::Deep(Tone::Red));

    Node& claim = AddRect(tile, "ClaimState", Place::Fill());
    entry.claimState = claim;
    // A claimable tile is one button, as a locked one is one tap area: the whole tile takes the claim, whose pill
    // stands at its foot.
    const Place pill = Place::Bottom(80, {6, 0, 6, 6});
    KitButton& claimButton = Kit::TextButton(claim, "ClaimVariant", pill, {"<sprite=1> 0", Tone::Green});
    RectOf(claimButton).SetPlace(Place::Fill());
    RectOf(*claimButton.body).SetPlace(pill);
    entry.claimButton = claimButton;
    entry.rewardText = Kit::Outlet(*claimButton.label, "<sprite=1> {0}");
    // The path names the claim button above and its body, so renaming the button would leave the
    // bump without a target.
    entry.claimAnimator = claim.Add<Animator>(UiMotion::OnTrigger("Show", UiMotion::Bump("ClaimVariant/Body")));

    Node& claimed = AddRect(tile, "ClaimedState", Place::Fill());
    entry.claimedState = claimed;
    Kit::Icon(claimed, "Tick", Place::At(Anchor::bottomRight, {-8, 8}, {64, 64}), Icons::tick);
}

} // namespace

// Adds the page component to the node, builds the parts from top to bottom and stores each
// component in the page as soon as it is built. The caller gets the page, from which the views can
// be reached.
UIPage_CollectionDetail& BuildCollectionDetailPage(Node& node) {
    auto& page = node.Add<UIPage_CollectionDetail>();
    const auto parts = Kit::Page(node);
    page.animator = parts.animator;
    Kit::TapArea(parts.behind, "Outside").soundMute = true;

    const auto dialog = Kit::Dialog(parts.content, {.title = "", .tone = Tone::Violet, .size = {detailWidth, 0}});
    page.nameText = Kit::Outlet(dialog.title);
    page.closeButton = dialog.close;

    Text& rarity = Kit::Label(dialog.content, "Rarity", Kit::Sized(inner, 56), "", Theme::label);
    page.rarityText = Kit::Outlet(rarity);
    // The one label is held twice: rarityText sets its words, and this list gives access to it as
    // a Text.
    page.rarityTexts.emplace_back(rarity);

    // The figure, standing in the glow of its rarity.
    Node& stage =
        Kit::RoundedBox(dialog.content, "FigureWindow", Kit::Sized(inner, figureHeight), 48, Theme::night).GetNode();
    page.backgroundElement = stage.Get<Image>();
    Node& previewNode = AddRect(stage, "Preview", Place::Fill());
    auto& preview = previewNode.Add<UI_UnitPreview>();
    // The glows lie on the same spot, each in the light tone of its rarity, so the preview should
    // show just the one that fits the hero.
    for (const Card::Rarity each : Card::rarities) {
        preview.glow.emplace_back(Kit::Shape(previewNode, "Glow" + EnumName(each), Place::Center({620, 620}, {0, -10}),
                                             Shapes::glow, Theme::Light(Theme::ToneOf(each)))
                                      .GetNode());
    }
    Kit::Rays(previewNode, "Rays", Place::Center({700, 700}), Tone::Violet);
    Node& socket = Kit::Stage(previewNode, "Hero", Place::Fill({0, 30, 0, 30}), 2.4f);
    auto& figure = socket.AddChild("Holder").Add<UI_Character>();
    preview.characterPreview = figure;
    // A corner radius of 55 on a square of 110 makes this a disc.
    Node& typeSocket =
        Kit::RoundedBox(previewNode, "Type", Place::At(Anchor::topRight, {-24, -24}, {110, 110}), 55, Theme::ink)
            .GetNode();
    preview.typeSocket = typeSocket;
    preview.typeIcon = Kit::Icon(typeSocket, "Icon", Place::Fill(14));
    page.preview = preview;

    Node& skinsNode = AddRect(stage, "Skins", Place::Fill());
    auto& skins = skinsNode.Add<UI_UnitSkins>();
    BuildSkins(skins, skinsNode);
    page.skins = skins;

    Node& variantsNode =
        Kit::Column(stage, "StarVariants", Place::Span(Anchor::topRight, Anchor::topRight, {}), Theme::smallGap);
    RectOf(variantsNode).SetPlace(Place::At(Anchor::topLeft, {16, -16}, {150, 0}));
    auto& variants = variantsNode.Add<UI_UnitStarVariants>();
    // The star levels that have a tile. UI_UnitStarVariantEntry::Reward singles out 2 and pays the
    // level 3 reward for anything else, so another number here would need a reward there too.
    for (const int stars : {2, 3}) {
        Node& tile = AddRect(variantsNode, "Variant" + std::to_string(stars), Kit::Sized(150, 170));
        auto& entry = tile.Add<UI_UnitStarVariantEntry>();
        BuildStarVariant(entry, tile, stars);
        variants.starVariants.emplace_back(entry);
    }
    page.starVariants = variants;

    // Below the figure: the numbers, or the lock over them.
    Node& lower = AddRect(dialog.content, "Lower", Kit::Sized(inner, lowerHeight));
    Node& statisticsNode = AddRect(lower, "Statistics", Place::Fill());
    auto& statistics = statisticsNode.Add<UI_UnitStatistics>();
    BuildStatistics(statistics, statisticsNode);
    page.statistics = statistics;
    Node& lockedNode = AddRect(lower, "Locked", Place::Fill());
    auto& locked = lockedNode.Add<UI_UnitLocked>();
    BuildLocked(locked, lockedNode);
    page.lockedView = locked;

    // Stands in the dialog itself and not in the lower area, so it adds its own 130 below the
    // statistics and is not covered by the lock.
    Node& bonusNode = Kit::Plate(dialog.content, "LegendaryBonus", Kit::Sized(inner, 130), Tone::Gold).GetNode();
    auto& bonus = bonusNode.Add<UI_UnitLegendaryBonus>();
    // The offset pushes the crown 20 to the left and 30 above the plate, so that it sticks out
    // over the corner.
    Kit::Icon(bonusNode, "Crown", Place::At(Anchor::topLeft, {-20, 30}, {80, 80}), Icons::crown);
    bonus.icon = Kit::Icon(bonusNode, "Icon", Place::At(Anchor::left, {30, 0}, {80, 80}));
    bonus.bonusText = Kit::Outlet(Kit::Paragraph(bonusNode, "Text", Place::Fill({130, 10, 20, 10}), "", Theme::body));
    page.bonus = bonus;
    return page;
}
