// The first-time tutorial: its steps, of which at most one runs at a time, their saved states, and the answers that
// the screens, the battlefield and the game modes ask for while a step runs.
#pragma once

#include <string>
#include <vector>

#include "game/cards/card_id.h"
#include "game/root/persisted_game_behaviour.h"
#include "tutorial/tutorial_element.h"

class Tutorial;

// For tools that drive the game past the first-time lessons: while set, no step starts. One for each run of the
// application, so it holds across restarts.
struct TutorialHold {
    bool holdSteps = false;
};

// One state for each step. A few are saved under names that differ from their steps' classes.
struct TutorialControllerState {
    TutorialState FTUE_BattlePass = TutorialState::NotStarted;
    TutorialState FTUE_QuestCompleted = TutorialState::NotStarted;
    TutorialState FTUE_QuestCompleted_2 = TutorialState::NotStarted;
    TutorialState FTUE_DuplicatesTutorial = TutorialState::NotStarted;
    TutorialState FTUE_LaunchFirstQuest = TutorialState::NotStarted;
    TutorialState FTUE_MergeTutorial = TutorialState::NotStarted;
    TutorialState FTUE_MultiplayerEventChallengeRivals = TutorialState::NotStarted;
    TutorialState FTUE_MultiplayerEventLeaderboard = TutorialState::NotStarted;
    TutorialState FTUE_MultiplayerEventQuests = TutorialState::NotStarted;
    TutorialState FTUE_MultiplayerEventRollHeroes = TutorialState::NotStarted;
    TutorialState FTEU_PlacementTutorial = TutorialState::NotStarted;
    TutorialState FTUE_GoToWorlds = TutorialState::NotStarted;
    TutorialState FTUE_RiggedCharacterSelection_1 = TutorialState::NotStarted;
    TutorialState FTUE_RiggedCharacterSelection_2 = TutorialState::NotStarted;
    TutorialState FTUE_SetupTutorial = TutorialState::NotStarted;
    TutorialState FTUE_ShopBuyChest = TutorialState::NotStarted;
    TutorialState FTUE_ShopUnlock = TutorialState::NotStarted;
    TutorialState FTUE_StartBattle_1 = TutorialState::NotStarted;
    TutorialState FTUE_StartBattle_2 = TutorialState::NotStarted;
    TutorialState FTUE_StartBattle_3 = TutorialState::NotStarted;
    TutorialState FTUE_TapPawn = TutorialState::NotStarted;
    TutorialState FTUE_TraitsTutorial = TutorialState::NotStarted;
    TutorialState FTUE_UnitVariantClaim = TutorialState::NotStarted;
    TutorialState FTUE_UpgradeTutorial = TutorialState::NotStarted;

    RECORD(TutorialControllerState, FTUE_BattlePass, FTUE_QuestCompleted, FTUE_QuestCompleted_2,
           FTUE_DuplicatesTutorial, FTUE_LaunchFirstQuest, FTUE_MergeTutorial, FTUE_MultiplayerEventChallengeRivals,
           FTUE_MultiplayerEventLeaderboard, FTUE_MultiplayerEventQuests, FTUE_MultiplayerEventRollHeroes,
           FTEU_PlacementTutorial, FTUE_GoToWorlds, FTUE_RiggedCharacterSelection_1, FTUE_RiggedCharacterSelection_2,
           FTUE_SetupTutorial, FTUE_ShopBuyChest, FTUE_ShopUnlock, FTUE_StartBattle_1, FTUE_StartBattle_2,
           FTUE_StartBattle_3, FTUE_TapPawn, FTUE_TraitsTutorial, FTUE_UnitVariantClaim, FTUE_UpgradeTutorial);

    bool operator==(const TutorialControllerState&) const = default;
};

class TutorialController : public PersistedGameBehaviour<TutorialControllerState> {
public:
    static constexpr const char* noTutorialActive = "No Tutorial Active";

    static inline const std::string saveKey = RecordKey("TutorialController");

    std::string PersistedFieldName() const override { return saveKey; }

    // Starts the first step, in the order of `tutorials`, whose conditions hold, or moves the running one on.
    void HandleUpdate() override;

    // The steps call these. Begin is ignored while a step runs; End, while none does.
    void Begin(::Tutorial* step);
    void End();

    bool IsActive() const { return static_cast<bool>(current); }
    ::Tutorial* CurrentTutorial() const { return current.Get(); }
    // The running step's object name.
    std::string CurrentActiveTutrorial() const;

    // False whenever no step runs.
    bool IsTutorialBlockingElement(Element element) const;
    bool IsTutorialHidingElement(Element element) const;
    bool IsTutorialPausingGameplay() const;

    // While the exception is a valid card, every other card is blocked, invalid ids included.
    void SetCardException(CardID card) { cardException = card; }
    void ResetCardException() { cardException = CardID::INVALID; }
    bool IsCardBlockedByTutorial(CardID card) const;

    void ForceHideUI(bool hide) { isForceHidingUI = hide; }
    bool IsForceHidingUI() const { return isForceHidingUI; }

    // Ignored counts as completed.
    static bool IsCompleted(TutorialState value) { return static_cast<int>(value) > 0; }
    static bool IsNotCompleted(TutorialState value) { return static_cast<int>(value) <= 0; }

    // The saved states. Writing one marks the record dirty.
    TutorialState FTUE_BattlePass() const { return State().FTUE_BattlePass; }
    void SetFTUE_BattlePass(TutorialState value) { Edit().FTUE_BattlePass = value; }
    TutorialState FTUE_QuestCompleted() const { return State().FTUE_QuestCompleted; }
    void SetFTUE_QuestCompleted(TutorialState value) { Edit().FTUE_QuestCompleted = value; }
    TutorialState FTUE_QuestCompleted_2() const { return State().FTUE_QuestCompleted_2; }
    void SetFTUE_QuestCompleted_2(TutorialState value) { Edit().FTUE_QuestCompleted_2 = value; }
    TutorialState FTUE_DuplicatesTutorial() const { return State().FTUE_DuplicatesTutorial; }
    void SetFTUE_DuplicatesTutorial(TutorialState value) { Edit().FTUE_DuplicatesTutorial = value; }
    TutorialState FTUE_LaunchFirstQuest() const { return State().FTUE_LaunchFirstQuest; }
    void SetFTUE_LaunchFirstQuest(TutorialState value) { Edit().FTUE_LaunchFirstQuest = value; }
    TutorialState FTUE_MergeTutorial() const { return State().FTUE_MergeTutorial; }
    void SetFTUE_MergeTutorial(TutorialState value) { Edit().FTUE_MergeTutorial = value; }
    TutorialState FTUE_MultiplayerEventChallengeRivals() const { return State().FTUE_MultiplayerEventChallengeRivals; }
    void SetFTUE_MultiplayerEventChallengeRivals(TutorialState value) {
        Edit().FTUE_MultiplayerEventChallengeRivals = value;
    }
    TutorialState FTUE_MultiplayerEventLeaderboard() const { return State().FTUE_MultiplayerEventLeaderboard; }
    void SetFTUE_MultiplayerEventLeaderboard(TutorialState value) { Edit().FTUE_MultiplayerEventLeaderboard = value; }
    TutorialState FTUE_MultiplayerEventQuests() const { return State().FTUE_MultiplayerEventQuests; }
    void SetFTUE_MultiplayerEventQuests(TutorialState value) { Edit().FTUE_MultiplayerEventQuests = value; }
    TutorialState FTUE_MultiplayerEventRollHeroes() const { return State().FTUE_MultiplayerEventRollHeroes; }
    void SetFTUE_MultiplayerEventRollHeroes(TutorialState value) { Edit().FTUE_MultiplayerEventRollHeroes = value; }
    TutorialState FTEU_PlacementTutorial() const { return State().FTEU_PlacementTutorial; }
    void SetFTEU_PlacementTutorial(TutorialState value) { Edit().FTEU_PlacementTutorial = value; }
    TutorialState FTUE_GoToWorlds() const { return State().FTUE_GoToWorlds; }
    void SetFTUE_GoToWorlds(TutorialState value) { Edit().FTUE_GoToWorlds = value; }
    TutorialState FTUE_RiggedCharacterSelection_1() const { return State().FTUE_RiggedCharacterSelection_1; }
    void SetFTUE_RiggedCharacterSelection_1(TutorialState value) { Edit().FTUE_RiggedCharacterSelection_1 = value; }
    TutorialState FTUE_RiggedCharacterSelection_2() const { return State().FTUE_RiggedCharacterSelection_2; }
    void SetFTUE_RiggedCharacterSelection_2(TutorialState value) { Edit().FTUE_RiggedCharacterSelection_2 = value; }
    TutorialState FTUE_SetupTutorial() const { return State().FTUE_SetupTutorial; }
    void SetFTUE_SetupTutorial(TutorialState value) { Edit().FTUE_SetupTutorial = value; }
    TutorialState FTUE_ShopBuyChest() const { return State().FTUE_ShopBuyChest; }
    void SetFTUE_ShopBuyChest(TutorialState value) { Edit().FTUE_ShopBuyChest = value; }
    TutorialState FTUE_ShopUnlock() const { return State().FTUE_ShopUnlock; }
    void SetFTUE_ShopUnlock(TutorialState value) { Edit().FTUE_ShopUnlock = value; }
    TutorialState FTUE_StartBattle_1() const { return State().FTUE_StartBattle_1; }
    void SetFTUE_StartBattle_1(TutorialState value) { Edit().FTUE_StartBattle_1 = value; }
    TutorialState FTUE_StartBattle_2() const { return State().FTUE_StartBattle_2; }
    void SetFTUE_StartBattle_2(TutorialState value) { Edit().FTUE_StartBattle_2 = value; }
    TutorialState FTUE_StartBattle_3() const { return State().FTUE_StartBattle_3; }
    void SetFTUE_StartBattle_3(TutorialState value) { Edit().FTUE_StartBattle_3 = value; }
    TutorialState FTUE_TapPawn() const { return State().FTUE_TapPawn; }
    void SetFTUE_TapPawn(TutorialState value) { Edit().FTUE_TapPawn = value; }
    TutorialState FTUE_TraitsTutorial() const { return State().FTUE_TraitsTutorial; }
    void SetFTUE_TraitsTutorial(TutorialState value) { Edit().FTUE_TraitsTutorial = value; }
    TutorialState FTUE_UnitVariantClaim() const { return State().FTUE_UnitVariantClaim; }
    void SetFTUE_UnitVariantClaim(TutorialState value) { Edit().FTUE_UnitVariantClaim = value; }
    TutorialState FTUE_UpgradeTutorial() const { return State().FTUE_UpgradeTutorial; }
    void SetFTUE_UpgradeTutorial(TutorialState value) { Edit().FTUE_UpgradeTutorial = value; }
    // The same field as FTEU_PlacementTutorial, which is how the save spells it.
    TutorialState FTUE_PlacementTutorial() const { return State().FTEU_PlacementTutorial; }
    void SetFTUE_PlacementTutorial(TutorialState value) { Edit().FTEU_PlacementTutorial = value; }

    // Raised after a step has begun and after one has ended.
    Event<> onTutorialChanged;

    CardID cardException = CardID::INVALID;
    int tutorialVersion = 2; // goes into the name of the analytics parameter

    // Set by the scene. Empty entries of `tutorials` are skipped.
    Ref<::Tutorial> upgradeTutorial; // read by the character stats page
    std::vector<Ref<::Tutorial>> tutorials;
    bool disableAllTutorials = false;

protected:
    // Loads the record and then each step's state.
    void OnInitialize() override;
    // A new game writes nothing until its first step ends.
    void InitializeData() override {}
    // Ends the running step first when its end has come since the last update.
    void SaveData() override;

private:
    // The claim of a bought product, the open settings menu and a page about to show hold back every new step.
    bool IsHoldingBackSteps() const;
    void SendEvent(bool completed, const ::Tutorial& step);

    Ref<::Tutorial> current;
    bool isForceHidingUI = false;
};

// Adds the tutorial below the root.
void BuildTutorial(GameController& root);
