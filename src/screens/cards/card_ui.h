// A card of the collection as a framed card: a frame and title in the card's rarity, and a content for its type. A
// hero shows its figure, level, copy bar and icons; an item shows its picture and amount. The lootbox pages and the
// offer and deal entries fill it, and drive the count-up of the copies that a drop has just brought.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/assets/load.h"
#include "engine/ui/place.h"
#include "framework/assets/latest_load.h"
#include "game/cards/card_sets.h"
#include "game/cards/unit_card.h"
#include "game/root/game_behaviour.h"
#include "game/settings/art/rarity_color.h"
#include "game/settings/art_settings.h"
#include "ui/kit/theme.h"

class Character;
class CardUI;
class Image;
class SetTextCore;
class SmartButton;

using CardUIEvent = Event<CardUI&>;

// The frames of the four rarities, the contents of the two card types, and the rarities' colours. The templates are
// built into a node that has the card's size.
struct ArtSettings::CardUISettings {
    CREL_Group<Template> visuals;
    Template unitContent;
    Template itemContent;
    RarityColor rarityColors;

    static CardUISettings Authored();

    // These throw for a rarity or a type that has no template.
    const Template& GetVisualsUITemplate(Card::Rarity rarity) const;
    const Template& GetContentUITemplate(Card::CardType type) const;
};

class CardUI_RarityVisuals : public GameBehaviour {
public:
    Card::Rarity Rarity() const { return rarity; }
    void SetData(const BaseCard& card);

    Ref<SetTextCore> titleText;
    Card::Rarity rarity = Card::Rarity::Common;
};

class CardUI_ContentBase : public GameBehaviour {
public:
    using LoadedCallback = std::function<void(Character*)>;

    Card::CardType Type() const { return type; }

    virtual void SetData(BaseCard& card, const DropResult* dropInfo, std::uint32_t previousDropGained,
                         LoadedCallback onCharacterLoaded) = 0;
    virtual void SetAddedData(const DropResult& dropInfo, int dropsGained, std::uint32_t previousDropGained) = 0;
    virtual void ApplyRarityVisuals(Card::Rarity rarity) = 0;

    Card::CardType type = Card::CardType::None;
};

class CardUI_ItemContent : public CardUI_ContentBase {
public:
    void SetData(BaseCard& card, const DropResult* dropInfo, std::uint32_t previousDropGained,
                 LoadedCallback onCharacterLoaded) override;
    void SetAddedData(const DropResult&, int, std::uint32_t) override {}
    void ApplyRarityVisuals(Card::Rarity rarity) override;

    Ref<Image> itemVisual;
    Ref<SetTextCore> amountText;
};

// Counts the copies of a card towards its next level.
class CardUI_CardAmountProgressBar : public GameBehaviour {
public:
    void HandleUpdate() override;

    void SetData(BaseCard& card, std::uint32_t previousDropGained);
    // Throws before `SetData`.
    void AnimateAddedData(int cardsGained, std::uint32_t previousDropGained);
    // Repaints a bar that shows the old normal tone.
    void SetNormalColor(Tone tone);

    bool IsAnimating() const { return animationProgress < 1; }

    Ref<Image> fillMaskImage;
    Ref<Image> fillColorImage;
    Ref<SetTextCore> cardAmountText;
    Ref<Node> upgradeIndicator;
    Tone normalColor = Tone::Gold;
    Tone fullColor = Tone::Green;
    Tone maxedColor = Tone::Blue;
    std::string maxedText = "Maxed";
    float animationSpeed = 2; // of the progress, a second

private:
    void PaintFill(Tone tone);
    void DrawAt(float ratio);
    std::uint64_t CardsNeededAt(int level) const;

    std::shared_ptr<BaseCard> keep;
    BaseCard* data = nullptr;
    std::optional<Tone> shownTone;
    float animationProgress = 1;
    float animationFillStart = 0;
    float animationFillEnd = 0;
    std::uint64_t animationHasCardsStart = 0;
    std::uint64_t animationHasCardsEnd = 0;
    std::uint64_t animationNeedCardsEnd = 0;
    std::uint64_t cardsNeeded = 0;
};

class UnitTypeIcons : public GameBehaviour {
public:
    void SetData(const UnitCard& unitCard);

    Ref<Node> traitObject;
    Ref<Image> typeIcon;
    Ref<Image> traitIcon;
    Ref<Image> traitBackground;
};

class CardUI_UnitContent : public CardUI_ContentBase {
public:
    void HandleUpdate() override;
    void SetData(BaseCard& card, const DropResult* dropInfo, std::uint32_t previousDropGained,
                 LoadedCallback onCharacterLoaded) override;
    void SetAddedData(const DropResult& dropInfo, int dropsGained, std::uint32_t previousDropGained) override;
    void ApplyRarityVisuals(Card::Rarity rarity) override;

    Ref<Node> characterSocket;
    Ref<SetTextCore> levelText;
    Ref<CardUI_CardAmountProgressBar> cardAmountProgressBar;
    Ref<UnitTypeIcons> typeIcons;
    Card::Rarity cachedRarity = Card::Rarity::Common;

private:
    void OnInitialize() override;
    void OnFigureLoaded(Character* figure);

    LatestLoad<Character> figure;
};

class CardUI : public GameBehaviour {
public:
    void HandleUpdate() override;

    // The drop may be none for a hero. `previousDropGained` copies were shown earlier in the same opening.
    void SetData(std::shared_ptr<BaseCard> card, const DropResult* dropInfo, int dropsGained,
                 std::uint32_t previousDropGained);
    // Counts up the copies just gained; after `SetData`.
    void SetAddedData(const DropResult* dropInfo, int dropsGained, std::uint32_t previousDropGained);
    void SetInputActive(bool active);

    const std::shared_ptr<BaseCard>& CardData() const { return cardData; }
    CardUI_RarityVisuals* Visuals() const { return spawnedVisualsUI.Get(); }
    CardUI_ContentBase* Content() const { return spawnedContentUI.Get(); }

    Ref<SmartButton> cardButton;
    Ref<Node> contentSocket;
    Ref<Node> newCardSocket;
    Ref<SetTextCore> duplicatesText;
    CardUIEvent onCardClicked;
    Event<> oncardCharacterLoaded;

private:
    void OnInitialize() override;
    void OnClick() { onCardClicked.Invoke(*this); }

    template <class Part>
    Part& Spawn(Ref<Part>& spawned, const Template& build, int siblingIndex);

    Ref<CardUI_RarityVisuals> spawnedVisualsUI;
    Ref<CardUI_ContentBase> spawnedContentUI;
    std::shared_ptr<BaseCard> cardData;
};

// A card of Theme::card's shape at the place; the frame and content are made when it is first given a card.
CardUI& AddCardUI(Node& parent, std::string name, const Place& place);
