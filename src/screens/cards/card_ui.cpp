/*
 * Fills a card with its frame, its contents and its copy count. CardUI::SetData picks a frame
 * template by rarity and a content template by card type, spawns them under one socket, and passes
 * the card on to both. Item content shows a picture and an amount, while hero content loads a
 * figure and drives the copy bar and the type icons. SetAddedData comes after SetData and animates
 * newly gained copies. Frame updates are handed down from the card to its parts, and from the hero
 * content to the bar.
 */
#include "screens/cards/card_ui.h"

#include <algorithm>
#include <stdexcept>

#include "battle/presentation/character.h"
#include "battle/traits/trait_settings.h"
#include "engine/core/log.h"
#include "engine/format/format.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/text/set_text_core.h"
#include "game/cards/card_settings.h"
#include "game/cards/cards_controller.h"
#include "game/settings/art/icon_settings.h"
#include "game/settings/game_settings.h"
#include "ui/kit/smart_controls.h"

namespace {

// The tags place an inline icon before the amount. Other item types get no prefix and show the
// bare value.
std::string ItemPrefix(Card::ItemType type) {
    switch (type) {
        case Card::ItemType::MediumCurrency:
            return "<sprite=0>";
        case Card::ItemType::HardCurrency:
            return "<sprite=1>";
        case Card::ItemType::BattlePassExperience:
            return "<sprite=2>";
        default:
            return "";
    }
}

std::string CopiesText(std::uint64_t has, std::uint64_t needs) {
    return Format("{0}/{1}", has, needs);
}

} // namespace

const Template& ArtSettings::CardUISettings::GetVisualsUITemplate(Card::Rarity rarity) const {
    // The comparison relies on Common being the lowest and Legendary the highest of the rarities
    // that have a frame; a value outside that range throws instead of selecting a template.
    if (rarity < Card::Rarity::Common || rarity > Card::Rarity::Legendary) {
        throw std::invalid_argument(Format("Visuals for card rarity {0} not implemented", EnumName(rarity)));
    }
    return visuals.Select(rarity);
}

const Template& ArtSettings::CardUISettings::GetContentUITemplate(Card::CardType type) const {
    if (type == Card::CardType::Character) return unitContent;
    if (type == Card::CardType::Item) return itemContent;
    throw std::invalid_argument(Format("Visuals for card type {0} not implemented", EnumName(type)));
}

// The frame

void CardUI_RarityVisuals::SetData(const BaseCard& card) {
    titleText->SetText(card.asset->Name());
}

// An item

void CardUI_ItemContent::SetData(BaseCard& card, const DropResult* dropInfo, std::uint32_t /*previousDropGained*/,
                                 LoadedCallback /*onCharacterLoaded*/) {
    // The amount comes from the drop and not from the card, so an item can't be shown without one.
    if (!dropInfo) throw std::invalid_argument("dropInfo: DropResult is mandatory for item type cards");
    itemVisual->SetSprite(card.asset->cardVisual);
    const auto* item = dynamic_cast<const ItemCardAsset*>(card.asset);
    const Card::ItemType type = item ? item->itemType : Card::ItemType::None;
    amountText->SetTextNoFormat(ItemPrefix(type) + dropInfo->value.ValueString());
}

void CardUI_ItemContent::ApplyRarityVisuals(Card::Rarity rarity) {
    amountText->SetColor(ArtSettings().cardUI->rarityColors.GetColor(rarity, RarityColor::ColorType::Primary));
}

// The copy bar

void CardUI_CardAmountProgressBar::SetNormalColor(Tone tone) {
    if (shownTone == normalColor) PaintFill(tone);
    normalColor = tone;
}

void CardUI_CardAmountProgressBar::PaintFill(Tone tone) {
    shownTone = tone;
    fillColorImage->SetSprite(Theme::Toned("bar_fill", tone));
}

// A card not owned yet has level 0 and is priced as level 1. SetData must have run, since the
// rarity is read from its card.
std::uint64_t CardUI_CardAmountProgressBar::CardsNeededAt(int level) const {
    return GameSettings().cardSystem->GetUpgradeCost(Card::GetRarity(data->ID), std::max(level, 1)).cardsNeeded;
}

void CardUI_CardAmountProgressBar::SetData(BaseCard& card, std::uint32_t previousDropGained) {
    // Borrowed, not owned: the card has to outlive its use here. CardUI holds it through cardData.
    data = &card;
    // Ends a running animation, which would otherwise go on drawing the previous card's counts
    // over this one.
    animationProgress = 1;
    const Card::Rarity rarity = Card::GetRarity(card.ID);
    if (card.Level() >= GameSettings().cardSystem->GetMaxCardLevel(rarity)) {
        fillMaskImage->SetFillAmount(1);
        PaintFill(maxedColor);
        cardAmountText->SetText(maxedText);
        upgradeIndicator->SetActive(false);
        return;
    }

    cardsNeeded = CardsNeededAt(card.Level());
    const std::uint64_t has = card.Available() + previousDropGained;
    cardAmountText->SetText(CopiesText(has, cardsNeeded));
    // A cost of 0 counts as full, which also keeps the division below from dividing by zero.
    const bool isFull = has >= cardsNeeded;
    fillMaskImage->SetFillAmount(isFull ? 1 : static_cast<float>(has) / static_cast<float>(cardsNeeded));
    PaintFill(isFull ? fullColor : normalColor);
    upgradeIndicator->SetActive(isFull);
}

// Starts a run from the copies held to the copies held plus the gain, and HandleUpdate carries it
// on. With 8 held, 5 gained and 10 needed, the count runs from 8 to 13, while the fill runs from
// 0.8 and is clamped at 1.
void CardUI_CardAmountProgressBar::AnimateAddedData(int cardsGained, std::uint32_t previousDropGained) {
    if (!data) throw std::logic_error("Call SetData(BaseCard) first!");
    animationHasCardsStart = data->Available() + previousDropGained;
    // A negative gain counts as none, so the end is never below the start and the unsigned
    // subtraction in DrawAt can't wrap.
    animationHasCardsEnd = animationHasCardsStart + static_cast<std::uint64_t>(std::max(cardsGained, 0));
    animationNeedCardsEnd = CardsNeededAt(data->Level());
    const auto ratio = [this](std::uint64_t count) {
        return std::clamp(static_cast<float>(count) / static_cast<float>(animationNeedCardsEnd), 0.0f, 1.0f);
    };
    animationFillStart = ratio(animationHasCardsStart);
    animationFillEnd = ratio(animationHasCardsEnd);
    if (animationHasCardsEnd >= cardsNeeded) upgradeIndicator->SetActive(true);
    animationProgress = 0;
    // Draws the starting values at once instead of waiting for the next update.
    DrawAt(0);
}

// Fill and count are interpolated separately, and the count is cut to a whole number. For 8 to 13
// copies of 10 at ratio 0.5, the fill is 0.9 and 10.5 is written as "10/10"; at the end the text
// reads "13/10" over a full bar.
void CardUI_CardAmountProgressBar::DrawAt(float ratio) {
    fillMaskImage->SetFillAmount(animationFillStart + (animationFillEnd - animationFillStart) * ratio);
    const double count = static_cast<double>(animationHasCardsStart) +
                         static_cast<double>(animationHasCardsEnd - animationHasCardsStart) * ratio;
    cardAmountText->SetText(CopiesText(static_cast<std::uint64_t>(count), animationNeedCardsEnd));
}

void CardUI_CardAmountProgressBar::HandleUpdate() {
    if (animationProgress >= 1) return;
    // Progress is a share of the whole run, so the duration depends on animationSpeed and not on
    // the number of copies: a speed of 2 takes half a second. The cap at 1 makes the last draw
    // land on the end values.
    animationProgress = std::min(animationProgress + animationSpeed * Time::Delta(), 1.0f);
    DrawAt(animationProgress);
    // The full look is applied once, on the update that finishes the run, and only if the copies
    // reach the cost.
    if (animationProgress < 1 || animationHasCardsEnd < animationNeedCardsEnd) return;
    fillMaskImage->SetFillAmount(1);
    PaintFill(fullColor);
    if (data->Level() > 0) upgradeIndicator->SetActive(true);
}

// The icons

void UnitTypeIcons::SetData(const UnitCard& unitCard) {
    const auto& types = unitCard.unitAsset->GetUnitTypes();
    // Only the first unit type is shown. A hero without types gets an empty sprite, and its icon
    // node is hidden below.
    const Sprite icon = types.empty() ? Sprite() : ArtSettings().icons->GetIcon(types.front());
    typeIcon->SetSprite(icon);
    typeIcon->GetNode().SetActive(static_cast<bool>(icon));

    const TraitType trait = unitCard.Trait();
    // No trait, or a trait without settings, hides the trait's object and leaves its old images
    // untouched.
    const BaseTraitSettings* settings =
        trait == TraitType::None ? nullptr : GameSettings().traitSettings->GetTrait(trait);
    traitObject->SetActive(settings != nullptr);
    if (!settings) return;
    traitIcon->SetSprite(settings->icon);
    // The colour scheme needs at least five entries, as indices 2 and 4 are read.
    traitIcon->SetColor(settings->colorScheme[2]);
    traitBackground->SetColor(settings->colorScheme[4]);
}

// A hero

void CardUI_UnitContent::OnInitialize() {
    cardAmountProgressBar->Initialize(*this);
    typeIcons->Initialize(*this);
}

void CardUI_UnitContent::HandleUpdate() {
    GameBehaviour::HandleUpdate();
    cardAmountProgressBar->HandleUpdate();
}

void CardUI_UnitContent::SetData(BaseCard& card, const DropResult* /*dropInfo*/, std::uint32_t previousDropGained,
                                 LoadedCallback onCharacterLoaded) {
    auto* unit = dynamic_cast<UnitCard*>(&card);
    if (!unit) throw std::invalid_argument("card: a hero's content needs a hero's card");

    // The previous figure goes before the new load starts, so two heroes never share the socket
    // while waiting.
    for (Node* child : characterSocket->Children()) child->Destroy();
    figure.Start(InstantiateAsyncCharacter(*unit->unitAsset, 1, *characterSocket, unit->CurrentSkinIndex()), *this,
                 [this, onCharacterLoaded](Character* loaded) {
                     OnFigureLoaded(loaded);
                     // Called after a failed load too, with null, so a listener waiting for the
                     // figure isn't left hanging.
                     if (onCharacterLoaded) onCharacterLoaded(loaded);
                 });

    levelText->SetText(std::max(1, card.Level()));
    cardAmountProgressBar->SetData(card, previousDropGained);
    typeIcons->SetData(*unit);
}

void CardUI_UnitContent::OnFigureLoaded(Character* figure) {
    if (!figure) return Log::Error("[CardUI Unit] Unable to instantiate character.");
    // cachedRarity comes from ApplyRarityVisuals, which CardUI::SetData calls only after starting
    // this load.
    if (cachedRarity == Card::Rarity::Epic || cachedRarity == Card::Rarity::Legendary) {
        figure->SetRarityAuraNoPawn(true, cachedRarity);
    }
    if (!GetNode().GetInParents<Canvas>()) Log::Error("[CardUI Unit] Unable to obtain canvas for sorting order.");
    // The figure's stage embeds it in the page, which draws it in the card's place.
}

void CardUI_UnitContent::SetAddedData(const DropResult& /*dropInfo*/, int dropsGained,
                                      std::uint32_t previousDropGained) {
    cardAmountProgressBar->AnimateAddedData(dropsGained, previousDropGained);
}

void CardUI_UnitContent::ApplyRarityVisuals(Card::Rarity rarity) {
    levelText->SetColor(ArtSettings().cardUI->rarityColors.GetColor(rarity, RarityColor::ColorType::Primary));
    cardAmountProgressBar->SetNormalColor(Theme::ToneOf(rarity));
    cachedRarity = rarity;
}

// The card

void CardUI::OnInitialize() {
    cardButton->onClick.AddLazyListener(this, &CardUI::OnClick);
}

void CardUI::HandleUpdate() {
    GameBehaviour::HandleUpdate();
    if (spawnedVisualsUI) spawnedVisualsUI->HandleUpdate();
    if (spawnedContentUI) spawnedContentUI->HandleUpdate();
}

// Replaces one part of the card. The template must add a Part component to the node it is given,
// because Require looks for it right after the build.
template <class Part>
Part& CardUI::Spawn(Ref<Part>& spawned, const Template& build, int siblingIndex) {
    if (spawned) spawned->GetNode().DestroyImmediate();
    Node& node = AddRect(*contentSocket, siblingIndex == 0 ? "Rarity" : "Contents");
    build(node);
    Part& part = node.Require<Part>();
    part.Initialize(*this);
    spawned = part;
    // A new node may land after its sibling. When only the frame is replaced, this moves it back
    // to index 0, before the contents.
    node.SetSiblingIndex(siblingIndex);
    return part;
}

void CardUI::SetData(std::shared_ptr<BaseCard> card, const DropResult* dropInfo, int dropsGained,
                     std::uint32_t previousDropGained) {
    if (!card) throw std::invalid_argument("card");
    cardData = std::move(card);
    BaseCard& shown = *cardData;
    const Card::Rarity rarity = Card::GetRarity(shown.ID);
    const Card::CardType type = Card::GetCardType(shown.ID);
    const auto& templates = *ArtSettings().cardUI;

    // Parts are rebuilt only when the rarity or the type changes; another hero of the same rarity
    // reuses both and just gets new data.
    if (!spawnedVisualsUI || spawnedVisualsUI->Rarity() != rarity) {
        Spawn(spawnedVisualsUI, templates.GetVisualsUITemplate(rarity), 0);
    }
    if (!spawnedContentUI || spawnedContentUI->Type() != type) {
        Spawn(spawnedContentUI, templates.GetContentUITemplate(type), 1);
    }

    spawnedVisualsUI->SetData(shown);
    // The figure may arrive after this card is destroyed, so the callback holds a Ref and tests it
    // before raising the event.
    const Ref<CardUI> self(*this);
    spawnedContentUI->SetData(shown, dropInfo, previousDropGained, [self](Character*) {
        if (self) self->oncardCharacterLoaded.Invoke();
    });
    spawnedContentUI->ApplyRarityVisuals(rarity);

    // Level 0 marks a hero not owned yet; items are left out, whatever their level.
    newCardSocket->SetActive(type != Card::CardType::Item && shown.Level() == 0);
    duplicatesText->GetNode().Parent()->SetActive(dropsGained > 1); // the badge
    if (dropsGained > 1) duplicatesText->SetText(dropsGained);
}

void CardUI::SetAddedData(const DropResult* dropInfo, int dropsGained, std::uint32_t previousDropGained) {
    if (!dropInfo) throw std::invalid_argument("dropInfo");
    spawnedContentUI->SetAddedData(*dropInfo, dropsGained, previousDropGained);
}

void CardUI::SetInputActive(bool active) {
    cardButton->SetInteractable(active);
}
