// The steps of the collection and of the way back into the campaign: upgrading a hero, claiming a star reward,
// looking at a trait, and starting the next run from the worlds and stages.
#pragma once

#include "tutorial/steps/step_click.h"
#include "tutorial/tutorial_bases.h"

class BottomUIButton;
class SmartButton;
class UI_Collection;

// The guidance of the menu steps that walk through the collection. Each phase waits for its press or for the screen
// to change under it, and then asks again where the player is, so no tap can leave the step pointing at nothing.
class CollectionStep : public ::Tutorial {
public:
    bool CanComplete() override { return canComplete; }
    void ChangeToActive() override;
    void ChangeToDone() override;

    bool canComplete = false;

protected:
    virtual Sequence Guide() = 0;

    // Hides the hand, the focus and the text.
    void ClearGuidance();
    // Until the button is pressed or `leave` holds; answers whether it was pressed.
    Sequence AwaitPress(Button& target, std::function<bool()> leave);
    // Points at the collection tab until the collection is open.
    Sequence GoToCollection(Vector2 focusSize, std::string text, Vector2 textPosition);
    // Until the collection shows, then scrolled to the hero; none when the hero has no row.
    Sequence ShowCardInCollection(CardID id);

    UI_Collection& CollectionTab() const;
    bool InCollection() const;
    bool DetailUp() const;

    StepClick click;
    bool lastPressed = false;
    SequenceHandle guide;
};

// Upgrades a hero, once the first quest has paid the copies and the coins for it.
class FTUE_UpgradeTutorial : public CollectionStep {
public:
    FTUE_UpgradeTutorial();

    bool CanStart() override;
    void ChangeToActive() override;
    void CheckStateOnLoad() override;
    void Save() override;

    TutorialSettings::UpgradeSelection settings;
    Ref<SmartButton> characterSelectionButton;

protected:
    void OnInitialize() override;
    Sequence Guide() override;
};

// Claims the reward of a hero's star variant, and closes the hero's page again.
class FTUE_UnitVariantClaim : public CollectionStep {
public:
    FTUE_UnitVariantClaim();

    bool CanStart() override;
    void CheckStateOnLoad() override;
    void Save() override;

    TutorialSettings::UnitVariantClaim settings;
    CardID selectedCard = CardID::INVALID;
    Ref<SmartButton> characterSelectionButton;
    Ref<SmartButton> claimButton;

protected:
    void OnInitialize() override;
    Sequence Guide() override;

private:
    bool ChooseCard();
};

// Opens the trait of the first hero that has one.
class FTUE_TraitsTutorial : public CollectionStep {
public:
    FTUE_TraitsTutorial();

    bool CanStart() override;
    void CheckStateOnLoad() override;
    void Save() override;
    // Goes straight to the trait of the hero's page.
    void SelectTrait();

    TutorialSettings::TraitTutorialSettings settings;
    Ref<SmartButton> currentButton;

protected:
    void OnInitialize() override;
    Sequence Guide() override;

private:
    Sequence PointAtTrait();
    void ShowVisuals(const TutorialSettings::PressButtonSettings& visuals, Node& target, const std::string& text);
};

// From wherever the player is in the menu, through the worlds and the stages, into the next run.
class FTUE_PressWorldsButton : public FTUE_BasePressButton {
public:
    FTUE_PressWorldsButton();

    Node* Socket() const override;

    bool CanStart() override;
    bool CanComplete() override { return tutorialCompleted; }
    void ChangeToActive() override;
    void ChangeToDone() override;
    void CheckStateOnLoad() override;
    void Save() override;

    bool tutorialCompleted = false;
    Ref<BottomUIButton> worldsButton;

protected:
    void OnInitialize() override;

private:
    Sequence Guide();

    StepClick click;
    SequenceHandle guide;
};
