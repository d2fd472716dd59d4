#include "tutorial/tutorial_controller.h"

#include "game/analytics/game_analytics.h"
#include "game/root/game_controller.h"
#include "screens/shop/shop_pages.h"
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

bool TutorialController::IsHoldingBackSteps() const {
    return UIPages().iapClaimPopup->IsRequestedOrVisible() || UI().settingsMenu->IsOpened();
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

void BuildTutorial(GameController& root) {
    Node& node = root.GetNode().AddChild("Tutorial");
    root.tutorial = node.Add<TutorialController>();
    // TODO(tutorial): the steps, as children of this node, in the order a new player meets them
}
