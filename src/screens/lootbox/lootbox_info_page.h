// Describes one lootbox: its chest, how many cards it holds, the coins and gems in it and the rare cards it promises,
// and, by box and by the way it was opened, its price and buy button, the free gift's or the video box's state, or the
// world that a world box draws from.
#pragma once

#include <functional>
#include <string>

#include "economy/lootboxes/lootbox_definition.h"
#include "economy/lootboxes/lootbox_id.h"
#include "screens/widgets/configurable_button.h"
#include "ui/pages/ui_page.h"

class Image;
class KitButton;
class SetTextCore;
class UI_CountdownTimer;
struct ShopLootboxItem;

enum class LootboxInteractionType { None = 0, Purchase = 1, Info = 2 };

class UIPage_LootboxInfo : public UIPage {
public:
    using ButtonAction = std::function<void()>;

    void HandleUpdate() override;

    // Both request the page first.
    void SetInfo(LootboxID lootbox);
    void SetInfo(const ShopLootboxItem& shopItem, ButtonAction action);

    void OnCloseButton() { Close(); }
    // Runs the action, if any, once the page has started closing.
    void OnClickButton();

    static bool LootboxCardIsRarity(const LootboxCardDefinition& slot, Card::Rarity rarity);
    static int GetAmountOfCardsOfRarity(const LootboxDefinition& definition, Card::Rarity rarity);

    LootboxInteractionType InteractionType() const { return interactionType; }
    LootboxID ShownLootbox() const { return lootboxId; }
    LootboxType ShownType() const { return lootboxType; }

    // The video box's buttons follow whether a video can be had now, and its ready state.
    void UpdateRVInfo();

    Ref<SmartButton> outsideButton;
    Ref<SmartButton> closeButton;
    ConfigurableButton actionButton;
    Ref<KitButton> actionVideoButton;
    Ref<Node> actionOfflineButton;
    Ref<SetTextCore> boxNameText;
    Ref<SetTextCore> cardAmountText;
    Ref<SetTextCore> mediumCurrencyText;
    Ref<SetTextCore> hardCurrencyText;
    Ref<SetTextCore> priceTagText;
    Ref<SetTextCore> worldInfoText;
    Ref<Image> background;
    Ref<Image> backgroundTiling;
    Ref<Image> boxTop;
    Ref<Image> boxBottom;
    Ref<Node> claimText;
    Ref<UI_CountdownTimer> countdownTimer; // its completion shows the box ready
    Ref<Node> worldInfo;
    Ref<Node> guaranteedTag;
    Ref<Node> guaranteedCounts;
    Ref<Node> rareRow;
    Ref<Node> epicRow;
    Ref<SetTextCore> rareCountText;
    Ref<SetTextCore> epicCountText;
    Ref<SetTextCore> legendaryCountText;
    Ref<Node> verticalLayoutGroup;

private:
    void OnInitialize() override;
    void SetLootboxInfo(LootboxID id, LootboxInteractionType type);
    void SetPriceTag(const ShopLootboxItem& item);
    void ShowCurrencyRange(SetTextCore& text, Card::ItemType type) const;
    void ShowGuaranteedCards();
    void RefreshTypeSpecific();
    void ShowTimerTo(DateTime end);
    void ShowVideoAvailability();
    bool IsTimerRunning() const;

    ButtonAction buttonAction;
    LootboxType lootboxType = LootboxType::Reward;
    const LootboxDefinition* definition = nullptr;
    LootboxInteractionType interactionType = LootboxInteractionType::None;
    LootboxID lootboxId = LootboxID::Invalid;
    bool shownReady = false; // of the box whose timer runs
};

UIPage_LootboxInfo& BuildLootboxInfoPage(Node& node);
