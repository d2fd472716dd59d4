// What many steps share: pointing at one button, rigging the next hero roll, putting in the tutorial's quests, and
// pointing at the start-battle button.
#pragma once

#include "tutorial/tutorial.h"
#include "tutorial/tutorial_settings.h"

class Button;
class UIPage_CharacterSelection;

// Points at one button with the hand, the focus and a text, as its settings say.
class FTUE_BasePressButton : public ::Tutorial {
public:
    // Where hand and focus go: the button's own node unless a step says otherwise.
    virtual Node* Socket() const;

    // Log an error, and never hold: a step must answer these itself.
    bool CanStart() override;
    bool CanComplete() override;

    // Shows the hint on the socket.
    void ChangeToActive() override;
    // Hides what the settings showed.
    void ChangeToDone() override;
    // Hides everything, whatever the settings say.
    void HideTutorialUI();

    void CheckStateOnLoad() override {}
    void Save() override {}

    TutorialSettings::PressButtonSettings pressButtonSettings;
    Ref<Button> button;

protected:
    // The hint, with the text beside the socket, for buttons that the layout moves with the screen's shape; only the
    // x of the text's position is kept.
    void ShowHintBesideSocket();
};

// Rigs the next hero roll, opens it, and points at the card to pick once the cards are shown.
class FTUE_BaseRiggedCharacterSelection : public ::Tutorial {
public:
    // Throw: a step must answer these itself.
    bool CanStart() override;
    bool CanComplete() override;

    void ChangeToActive() override;
    // Also stops a wait that has not yet shown the guidance, which would otherwise outlive the step.
    void ChangeToDone() override;

    void CheckStateOnLoad() override {}
    void Save() override {}

    TutorialSettings::RiggedSelection settings;

protected:
    // Takes the overlay and the first selection's settings; each step then takes its own.
    void OnInitialize() override;
    // Rigs the roll with the settings' options, and the next unit's square.
    virtual void RigSelection();

    Sequence WaitAndShowVisuals();
    void ShowVisuals();

    Ref<UIPage_CharacterSelection> characterSelection;
    SequenceHandle displayDelay;
};

// Replaces the campaign's quests with the tutorial's.
class FTUE_BaseStartQuests : public ::Tutorial {
public:
    // Throw: a step must answer these itself.
    bool CanStart() override;
    void CheckStateOnLoad() override;
    void Save() override;

    bool CanComplete() override { return true; }
    void ChangeToActive() override;
    void ChangeToDone() override {}

    TutorialQuests settings;
};

// Points at the start-battle button whenever a unit stands on the field.
class FTUE_StartBattleBase : public FTUE_BasePressButton {
public:
    bool CanComplete() override;
    void ChangeToActive() override;
    void ChangeToDone() override;

protected:
    // Takes the start-battle button of the battle preparation.
    void OnInitialize() override;

private:
    void OnSetupChanged();
    bool HasUnitOnField() const;
};
