// Owns the game's pop-up pages and the background that they share, knows which page is on top, and is the way in to
// each of them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "economy/lootboxes/lootbox_id.h"
#include "engine/events/delegate.h"
#include "ui/pages/ui_page.h"

class GenericInteractionUI;
class LootboxOpeningUI;
class UIPage_BattlePassCelebration;
class UIPage_BattlePassEndOfSeason;
class UIPage_BattlePassMilestones;
class UIPage_BattleResults;
class UIPage_BuyBattlePass;
class UIPage_LootboxInfo;
class UIPage_ReviveHardCurrencyShop;
class UIPage_RevivePrompt;
class UIPage_WorldComplete;
struct ShopLootboxItem;
class UIPage_GenericQuestion;
class UIPage_JoinDiscord;
struct GenericQuestion;

class UIPageController : public UIBehaviour {
public:
    // Only the top page is updated.
    void HandleUpdate() override;

    // Whether the background is shown.
    bool IsVisible() const { return _isVisible; }
    // Prompts wait for this to be false.
    bool IsShowingPage() const { return infoStack || _isVisible; }
    int GetModalCount() const { return infoStack ? infoStack->GetModalCount() : 0; }

    // Dropped, without a reply, while another question is up or coming.
    void AskQuestion(const GenericQuestion& question);
    void OpenJoinDiscord();

    // The delayed form of an entry point: `open` runs in the first frame in which `ready` holds. The wait belongs to
    // the controller, so closing a page does not end it, and nothing cancels it; the entry point's own guard is not
    // asked again.
    void OpenWhen(std::function<bool()> ready, std::function<void()> open);

    // TODO(ui): OpenBenchFullPage waits through OpenWhen until the bench-full page IsRunning; OpenNewMerge, outside the
    // menu only, sets the new-merge page's willShow, waits 1 second, then through OpenWhen while a page is showing,
    // MergeController() is merging or a tutorial step is active

    // The end of a run.
    void OpenBattleResultsPage(bool isDefeat);
    void OpenRevivePrompt();
    void OpenReviveHardCurrencyShop(Delegate<> buyAction, Delegate<> cancelAction);
    // Only while a completed world waits for its reward.
    void OpenWorldCompletePage();

    // TODO(ui): the run's pages and their entry points: OpenBenchFullPage, OpenCharacterSelection,
    // OpenNewCharactersPage, OpenNewMerge, OpenTraitInfo

    // Nothing while the page is up or coming. Stacked over the top page, or else requested.
    void OpenLootboxInfo(LootboxID lootbox, bool isModal);
    // The action runs once the page has started closing.
    void OpenLootboxInfo(const ShopLootboxItem& item, bool isModal, std::function<void()> action);

    // TODO(screens): the collection's and shop's pages and their entry points: OpenCharacterUpgradeSequence,
    // RequestCollectionDetail, OpenOfferScreen, OpenShopUnlock, OpenIAPClaimPopup

    // The battle pass. Each does nothing while its page is up or coming.
    // Stacked over a page that is showing, or else requested.
    void OpenBattlePassCelebration();
    void OpenEndOfSeason();
    // Also nothing while the tutorial holds the milestones back. Waits until the page is running.
    void OpenBattlePassMilestones(std::optional<int> pingTo = std::nullopt);
    void OpenBuyBattlePass(bool isModal);

    // TODO(screens): the arena's pages and their entry points: OpenEndOfEvent (outside the menu, during a tutorial step
    // or behind a page that cannot be stacked on, it waits through OpenWhen for CanOpenEndOfEventScreen),
    // OpenEventBattleEnd, OpenPickOpponent, OpenLeaderboard, OpenSelectAvatar

    // TODO(screens): the remaining prompts and their entry points: ShowRateUs, OpenAnnouncement, TryOpenSurvey.
    // ShowRateUs waits, when a page is showing or a tutorial step is active, through OpenWhen until neither holds, the
    // arena's quest lesson is done and MenuButtons() is on Stages or Events

    // The pages call these.
    void OpenPage(bool withFlair, UIPage* page);
    void ShowModal(UIPage& incoming, bool shouldHide);
    void ClosePage(bool withFlair) { HideBackgrounds(withFlair); }
    void ShowBackground();
    void ShowBackgroundFlair();
    void HideBackgrounds(bool withFlair);

    // The top of the stack; the pages keep it.
    Ref<UIPage> infoStack;

    // Set by the scene.
    Ref<UIPage_JoinDiscord> joinDiscord;
    Ref<UIPage_GenericQuestion> askQuestion;
    Ref<GenericInteractionUI> interaction;
    Ref<UIPage_BattleResults> battleResults;
    Ref<UIPage_RevivePrompt> revivePrompt;
    Ref<UIPage_ReviveHardCurrencyShop> reviveHardCurrencyShop;
    Ref<UIPage_WorldComplete> worldComplete;
    // The lootbox queue stacks this one itself.
    Ref<LootboxOpeningUI> lootboxes;
    Ref<UIPage_LootboxInfo> lootboxInfo;
    // The battle pass.
    Ref<UIPage_BattlePassMilestones> battlePassMilestones;
    Ref<UIPage_BuyBattlePass> buyBattlePass;
    Ref<UIPage_BattlePassCelebration> battlePassCelebration;
    Ref<UIPage_BattlePassEndOfSeason> endOfSeason;
    std::vector<Ref<UIPage>> pages; // those to initialise
    Ref<Animator> animator;         // the background's; may be none
    Ref<Node> backgroundFlair;      // may be none
    AnimatorParameter animHide = "Hide";
    AnimatorParameter animShow = "Show";

private:
    void OnInitialize() override;
    bool CanOpenLootboxInfo() const;
    void ShowLootboxInfo(bool isModal);
    void SetBackgroundShown(bool shown);
    Sequence WaitThenOpen(std::function<bool()> ready, std::function<void()> open);

    bool _isVisible = false;
};

// The background and every page, closed, on a node that fills the screen.
UIPageController& BuildPages(Node& node);
