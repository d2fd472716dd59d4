// The lessons of the arena: a name for the leaderboard, rolling the heroes and finishing their setup, challenging the
// weakest rival, and the arena's quests. Each begins at the arena tab's button when the player is elsewhere.
#pragma once

#include "tutorial/tutorial_bases.h"
#include "tutorial/tutorial_settings.h"

class BottomUIButton;
class EventGameMode;
enum class RunState;

// What the four share: the arena is open, and the first hint, on the arena tab's button.
class ArenaLesson : public FTUE_BasePressButton {
public:
    Node* Socket() const override { return socket.Get(); }
    bool CanComplete() override { return tutorialCompleted; }
    void ChangeToDone() override;

    bool tutorialCompleted = false;
    Ref<BottomUIButton> eventsButton;
    Ref<Node> socket;

protected:
    // Takes the arena tab's button, whose click is the first hint's.
    void OnInitialize() override;

    // The arena is switched on and has been opened; `active` also asks for a running event.
    bool IsEventOpen(bool active) const;
    bool InEventsMenu() const;
    bool InSomeMenu() const;
    EventGameMode& Arena() const;

    // Shows `hint` on the arena tab's button and goes to the next phase once the tab is open.
    void PointAtEventsButton(const TutorialSettings::PressButtonSettings& hint, bool hideAllAfter);
    virtual void AfterEventsButton() = 0;
    // Shows the hint of `hint` on `target`, which becomes the step's button. The hub's buttons move with the screen's
    // shape, so their text follows them.
    void PointAt(const TutorialSettings::PressButtonSettings& hint, Button& target, bool textBeside = false);
    void StopListening();

    // At least `seconds` of showing, and then until a press, unless the screen was pressed meanwhile.
    Sequence ShowForAtLeast(float seconds);

    SequenceHandle sequence;

private:
    void OnEventsButtonClicked();

    bool hideAllAfterEventsButton = false;
};

class FTUE_MultiplayerEventLeaderboard : public ArenaLesson {
public:
    FTUE_MultiplayerEventLeaderboard();

    void CheckStateOnLoad() override;
    bool CanStart() override;
    void ChangeToActive() override;
    void ChangeToDone() override;
    void Save() override;

    TutorialSettings::MultiplayerEventLeaderboardSettings settings;

protected:
    void OnInitialize() override;

private:
    void AfterEventsButton() override { PointAtLeaderboardButton(); }
    void PointAtLeaderboardButton();
    void OnLeaderboardClicked();
    void OnUsernameEntered();
};

class FTUE_MultiplayerEventRollHeroes : public ArenaLesson {
public:
    FTUE_MultiplayerEventRollHeroes();

    int RollsNeeded() const;
    bool HasRolled() const;
    bool HasRollsLeft() const;
    bool IsInRollHeroes() const;

    void CheckStateOnLoad() override;
    bool CanStart() override;
    // Also once the event has ended before its heroes were rolled: no roll can be made then, and the event's closing
    // screen waits for the lesson.
    bool CanComplete() override;
    void ChangeToActive() override;
    void ChangeToDone() override;
    void Save() override;

    TutorialSettings::MultiplayerEventTutorialSettings settings;

protected:
    void OnInitialize() override;

private:
    void AfterEventsButton() override { PointAtRollButton(); }
    void PointAtRollButton();
    void OnRollClicked();
    Sequence WaitForTheSetup();
    void CancelPrompt() { promptCancelled = true; }
    void OnFinalizePressed();

    bool promptCancelled = false;
};

class FTUE_MultiplayerEventChallengeRivals : public ArenaLesson {
public:
    FTUE_MultiplayerEventChallengeRivals();

    void CheckStateOnLoad() override;
    // Begun after the arena's first battle, it ends again at once.
    bool CanStart() override;
    void ChangeToActive() override;
    // Keeps pointing at the challenge, whose listeners the tab replaces when it refreshes.
    void HandleUpdate() override;
    void ChangeToDone() override;
    void Save() override;

    TutorialSettings::MultiplayerEventChallengeRivals settings;

protected:
    void OnInitialize() override;

private:
    void AfterEventsButton() override { PointAtChallenge(); }
    void PointAtChallenge();
    void OnChallengeClicked();
    Sequence PointAtWeakestRival();
    void OnRivalClicked();
    void OnRunStateChanged(RunState state);

    bool pointingAtChallenge = false;
};

class FTUE_MultiplayerEventQuests : public ArenaLesson {
public:
    FTUE_MultiplayerEventQuests();

    void CheckStateOnLoad() override;
    bool CanStart() override;
    void ChangeToActive() override;
    void Save() override;

    TutorialSettings::MultiplayerEventQuestsTutorialSettings settings;

protected:
    void OnInitialize() override;

private:
    void AfterEventsButton() override { ShowQuests(); }
    void ShowQuests();
    Sequence ShowThenEnd();
};
