// Owns the game's pop-up pages and the background that they share, knows which page is on top, and is the way in to
// each of them.
#pragma once

#include <vector>

#include "ui/pages/ui_page.h"

class GenericInteractionUI;
class UIPage_BenchFull;
class UIPage_CharacterSelection;
class UIPage_NewCharacters;
class UIPage_NewMerge;
class UIPage_TraitInfo;
struct BenchFullRolledUnit;
struct CharacterRollResult;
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

    // TODO(ui): the run's pages and their entry points: OpenBattleResultsPage, OpenReviveHardCurrencyShop,
    // OpenRevivePrompt, OpenWorldCompletePage

    // The hero pick and the pages around it.
    void OpenCharacterSelection(const CharacterRollResult& roll);
    // Waits until the page is running.
    void OpenBenchFullPage(const BenchFullRolledUnit& rolledHero);
    void OpenNewCharactersPage();
    // Nothing in the menu. Otherwise no earlier than a second later, once no page is up and no merge runs.
    void OpenNewMerge(const UnitAsset& unit, int starLevel);
    // Nothing while the page is up or coming.
    void OpenTraitInfo(TraitType type);

    // TODO(screens): the collection's, shop's and battle pass's pages and their entry points:
    // OpenCharacterUpgradeSequence, RequestCollectionDetail, OpenLootboxInfo, OpenOfferScreen, OpenShopUnlock,
    // OpenIAPClaimPopup, OpenBattlePassCelebration, OpenEndOfSeason, OpenBattlePassMilestones, OpenBuyBattlePass

    // TODO(screens): the arena's pages and their entry points: OpenEndOfEvent (outside the menu it waits for
    // CanOpenEndOfEventScreen), OpenEventBattleEnd, OpenPickOpponent, OpenLeaderboard, OpenSelectAvatar

    // TODO(screens): the remaining prompts and their entry points: ShowRateUs, OpenAnnouncement, TryOpenSurvey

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
    Ref<UIPage_CharacterSelection> characterSelection;
    Ref<UIPage_BenchFull> benchFull;
    Ref<UIPage_NewCharacters> newCharacters;
    Ref<UIPage_NewMerge> newMerge;
    Ref<UIPage_TraitInfo> traitInfo;
    std::vector<Ref<UIPage>> pages; // those to initialise
    Ref<Animator> animator;         // the background's; may be none
    Ref<Node> backgroundFlair;      // may be none
    AnimatorParameter animHide = "Hide";
    AnimatorParameter animShow = "Show";

private:
    void OnInitialize() override;
    void SetBackgroundShown(bool shown);
    Sequence OpenBenchFullWhenRunning(BenchFullRolledUnit rolledHero);
    Sequence OpenNewMergeWhenQuiet(const UnitAsset* unit, int starLevel);

    bool _isVisible = false;
};

// The background and every page, closed, on a node that fills the screen.
UIPageController& BuildPages(Node& node);
