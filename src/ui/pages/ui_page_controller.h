// Owns the game's pop-up pages and the background that they share, knows which page is on top, and is the way in to
// each of them.
#pragma once

#include <functional>
#include <vector>

#include "economy/lootboxes/lootbox_id.h"
#include "engine/events/delegate.h"
#include "game/cards/card_id.h"
#include "ui/pages/ui_page.h"

class GenericInteractionUI;
class LootboxOpeningUI;
class UIPage_BattleResults;
class UIPage_CharacterStats;
class UIPage_CollectionDetail;
class UIPage_BenchFull;
class UIPage_CharacterSelection;
class UIPage_LootboxInfo;
class UIPage_NewCharacters;
class UIPage_NewMerge;
class UIPage_ReviveHardCurrencyShop;
class UIPage_RevivePrompt;
class UIPage_TraitInfo;
class UIPage_WorldComplete;
struct BenchFullRolledUnit;
struct CharacterRollResult;
struct ShopLootboxItem;
struct UnitAsset;
enum class TraitType;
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

    // The end of a run.
    void OpenBattleResultsPage(bool isDefeat);
    void OpenRevivePrompt();
    void OpenReviveHardCurrencyShop(Delegate<> buyAction, Delegate<> cancelAction);
    // Only while a completed world waits for its reward.
    void OpenWorldCompletePage();

    // Nothing while the page is up or coming. Stacked over the top page, or else requested.
    void OpenLootboxInfo(LootboxID lootbox, bool isModal);
    // The action runs once the page has started closing.
    void OpenLootboxInfo(const ShopLootboxItem& item, bool isModal, std::function<void()> action);

    // The hero pick and the pages around it.
    void OpenCharacterSelection(const CharacterRollResult& roll);
    // Waits until the page is running.
    void OpenBenchFullPage(const BenchFullRolledUnit& rolledHero);
    void OpenNewCharactersPage();
    // Nothing in the menu. Otherwise no earlier than a second later, once no page is up and no merge runs.
    void OpenNewMerge(const UnitAsset& unit, int starLevel);
    // Nothing while the page is up or coming.
    void OpenTraitInfo(TraitType type);

    // The collection: a hero's detail page, and the count-up after an upgrade over it.
    void RequestCollectionDetail(const UnitAsset& unit);
    void OpenCharacterUpgradeSequence(CardID id);

    // TODO(screens): the shop's and battle pass's pages and their entry points: OpenOfferScreen, OpenShopUnlock,
    // OpenIAPClaimPopup, OpenBattlePassCelebration, OpenEndOfSeason, OpenBattlePassMilestones, OpenBuyBattlePass

    // TODO(screens): the arena's pages and their entry points: OpenEndOfEvent (outside the menu, during a tutorial step
    // or behind a page that cannot be stacked on, it waits through OpenWhen for CanOpenEndOfEventScreen),
    // OpenEventBattleEnd, OpenPickOpponent, OpenLeaderboard, OpenSelectAvatar

    // TODO(screens): the remaining prompts and their entry points: ShowRateUs, OpenAnnouncement, TryOpenSurvey.
    // ShowRateUs waits, when a page is showing or a tutorial step is active, through OpenWhen until neither holds, the
    // arena's quest lesson is done and MenuButtons() is on Stages or Events; OpenBattlePassMilestones waits until its
    // page IsRunning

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
    Ref<UIPage_CharacterSelection> characterSelection;
    Ref<UIPage_BenchFull> benchFull;
    Ref<UIPage_NewCharacters> newCharacters;
    Ref<UIPage_NewMerge> newMerge;
    Ref<UIPage_TraitInfo> traitInfo;
    Ref<UIPage_CollectionDetail> collectionDetail;
    Ref<UIPage_CharacterStats> characterStats;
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
    Sequence OpenNewMergeWhenQuiet(const UnitAsset* unit, int starLevel);

    bool _isVisible = false;
};

// The background and every page, closed, on a node that fills the screen.
UIPageController& BuildPages(Node& node);
