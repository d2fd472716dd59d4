/*
 * Moves one step through its states. The controller polls the start, unpause and completion
 * checks; a step that can start or complete asks the controller to begin or end it, and the
 * controller calls back into Activate or Complete. A new state is stored before its transition
 * runs, so a transition that asks for the same state again does not run twice.
 */
#include "tutorial/tutorial.h"

#include <algorithm>

#include "tutorial/tutorial_controller.h"
#include "tutorial/ui_tutorial.h"
#include "ui/shell/ui_controller.h"

// Order 0 still gets a suffix: order 1 gives DefaultName_1, order -1 gives DefaultName alone.
std::string Tutorial::AnalyticsName() const {
    return tutorialOrder >= 0 ? analyticsName + "_" + std::to_string(tutorialOrder) : analyticsName;
}

void Tutorial::Initialize(TutorialController& owner) {
    GameBehaviour::Initialize(owner);
    controller = owner;
    // Comes last, so that a step can reach its saved state through Controller().
    CheckStateOnLoad();
}

void Tutorial::OnInitialize() {
    tutorialUI = UI().tutorial;
}

void Tutorial::ChangeState(State state) {
    if (state == currentState) return;
    currentState = state;
    switch (state) {
        case State::NotActive:
            return ChangeToNotActive();
        case State::Active:
            return ChangeToActive();
        case State::Done:
            return ChangeToDone();
        case State::Paused:
            return ChangeToPaused();
        case State::Restart:
            return ChangeToRestarting();
    }
}

bool Tutorial::ShouldBeBlocked(Element element) const {
    return std::ranges::find(blockedElements, element) != blockedElements.end();
}

bool Tutorial::ShouldBeHidden(Element element) const {
    return std::ranges::find(hiddenElements, element) != hiddenElements.end();
}

void Tutorial::CheckStartRequirements() {
    // The state is tested first, so CanStart is not asked of a finished step.
    if (currentState == State::NotActive && CanStart()) controller->Begin(this);
}

void Tutorial::CheckUnpauseRequirements() {
    if (currentState != State::Paused || !CanUnpause()) return;
    currentState = State::Restart;
    ChangeToRestarting();
}

void Tutorial::CheckCompletionRequirements() {
    if (currentState == State::Active && CanComplete()) controller->End();
}

void Tutorial::Activate() {
    if (currentState == State::Active) return;
    currentState = State::Active;
    ChangeToActive();
}

// A repeated call skips the transition but saves again.
void Tutorial::Complete() {
    if (currentState != State::Done) {
        currentState = State::Done;
        ChangeToDone();
    }
    Save();
}

void Tutorial::Ignore() {
    currentState = State::Done;
    Save();
}
