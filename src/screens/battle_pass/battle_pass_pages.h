// The battle pass's pages: the season's milestones, the premium purchase with its explanation, the celebration of a
// bought pass, and the season's end, which pays what was left unclaimed.
#pragma once

#include <optional>
#include <vector>

#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/shop/shop_widgets.h"
#include "engine/events/event.h"
#include "ui/pages/ui_page.h"

class Image;
class KitButton;
class ParticleSystem;
class RectTransform;
class ScrollView;
class SmartButton;
class Text;
class UI_BattlePassLockBanner;
class UI_BattlePassMilestone;
class UI_BattlePassMilestoneReward;
class UI_CountdownTimer;

// RequestPage switches dragging off, and a sequence hands it back, so a new path through the
// opening has to end in SetScrolling(true).
class UIPage_BattlePassMilestones : public UIPage {
public:
    void HandleUpdate() override;

    void RequestPage(std::optional<int> pingTo);
    void RequestPage() override { RequestPage(std::nullopt); }
    void SetSectionToPing(std::optional<int> index, bool animate);
    // Uses the row factory, the content, the timer, the banner and the bottom block. OnInitialize
    // already calls it, so the builder has to fill these fields before that.
    void RefreshList();
    void UpdateLock();
    void Close() override;
    void SetClosed() override;
    // None for an index that is not a row's.
    UI_BattlePassMilestoneReward* GetFreeReward(int milestoneIndex) const;
    void PlayClaimParticles(BattlePassRewardType type, Node& target);
    int MilestoneCount() const;

    const std::vector<Ref<UI_BattlePassMilestone>>& Rows() const { return milestones; }
    bool IsScrolling() const { return isScrolling.IsRunning(); }
    bool IsAnimating() const { return animationRoutine.IsRunning(); }
    std::optional<int> PingId() const { return pingId; }

    // Adds one row under `contentRect` and answers it.
    std::function<UI_BattlePassMilestone&(Node& content)> milestonePrefab;
    Ref<UI_BattlePassLockBanner> lockBanner;
    Ref<RectTransform> viewport;
    Ref<RectTransform> contentRect;
    Ref<ScrollView> scrollRect;
    Ref<SmartButton> closeButton;
    Ref<UI_CountdownTimer> timer;
    Ref<KitButton> premiumButton;
    Ref<Node> premiumActive;
    Ref<ParticleSystem> premiumClaimParticle;
    Ref<ParticleSystem> claimParticle;
    // Seconds between the start of the rows' unlocking and the refresh. It should be no shorter
    // than a row's hideLength, so that the overlays have finished hiding when the rows are drawn
    // again.
    float unlockLength = 3.5f;
    float returnToUnclaimedDelay = 0.75f;
    Ref<Node> bottomBlock;
    // Seconds for a scroll of any length: 100 units and 3000 units both take half a second.
    float animateToSectionDuration = 0.5f;
    // Seconds that a page opened with a ping rests at the top before it hides the main menu and
    // scrolls.
    float pingOpenDelay = 1;
    // Distance in content units below which ScrollTo doesn't move the list.
    float animationTreshold = 50;

    // True when the page shows, false once it has closed.
    Event<bool> onChangeState;

protected:
    void OpenPage() override;

private:
    void OnInitialize() override;
    void OnMilestoneUnlockChanged();
    void OpenBuyBattlePass();
    void SetScrolling(bool on);
    void ShowPremiumState();
    void HideMainMenu();
    void GiveMenuBack();
    // The quests' strip stays over the menu that the page hides.
    void SetQuestStripShown(bool shown);
    Sequence Opening();
    Sequence ScrollToPing();
    Sequence ScrollTo(float end);
    Sequence UnlockAnimation();
    void StartScrollTo(float end);

    std::vector<Ref<UI_BattlePassMilestone>> milestones;
    // While this runs, a further unlock doesn't start the animation again.
    SequenceHandle animationRoutine;
    // A handle, not a flag: it holds the current ScrollToPing or ScrollTo. Stop it before storing
    // another, or both would move the content.
    SequenceHandle isScrolling;
    SequenceHandle opening;
    // Outlives a closed page, so a ping set in advance waits for the next opening. ScrollToPing
    // clears it at its end.
    std::optional<int> pingId;
    // Set by HideMainMenu and cleared by GiveMenuBack, so the menu is reopened only by a page that
    // hid it.
    bool menuHidden = false;
};

// Belongs to the purchase page, which initializes it and passes its updates on. Its clock runs
// only while it is up.
class UI_BuyBattlePassInfo : public UIAnimated {
public:
    void HandleUpdate() override;

    Ref<SmartButton> closeButton;
    Ref<UI_CountdownTimer> timer;

private:
    void OnInitialize() override;
    void OnSeasonStart();
};

class UIPage_BuyBattlePass : public UIPage {
public:
    void HandleUpdate() override;
    void RequestPage() override;
    void ShowModal() override;

    void Buy();
    void OpenInfo();
    const std::optional<ShopBattlePassItem>& BattlePassData() const { return battlePassData; }

    Ref<KitButton> buyButton;
    Ref<SmartButton> moreInfoButton;
    Ref<SmartButton> closeButton;
    Ref<SmartButton> backgroundButton;
    Ref<Text> price;
    Ref<UI_BuyBattlePassInfo> infoPopUp;

private:
    void OnInitialize() override;
    void OnCloseButton() { Close(); }
    void FetchProduct();

    // Empty until the shop's widget has been found, and Buy does nothing while it is empty.
    std::optional<ShopBattlePassItem> battlePassData;
    Ref<IIAPClaimable> productWidget;
};

class UIPage_BattlePassCelebration : public UIPage {
public:
    void RequestPage() override;
    void ShowModal() override;
    void SetClosed() override;

    float animationTime = 5;
    // Raised when the page has closed, not when it opens.
    Event<> onCelebratedBattlePass;

private:
    void OnInitialize() override;
    void Celebrate();
    Sequence CloseWhenDone();

    // The wait that closes the page, restarted at each showing.
    SequenceHandle closing;
};

class UIPage_BattlePassEndOfSeason : public UIPage {
public:
    void Claim();

    Ref<KitButton> claimButton;

private:
    void OnInitialize() override;
};

// Each builder adds its page to the node, fills the page's references and returns it. Initializing
// the page is left to the caller.
UIPage_BattlePassMilestones& BuildBattlePassMilestonesPage(Node& node);
UIPage_BuyBattlePass& BuildBuyBattlePassPage(Node& node);
UIPage_BattlePassCelebration& BuildBattlePassCelebrationPage(Node& node);
UIPage_BattlePassEndOfSeason& BuildBattlePassEndOfSeasonPage(Node& node);
