// Owns the game's pop-up pages and the background that they share, knows which page is on top, and is the way in to
// each of them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "economy/lootboxes/lootbox_id.h"
#include "engine/events/delegate.h"
#include "framework/events/typed_events.h"
#include "game/cards/card_id.h"
#include "ui/pages/ui_page.h"

class GenericInteractionUI;
class LootboxOpeningUI;
class UIPage_BattlePassCelebration;
class UIPage_BattlePassEndOfSeason;
class UIPage_BattlePassMilestones;
class UIPage_BattleResults;
class UIPage_CharacterStats;
class UIPage_CollectionDetail;
class UIPage_BenchFull;
class UIPage_BuyBattlePass;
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
class UIPage_IAPClaimPopup;
class UIPage_JoinDiscord;
class UIPage_ShopUnlock;
struct GenericQuestion;

class UIPage_OfferScreen;
struct OfferState;
using OfferHandle = std::shared_ptr<OfferState>;

class UIPage_Announcement;
class UIPage_RateUs;
class UIPage_Survey;
struct Announcement;
struct GameSurvey;

// The arena's.
class UIPage_EventBattleEnd;
class UIPage_EndOfEvent;
class UIPage_EventPickOpponent;
class UIPage_Leaderboard;
class UIPage_SelectAvatar;

class UIPageController : public UIBehaviour {
public:
    // Only the top page is updated.
    void HandleUpdate() override;

    // Whether the background is shown.
    bool IsVisible() const { return _isVisible; }
    // Prompts wait for this to be false.
    bool IsShowingPage() const { return infoStack || _isVisible; }
    int GetModalCount() const { return infoStack ? infoStack->GetModalCount() : 0; }
    // With none up, a page that has been asked for shows at its next look, within a tenth of a second.
    bool IsPageAboutToShow() const;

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

    // The shop's pop-ups. The claim pop-up shows the bought products that wait, one after the other.
    void OpenShopUnlock();
    void OpenIAPClaimPopup();

    // The collection: a hero's detail page, and the count-up after an upgrade over it.
    void RequestCollectionDetail(const UnitAsset& unit);
    void OpenCharacterUpgradeSequence(CardID id);
    // The battle pass. Each does nothing while its page is up or coming.
    // Stacked over a page that is showing, or else requested.
    void OpenBattlePassCelebration();
    void OpenEndOfSeason();
    // Also nothing while the tutorial holds the milestones back. Waits until the page is running.
    void OpenBattlePassMilestones(std::optional<int> pingTo = std::nullopt);
    void OpenBuyBattlePass(bool isModal);

    // The arena's choice of a rival, and the result of its battle: opened before the rating changes.
    void OpenPickOpponent();
    void OpenEventBattleEnd(bool victory);
    // The ranking, and the choice of the player's head. Each does nothing while its page is up or coming; stacked
    // when `isModal`, else requested.
    void OpenLeaderboard(bool isModal);
    void OpenSelectAvatar(bool isModal);

    // The end of an arena event: its final place and reward. It closes the leaderboard. Outside the menu, during a
    // tutorial step or while the leaderboard or the lootbox opening is up, it waits until the end-of-event screen may
    // open.
    void OpenEndOfEvent();
    bool CanOpenEndOfEventScreen() const;

    // The current offer's pop-up, in its normal or last-chance form.
    void OpenOfferScreen(const OfferHandle& offer, bool lastChance);

    // The player prompts. Rate-us waits, when a page is showing, until none is and the menu is on Stages or Events.
    void ShowRateUs(Delegate<QuestionAnswer> answer);
    void OpenAnnouncement(const Announcement& announcement);
    // Ignores a missing survey.
    void TryOpenSurvey(const GameSurvey* survey);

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
    Ref<UIPage_IAPClaimPopup> iapClaimPopup;
    Ref<UIPage_ShopUnlock> shopUnlock;
    Ref<UIPage_OfferScreen> offerScreen;
    Ref<UIPage_Announcement> announcement;
    Ref<UIPage_Survey> survey;
    Ref<UIPage_RateUs> rateUs;
    Ref<UIPage_CharacterSelection> characterSelection;
    Ref<UIPage_BenchFull> benchFull;
    Ref<UIPage_NewCharacters> newCharacters;
    Ref<UIPage_NewMerge> newMerge;
    Ref<UIPage_TraitInfo> traitInfo;
    Ref<UIPage_CollectionDetail> collectionDetail;
    Ref<UIPage_CharacterStats> characterStats;
    // The battle pass.
    Ref<UIPage_BattlePassMilestones> battlePassMilestones;
    Ref<UIPage_BuyBattlePass> buyBattlePass;
    Ref<UIPage_BattlePassCelebration> battlePassCelebration;
    Ref<UIPage_BattlePassEndOfSeason> endOfSeason;
    // The arena's.
    Ref<UIPage_EventPickOpponent> eventPickOpponent;
    Ref<UIPage_EventBattleEnd> eventBattleEnd;
    Ref<UIPage_EndOfEvent> endOfEvent;
    Ref<UIPage_Leaderboard> leaderboard;
    Ref<UIPage_SelectAvatar> selectAvatar;
    std::vector<Ref<UIPage>> pages; // those to initialise
    Ref<Animator> animator;         // the background's; may be none
    Ref<Node> backgroundFlair;      // may be none
    AnimatorParameter animHide = "Hide";
    AnimatorParameter animShow = "Show";

private:
    void OnInitialize() override;
    // Nothing while the page is up or coming; stacked when `isModal`, else requested.
    static void OpenOnce(UIPage& page, bool isModal);
    bool CanOpenLootboxInfo() const;
    void ShowLootboxInfo(bool isModal);
    void SetBackgroundShown(bool shown);
    Sequence WaitThenOpen(std::function<bool()> ready, std::function<void()> open);
    Sequence OpenNewMergeWhenQuiet(const UnitAsset* unit, int starLevel);

    bool _isVisible = false;
};

// The background and every page, closed, on a node that fills the screen.
UIPageController& BuildPages(Node& node);
