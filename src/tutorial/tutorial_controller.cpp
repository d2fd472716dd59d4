#include "tutorial/tutorial_controller.h"

#include "engine/core/application.h"
#include "game/analytics/game_analytics.h"
#include "game/root/game_controller.h"
#include "screens/shop/shop_pages.h"
#include "tutorial/steps/arena_steps.h"
#include "tutorial/steps/board_steps.h"
#include "tutorial/steps/collection_steps.h"
#include "tutorial/steps/hero_selection_steps.h"
#include "tutorial/steps/quest_steps.h"
#include "tutorial/steps/setup_shop_steps.h"
#include "tutorial/tutorial.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/shell/settings_menu.h"
#include "ui/shell/ui_controller.h"

void TutorialController::OnInitialize() {
    PersistedGameBehaviour::OnInitialize();
    for (const Ref<::Tutorial>& step : tutorials) {
        if (step) step->Initialize(*this);
    }
}

void TutorialController::HandleUpdate() {
    if (current) {
        current->HandleUpdate();
        if (current) current->CheckCompletionRequirements();
        return;
    }
    if (IsHoldingBackSteps()) return;

    // Copied, since a step may be added or removed while the list is asked.
    const std::vector<Ref<::Tutorial>> steps = tutorials;
    for (const Ref<::Tutorial>& step : steps) {
        if (!step) continue;
        step->CheckStartRequirements();
        if (current) return;
        step->CheckUnpauseRequirements();
        if (current) return;
    }
}

// The rest of the game may be saved a frame past the end of a step (a pick that has left the roll, a merge that has
// been made) which the step would only notice at the next update. Saved so, the step would begin again after a
// restart and wait for what has already happened.
void TutorialController::SaveData() {
    if (current) current->CheckCompletionRequirements();
    PersistedGameBehaviour::SaveData();
}

bool TutorialController::IsHoldingBackSteps() const {
    // A step begun in the moment before a waiting page shows would have that page over its guidance.
    return App().Local<TutorialHold>().holdSteps || UIPages().iapClaimPopup->IsRequestedOrVisible() ||
           UI().settingsMenu->IsOpened() || UIPages().IsPageAboutToShow();
}

void TutorialController::Begin(::Tutorial* step) {
    if (current || !step) return;
    current = step;
    step->Activate();
    SendEvent(false, *step);
    onTutorialChanged.Invoke();
}

void TutorialController::End() {
    if (!current) return;
    ::Tutorial& step = *current;
    step.Complete();
    SendEvent(true, step);
    SetDirty();
    current = nullptr;
    onTutorialChanged.Invoke();
}

void TutorialController::SendEvent(bool completed, const ::Tutorial& step) {
    StandardEvents& events = GameAnalytics().StandardEvents();
    if (completed) {
        events.SendTutorialStepCompletedEvent(tutorialVersion, step.AnalyticsName());
    } else {
        events.SendTutorialStepStartedEvent(tutorialVersion, step.AnalyticsName());
    }
}

std::string TutorialController::CurrentActiveTutrorial() const {
    return current ? current->GetNode().Name() : noTutorialActive;
}

bool TutorialController::IsTutorialBlockingElement(Element element) const {
    return current && current->ShouldBeBlocked(element);
}

bool TutorialController::IsTutorialHidingElement(Element element) const {
    return current && current->ShouldBeHidden(element);
}

bool TutorialController::IsTutorialPausingGameplay() const {
    return current && current->ShouldPauseGameplay();
}

bool TutorialController::IsCardBlockedByTutorial(CardID card) const {
    return cardException != CardID::INVALID && card != cardException;
}

namespace {
// Adds a step as a child of the tutorial's node, named after its class, at the end of the order.
template <class Step>
Step& AddStep(Node& node, TutorialController& controller, std::string name) {
    Ref<Step> step = node.AddChild(std::move(name)).Add<Step>();
    controller.tutorials.push_back(step);
    return *step;
}
} // namespace

void BuildTutorial(GameController& root) {
    Node& node = root.GetNode().AddChild("Tutorial");
    root.tutorial = node.Add<TutorialController>();
    TutorialController& controller = *root.tutorial;
    // The steps, in the order a new player meets them: the controller starts the first whose conditions hold.
    AddStep<FTUE_LaunchFirstQuestTutorial>(node, controller, "FTUE_LaunchFirstQuestTutorial");
    AddStep<FTUE_RiggedCharacterSelection_1>(node, controller, "FTUE_RiggedCharacterSelection_1");
    AddStep<FTUE_StartBattle_1>(node, controller, "FTUE_StartBattle_1");
    AddStep<FTUE_RiggedCharacterSelection_2>(node, controller, "FTUE_RiggedCharacterSelection_2");
    AddStep<FTUE_PlacementTutorial>(node, controller, "FTUE_PlacementTutorial");
    AddStep<FTUE_StartBattle_2>(node, controller, "FTUE_StartBattle_2");
    AddStep<FTUE_MergeTutorial>(node, controller, "FTUE_MergeTutorial");
    AddStep<FTUE_StartBattle_3>(node, controller, "FTUE_StartBattle_3");
    AddStep<FTUE_CompleteQuest>(node, controller, "FTUE_CompleteQuest");
    controller.upgradeTutorial = AddStep<FTUE_UpgradeTutorial>(node, controller, "FTUE_UpgradeTutorial");
    AddStep<FTUE_UnitVariantClaim>(node, controller, "FTUE_UnitVariantClaim");
    AddStep<FTUE_PressWorldsButton>(node, controller, "FTUE_PressWorldsButton");
    AddStep<FTUE_DuplicatesTutorial>(node, controller, "FTUE_DuplicatesTutorial");
    AddStep<FTUE_TapPawn>(node, controller, "FTUE_TapPawn");
    AddStep<FTUE_CompleteQuest_2>(node, controller, "FTUE_CompleteQuest_2");
    AddStep<FTUE_BattlePass>(node, controller, "FTUE_BattlePass");
    AddStep<FTUE_TraitsTutorial>(node, controller, "FTUE_TraitsTutorial");
    AddStep<FTUE_SetupTutorial>(node, controller, "FTUE_SetupTutorial");
    AddStep<FTUE_MultiplayerEventLeaderboard>(node, controller, "FTUE_MultiplayerEventLeaderboard");
    AddStep<FTUE_MultiplayerEventRollHeroes>(node, controller, "FTUE_MultiplayerEventRollHeroes");
    AddStep<FTUE_MultiplayerEventChallengeRivals>(node, controller, "FTUE_MultiplayerEventChallengeRivals");
    AddStep<FTUE_MultiplayerEventQuests>(node, controller, "FTUE_MultiplayerEventQuests");
    AddStep<FTUE_ShopUnlock>(node, controller, "FTUE_ShopUnlock");
    AddStep<FTUE_ShopBuyChest>(node, controller, "FTUE_ShopBuyChest");
}
