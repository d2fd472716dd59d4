// One step of the first-time tutorial: an object of the scene that the tutorial controller asks when it may start and
// when it is done, and switches between its states. A step shows its guidance through the overlay.
#pragma once

#include <string>
#include <vector>

#include "game/root/game_behaviour.h"
#include "tutorial/tutorial_element.h"

class UI_Tutorial;

class Tutorial : public GameBehaviour {
public:
    NAMED_MEMBER_ENUM(State, NotActive = 0, Active = 1, Done = 2, Paused = 3, Restart = 4);

    // Puts the step into Done, with no transition, when its saved state is Completed or Ignored.
    virtual void CheckStateOnLoad() = 0;
    // Asked every frame while the step is not active; some steps note what they found.
    virtual bool CanStart() = 0;
    virtual bool CanUnpause() { return false; }
    virtual bool CanComplete() = 0;

    virtual void ChangeToNotActive() {}
    // Shows the step's guidance and listens for what completes it.
    virtual void ChangeToActive() = 0;
    // Hides the guidance and stops listening.
    virtual void ChangeToDone() = 0;
    virtual void ChangeToPaused() {}
    virtual void ChangeToRestarting() {}

    // Writes the step's saved state as Completed.
    virtual void Save() = 0;

    virtual bool PauseGame() const { return true; }
    // The authored name, and the order number unless that is negative.
    virtual std::string AnalyticsName() const;

    // Takes the overlay, then the step's own settings, then its saved state.
    virtual void Initialize(TutorialController& owner);
    using GameBehaviour::Initialize;
    void HandleUpdate() override {}

    // Calls the transition of the new state, unless it is the current one.
    void ChangeState(State state);

    State CurrentState() const { return currentState; }
    bool IsActive() const { return currentState == State::Active; }
    bool IsInactive() const { return !IsActive(); }
    bool IsCompleted() const { return currentState == State::Done; }
    bool HasCompleted() const { return IsCompleted(); }
    bool Started() const { return currentState != State::NotActive; }

    bool ShouldBeBlocked(Element element) const;
    bool ShouldBeHidden(Element element) const;
    bool ShouldPauseGameplay() const { return pausesGameplay; }

    void CheckStartRequirements();
    void CheckUnpauseRequirements();
    void CheckCompletionRequirements();

    // For steps and authored events; the controller makes the begin and the end itself.
    void Activate();
    void Complete();
    // Done without a transition, and saved like a completed step.
    void Ignore();
    void Restart() {}

    // Authored.
    std::vector<Element> blockedElements;
    std::vector<Element> hiddenElements;
    bool pausesGameplay = false;
    std::string analyticsName = "DefaultName";
    int tutorialOrder = 1;

protected:
    // Takes the overlay from the interface's root.
    void OnInitialize() override;

    TutorialController& Controller() const { return *controller; }
    UI_Tutorial& TutorialUI() const { return *tutorialUI; }

    State currentState = State::NotActive;
    Ref<TutorialController> controller;
    Ref<UI_Tutorial> tutorialUI;
};
