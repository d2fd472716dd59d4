// The lessons on the battle board of the first runs: three times to the start-battle button, once a hero dragged to
// another square, and once a unit tapped to show its stats.
#pragma once

#include "tutorial/tutorial_bases.h"

class GridSquare;
class Pawn;

// After the first pick.
class FTUE_StartBattle_1 : public FTUE_StartBattleBase {
public:
    FTUE_StartBattle_1();

    bool CanStart() override;
    void CheckStateOnLoad() override;
    void Save() override;

protected:
    void OnInitialize() override;
};

// After the placement lesson.
class FTUE_StartBattle_2 : public FTUE_StartBattleBase {
public:
    FTUE_StartBattle_2();

    bool CanStart() override;
    void CheckStateOnLoad() override;
    void Save() override;

protected:
    void OnInitialize() override;
};

// After the merge. Points only once the button has come up, which it does after the merge has played.
class FTUE_StartBattle_3 : public FTUE_StartBattleBase {
public:
    FTUE_StartBattle_3();

    bool CanStart() override;
    void ChangeToActive() override;
    void ChangeToDone() override;
    void CheckStateOnLoad() override;
    void Save() override;

protected:
    void OnInitialize() override;

private:
    Sequence WaitForButton();

    SequenceHandle waitForButton;
};

// Drag the newest hero to another square of the field; the battle cannot start until it has moved.
class FTUE_PlacementTutorial : public ::Tutorial {
public:
    FTUE_PlacementTutorial();

    bool CanStart() override;
    // Also when the hero has gone, which leaves nothing to move.
    bool CanComplete() override;
    void ChangeToActive() override;
    void ChangeToDone() override;
    void CheckStateOnLoad() override;
    void Save() override;

    TutorialSettings::PlacementTutorialSettings settings;
    Ref<Pawn> pawnToMove;
    Ref<GridSquare> initialSquare;

protected:
    void OnInitialize() override;

private:
    void OnUnitPicked();
    void OnUnitReleased(bool placed);
    void PointAtUnit(float pressDelay);
};

// Tap the strongest unit on the field to see its stats.
class FTUE_TapPawn : public ::Tutorial {
public:
    FTUE_TapPawn();

    bool CanStart() override;
    bool CanComplete() override { return unitTapped; }
    void ChangeToActive() override;
    void ChangeToDone() override;
    void CheckStateOnLoad() override;
    void Save() override;

    TutorialSettings::PressButtonSettings settings;
    Ref<Pawn> pawnToTap;
    bool unitTapped = false;

protected:
    void OnInitialize() override;

private:
    // Also heard after the step, when it answers nothing.
    void OnUnitTapped(Pawn& pawn);
};
