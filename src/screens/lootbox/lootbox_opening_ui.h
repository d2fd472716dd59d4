// The page on which the player opens the box at the front of the queue: a tap opens the chest, the drops come out
// one card at a time, and an overview of them all waits for the claim, with an offer of extra cards for a video.
// The roll is kept in the lootbox state before anything is shown, so closing early brings back the same drops.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/animation/animator_parameter.h"
#include "framework/events/typed_events.h"
#include "framework/storage/serializable_dictionary.h"
#include "game/cards/card_sets.h"
#include "ui/pages/ui_page.h"

// Declares the page that opens a lootbox: the drop counters, the nodes and events that the view
// fills in, and the sequences that play the reveal. BuildLootboxOpeningUI creates the component
// and sets its public references, and the state machine built there drives the rest. The page's
// triggers start a clip, and two of those clips call StartCardReveal back once the chest has burst
// or the overview has faded out. Drops are held both as ordered lists and as CardCounter amounts,
// where copies of one drop fold into a single entry.
class CameraShakeArray;
class CardUI;
class Image;
class KitButton;
class LootboxCardUI;
class LootboxController;
class SetTextCore;
class SmartButton;
struct LootboxDefinition;

class LootboxOpeningUI : public UIPage {
public:
    // A new page starts in Closed, which is 4; a value-initialised DisplayState would be Reveal
    // instead.
    enum class DisplayState { Reveal = 0, FirstOpen = 1, PremiumActivated = 2, SkipFillbar = 3, Closed = 4 };

    // The view fills this from braced lists, so the order of the fields matters: {8, 4, 0.66f,
    // 0.74f} means 8 cards, 4 columns, scale 0.66, and 0.74 on the 3:4 class.
    struct CardOverviewSetting {
        int numCards = 0;
        int numColumns = 1;
        float scale = 1;
        float ipadScale = 1; // on screens of the 3:4 class
    };

    // Equal drops share a key.
    class CardCounter {
    public:
        void AddCard(const DropResult& drop) { ++counts[drop]; }
        // Throws at a key that both hold.
        void Join(const CardCounter& other);

        // Const, so asking about a drop can't add a key for it and change Size or IsEmpty.
        std::uint32_t Count(const DropResult& drop) const;
        // By card id, and by value within an id.
        std::vector<DropResult> SortedKeys() const;
        bool IsEmpty() const { return counts.empty(); }
        // Counts distinct drops, not cards: three copies of one drop and a single copy of another
        // give 2.
        int Size() const { return static_cast<int>(counts.size()); }

    private:
        SerializableDictionary<DropResult, std::uint32_t> counts;
    };

    void HandleUpdate() override;
    bool AllowedToClose() const override;
    void Close() override;
    void TriggerShow() override;
    void TriggerHide() override;
    void ResetTriggers() override;

    void OnClickBackground();
    void ClickClaimLootbox();
    void ClickExtraCardRV();

    // The animations call these.
    void StartCardReveal();
    void EnableClick();
    // The card calls this.
    void StartScreenShake(Card::Rarity rarity);

    int LootboxQueueCounter() const;
    ::LootboxController& LootboxController() const { return Lootboxes(); }
    bool IsRerollAllowed() const;
    bool IsExtraCardRvAllowed() const;
    bool CanShowCurrencies() const { return canShowCurrencies; }
    static int GetRvCardCount(const LootboxDefinition& box);

    DisplayState State() const { return displayState; }
    bool IsOverviewActive() const { return overviewActive; }
    bool IsWaitingForUserClick() const { return waitForUserClick; }
    bool IsRevealing() const { return reveal.IsRunning(); }
    // This is the live vector, not a copy: iterators into it don't survive a call that makes it
    // grow.
    const std::vector<Ref<CardUI>>& OverviewWidgets() const { return overviewWidgets; }
    const std::vector<Ref<CardUI>>& PremiumWidgets() const { return premiumOverviewWidgets; }

    std::vector<CardOverviewSetting> cardOverviewScales;
    CardOverviewSetting cardOverviewScaleFallback;
    Ref<Node> lootboxCardSocket;
    Ref<Node> overviewGrid;
    Ref<Node> premiumGrid;
    int overviewCapacity = 12;
    Vector2 defaultCardSize;
    float defaultCardSpacing = 0;
    int overviewPremiumCapacity = 6;
    Ref<CameraShakeArray> screenshakes;
    float clickEnableAfter = 0.25f; // seconds
    float claimButtonRVDelay = 1;   // seconds
    Ref<SmartButton> backgroundButton;
    Ref<KitButton> claimButton;
    Ref<KitButton> rewardedVideoButton;
    Ref<SetTextCore> rvCardCountText;
    // In the view this is the whole grey "Offline" plate with its icon and text, not a single
    // image.
    Ref<Node> videoUnavailableImage;
    Ref<Image> chestTop;
    Ref<Image> chestBottom;
    Ref<Image> chestCoinBasic;
    Ref<Image> chestCoinFlat;
    // Parent of both coin faces. The opening clip scales and fades this node, so the face that is
    // showing follows along.
    Ref<Node> coinPosition;
    float overviewCardScale = 0.8f;
    float additionalCardScale = 1;
    bool mergePremiumDropsWithNormal = true;
    float claimDelay = 0.3f; // unscaled seconds
    bool mergeRVDropsWithNormal = true;

    BoolEvent onIsShowingAdditionalCards;
    BoolEvent onRequiresSubscription;
    BoolEvent onRerollAllowed;
    BoolEvent onRerollAffordable;
    BoolEvent onRVAllowed;
    StringEvent onRerollPrice;
    // The view answers these two events itself: the first shows or hides the box counter, the
    // second writes its number.
    BoolEvent showLootboxCounter;
    IntEvent setLootboxCounter;
    Event<> onLootboxOpening;
    BoolEvent onModalState;

    // These three strings must match the triggers in the view's state machine. If one side is
    // renamed alone, the page sets a trigger that no transition waits for, and the clip that calls
    // StartCardReveal may not play.
    AnimatorParameter animOpenChest = "OpenChest";
    AnimatorParameter animOverview = "Overview";
    AnimatorParameter animExtraCardRVAwarded = "ExtraCardRVAwarded";

protected:
    void OnInitialize() override;
    void OpenPage() override;
    void OnModalClosed(UIPage& modal) override;

private:
    using Drops = std::vector<DropResult>;

    void PrepareReveal();
    void PrepareExtraReveal();
    void ShowOverview();
    void BuildOverview();
    void FillWidgets(std::vector<Ref<CardUI>>& widgets, std::size_t first, const std::vector<DropResult>& keys,
                     const CardCounter& counter, float scale);
    void HideUnusedWidgets(std::vector<Ref<CardUI>>& widgets, std::size_t used);
    void GrowWidgets(std::vector<Ref<CardUI>>& widgets, Node& grid, std::size_t count);
    void UpdateButtonStates();
    void UpdateLootboxCounter(int offset);
    void ShowClaimButton(bool shown);
    void ApplyChestArt();
    const CardOverviewSetting& OverviewSetting(int distinctDrops) const;

    Sequence RevealCards();
    Sequence ShowClaimButtonLater(float seconds);
    Sequence EnableClickLater();
    // The widget and the drop come by value because a sequence outlives the call that starts it: a
    // reference to a caller's local would dangle by the time the sequence resumes.
    Sequence ApplyAddedDataLater(Ref<CardUI> widget, DropResult drop, int count);

    LootboxDefinition* chestToOpen = nullptr;
    double claimTimer = -1; // unscaled seconds
    DisplayState displayState = DisplayState::Closed;
    CardCounter cardAmounts;
    // Optional, so "no premium count" can be told from a count that exists but is empty.
    std::optional<CardCounter> cardAmountsPremium;
    CardCounter cardAmountsRV;
    Drops revealOrder;
    std::optional<Drops> previousRevealOrder;
    Ref<LootboxCardUI> lootboxCard;
    std::vector<Ref<CardUI>> overviewWidgets;
    std::vector<Ref<CardUI>> premiumOverviewWidgets;
    Vector2 overviewCellSize;
    Vector2 premiumCellSize;
    float overviewScale = 1;
    bool waitForUserClick = true;
    bool knownPremiumState = false;
    bool overviewActive = false;
    bool canShowCurrencies = false;
    bool extraCardRVAwarded = false;
    bool extraCardRVClickable = true;
    SequenceHandle reveal;
};

LootboxOpeningUI& BuildLootboxOpeningUI(Node& node);
