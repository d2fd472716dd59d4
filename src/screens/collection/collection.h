// The collection tab of the main menu: every hero of the game as a row, owned ones with their level and copies,
// the rest locked until they can drop or until their world is reached. Filters narrow the list; a tap opens the
// hero's detail page.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/records/named_enum.h"
#include "engine/ui/scroll_view.h"
#include "game/cards/card_id.h"
#include "screens/widgets/ui_character.h"
#include "ui/menu/menu_base.h"

class BaseCard;
class Image;
class SetTextCore;
class SmartButton;
class UI_Collection;
class UIController;
class UnitCard;
struct UnitAsset;
enum class UnitType;

NAMED_ENUM(SortOptions, All = 0, Common = 1, Rare = 2, Epic = 3, Legendary = 4, Melee = 5, Ranged = 6, Defense = 7,
           Equiped = 8);

class CollectionFilterButton : public GameBehaviour {
public:
    void UpdateVisuals(bool active);

    SortOptions sortingOption = SortOptions::All;
    Ref<Node> inactiveHighlight;
    Ref<Node> activeHighlight;
    Ref<SmartButton> button;

private:
    void OnInitialize() override;
    void OnClick();

    Ref<UI_Collection> parent;
};

// The banner across the top of a row.
class UI_CollectionItemTop : public Component {
public:
    void SetText(const std::string& top, const std::string& bottom) {
        SetTopText(top);
        SetBottomText(bottom);
    }
    void SetTopText(const std::string& top);
    void SetBottomText(const std::string& bottom);

    Ref<SetTextCore> topText;
    Ref<SetTextCore> bottomText;
};

class CollectionItem : public GameBehaviour {
public:
    void SetupCard(const UnitAsset& asset);
    void UpdateCharacter();
    // Answers whether the lock state changed.
    bool UpdateState();
    void CheckNewSticker();
    void SelectCard();
    // While a lesson keeps the hero from being picked, its press does nothing and the row looks idle.
    bool IsHeldBack() const;
    void ShowHeldBack();
    void SetSortingFilter(SortOptions option);

    CardID ID() const;
    Card::Rarity Rarity() const;
    UnitType Type() const;
    bool CanBeDropped() const;
    bool IsNewCard() const { return isNew; }
    bool IsOwned() const { return card != nullptr; }
    SmartButton* SelectButton() const { return button.Get(); }
    LockType IsLocked() const { return isLocked; }

    Ref<UI_Collection> controller;
    Ref<Node> skinIcon;
    Ref<Node> characterSocket;
    Ref<Node> lockedView;
    Ref<Node> unlockedView;
    Ref<UI_CollectionItemTop> unlockedTop;
    Ref<UI_CollectionItemTop> dropLockedTop;
    Ref<UI_CollectionItemTop> worldLockedTop;
    Ref<Node> buttonTransform;
    Ref<SetTextCore> characterLevel;
    Ref<SetTextCore> characterAmount;
    Ref<Image> characterAmountFill;
    Ref<Image> characterAmountFillColor;
    Ref<Node> typeVisual;
    Ref<Image> unitType;
    Ref<Node> newUnitSticker;
    Ref<Node> mewMergeSticker;
    Color defaultColor;
    Color fillColor;

    const UnitAsset* Asset = nullptr;
    UnitCard* card = nullptr;
    LockType isLocked = LockType::None;
    bool isNew = false;
    Ref<SmartButton> button;
    Ref<UI_CharacterPreview> character;
    float characterScale = 1;

private:
    void OnInitialize() override;
    void UpdateLevelAndBar();
    void OnWalletChanged(std::int64_t);
    void ShowMergeSticker();
};

class UI_Collection : public UI_MenuBase {
public:
    // Registers the tab as the main menu's collection tab.
    void SelfAssign(UIController& controller);

    void SortCollection(SortOptions option, bool firstShow);
    void UpdateCollectionEntries(bool forceSort);
    // Puts three rows above the hero's, at once.
    void TeleportToCard(CardID id);
    CollectionItem* GetCardItem(CardID card) const;
    void OnSelectedCard();
    void ShowContent(bool show);

    const std::vector<Ref<CollectionItem>>& Items() const { return collectionItems; }
    // Negative: x first.
    static int Compare(const CollectionItem& x, const CollectionItem& y);

    Template collectionItemCommon;
    Template collectionItemRare;
    Template collectionItemEpic;
    Template collectionItemLegendary;
    Ref<Node> scrollView;
    int collectionItemHeight = 215;
    int layoutGroupPadding = 25;
    Ref<ScrollView> scrollRect;
    Ref<Node> collectionItemHolder;
    std::vector<Ref<CollectionFilterButton>> filterButtons;

    std::optional<ScrollView::Movement> scrollMovement;
    std::vector<Ref<CollectionItem>> collectionItems;
    std::vector<const UnitAsset*> collectionUnitAssets;

protected:
    void OnInitialize() override;
    void OnShow() override;

private:
    void OnMenuStateChanged(MenuState state);
    void OnTutorialChanged();
    void OnSkinEquipped(CardID id);
    void BuildList();
    // Adds rows for heroes that have none yet and may be listed now.
    bool AddMissingItems();
    void AddItem(const UnitAsset& asset);
    Sequence RestoreMovement();

    bool listBuilt = false;
    bool subscribed = false;
};

UI_Collection& BuildCollection(Node& node);
