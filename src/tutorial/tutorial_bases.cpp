/*
 * Gives steps their shared transitions: pointing at a button, staging a rigged hero roll,
 * replacing the campaign's quests and following the field for the start-battle hint. Guidance goes
 * up through the overlay and comes down by the same settings flags, so those must not change while
 * a step runs. The rigged selection shows its guidance late, from a sequence, while the
 * start-battle step shows or hides it as the setup changes.
 */
#include "tutorial/tutorial_bases.h"

#include <stdexcept>

#include "battle/team/character_selection_controller.h"
#include "battle/units/pawns_controller.h"
#include "battle/world/world_controller.h"
#include "engine/ui/button.h"
#include "framework/logging/dev_log.h"
#include "game/remote/rig_controller.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/game_settings.h"
#include "modes/quests/campaign_quest_controller.h"
#include "modes/quests/quest_system.h"
#include "tutorial/ui_tutorial.h"
#include "ui/hud/battle_prep.h"
#include "ui/hud/ui_game_settings.h"
#include "ui/hud/ui_hud.h"
#include "ui/kit/smart_controls.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"
#include "ui/shell/ui_controller.h"

// Null without a button; ChangeToActive then leaves out hand and focus but can still show the
// text.
Node* FTUE_BasePressButton::Socket() const {
    return button ? &button->GetNode() : nullptr;
}

bool FTUE_BasePressButton::CanStart() {
    DevLog::LogError("", "BasePressButtonTutorial: CanStart is not implemented ");
    return false;
}

bool FTUE_BasePressButton::CanComplete() {
    DevLog::LogError("", "BasePressButtonTutorial: CanComplete is not implemented ");
    return false;
}

void FTUE_BasePressButton::ChangeToActive() {
    const auto& hint = pressButtonSettings;
    Node* socket = Socket();
    if (hint.useHand && socket) TutorialUI().PlaceUIHand(*socket);
    if (hint.useFocus && socket) TutorialUI().PlaceUIFocus(*socket, hint.focusSize.x, hint.focusSize.y);
    if (hint.useText) TutorialUI().ShowText(hint.textContent, hint.textPosition.x, hint.textPosition.y);
}

void FTUE_BasePressButton::ShowHintBesideSocket() {
    // Named with its class because FTUE_StartBattleBase overrides ChangeToActive and calls this
    // method from there; a virtual call would recurse without end.
    FTUE_BasePressButton::ChangeToActive();
    const auto& hint = pressButtonSettings;
    Node* socket = Socket();
    // Without a socket the text stays at the authored position that the call above gave it.
    if (!hint.useText || !socket) return;
    // The last argument grows with the focus: a focus 200 high gives 100 plus the margin.
    TutorialUI().ShowTextBeside(hint.textContent, hint.textPosition.x, *socket,
                                hint.focusSize.y / 2 + UI_Tutorial::focusMargin);
}

void FTUE_BasePressButton::ChangeToDone() {
    if (pressButtonSettings.useHand) TutorialUI().HideUIHand();
    if (pressButtonSettings.useFocus) TutorialUI().HideUIFocus();
    if (pressButtonSettings.useText) TutorialUI().HideText();
}

void FTUE_BasePressButton::HideTutorialUI() {
    TutorialUI().HideUIFocus();
    TutorialUI().HideText();
    TutorialUI().HideUIHand();
}

void FTUE_BaseRiggedCharacterSelection::OnInitialize() {
    ::Tutorial::OnInitialize();
    settings = GameSettings().tutorialSettings->firstSelection;
}

bool FTUE_BaseRiggedCharacterSelection::CanStart() {
    throw std::logic_error("BaseRiggedCharacterSelection: CanStart is not implemented ");
}

bool FTUE_BaseRiggedCharacterSelection::CanComplete() {
    throw std::logic_error("BaseRiggedCharacterSelection: CanComplete is not implemented ");
}

void FTUE_BaseRiggedCharacterSelection::ChangeToActive() {
    characterSelection = UIPages().characterSelection;
    // Must come before StartSelection, since the rig applies to the next roll.
    RigSelection();
    World().selection->StartSelection();
    if (settings.forcePickedCard) characterSelection->ForceCharacterSelection(settings.cardToChoose);
    displayDelay = StartSequence(WaitAndShowVisuals());
}

void FTUE_BaseRiggedCharacterSelection::RigSelection() {
    World().rigController->RigNextCharacterSelection(settings.options);
    // Without the flag, the next spawn location is left as it was.
    if (settings.spawnSpecificGridSquare) World().pawns->SetNextSpawnLocation(settings.position);
}

Sequence FTUE_BaseRiggedCharacterSelection::WaitAndShowVisuals() {
    // A missing page ends the wait at once; ShowVisuals then warns and falls back to a default
    // point.
    co_await Until([this] { return !characterSelection || characterSelection->CanStartTutorial(); });
    // Added after the page reports ready, so that the guidance does not appear before the cards
    // are revealed.
    co_await Seconds(GameSettings().UI->slots.revealTime);
    ShowVisuals();
}

void FTUE_BaseRiggedCharacterSelection::ShowVisuals() {
    Node* anchor = characterSelection ? characterSelection->TryGetCharacterButton(settings.cardToChoose) : nullptr;
    if (!anchor) DevLog::LogWarning("", "Game settings, tutorial rigged selection settings incorrectly set up!");
    const Vector3 point = anchor ? anchor->Position() : Vector3();
    if (settings.useFocus) {
        if (anchor) {
            TutorialUI().PlaceUIFocus(*anchor, settings.focusSize.x, settings.focusSize.y);
        } else {
            TutorialUI().PlaceUIFocus(point, settings.focusSize.x, settings.focusSize.y);
        }
    }
    if (settings.useHand) {
        if (anchor) {
            TutorialUI().PlaceUIHand(*anchor);
        } else {
            TutorialUI().PlaceUIHand(point);
        }
    }
    if (settings.useText) TutorialUI().ShowText(settings.textContent, settings.textPosition.x, settings.textPosition.y);
}

void FTUE_BaseRiggedCharacterSelection::ChangeToDone() {
    // If the wait was still running, nothing has been shown yet; the hide calls below run all the
    // same.
    displayDelay.Stop();
    if (settings.useFocus) TutorialUI().HideUIFocus();
    if (settings.useHand) TutorialUI().HideUIHand();
    if (settings.useText) TutorialUI().HideText();
}

bool FTUE_BaseStartQuests::CanStart() {
    throw std::logic_error("");
}

void FTUE_BaseStartQuests::CheckStateOnLoad() {
    throw std::logic_error("");
}

void FTUE_BaseStartQuests::Save() {
    throw std::logic_error("");
}

void FTUE_BaseStartQuests::ChangeToActive() {
    // The deep copy keeps changes to the active quests out of settings.states. As CanComplete
    // holds at once, the step can end at the controller's next check.
    Quests().Campaign().OverrideActiveQuests(DeepCopy(settings.states));
}

void FTUE_StartBattleBase::OnInitialize() {
    FTUE_BasePressButton::OnInitialize();
    button = UI().hud->battlePrepUI->startBattleButton->enabledButton;
}

bool FTUE_StartBattleBase::CanComplete() {
    // The run's state decides, not the press, so the step completes however the battle was
    // started.
    return GameMode().RunState() == RunState::Battle;
}

// The battle preparation puts its button under the header when the field leaves no room below the bench.
void FTUE_StartBattleBase::ChangeToActive() {
    // With an empty field nothing is shown yet; OnSetupChanged brings in the hint once a unit is
    // placed.
    if (HasUnitOnField()) ShowHintBesideSocket();
    World().pawns->onSetupChanged.AddLazyListener(this, &FTUE_StartBattleBase::OnSetupChanged);
}

void FTUE_StartBattleBase::OnSetupChanged() {
    if (HasUnitOnField()) {
        ShowHintBesideSocket();
    } else {
        // The base version only hides the hint. This class's own ChangeToDone would also remove
        // the listener, and the hint would not return when a unit is placed again.
        FTUE_BasePressButton::ChangeToDone();
    }
}

void FTUE_StartBattleBase::ChangeToDone() {
    FTUE_BasePressButton::ChangeToDone();
    // Names the same object and method that ChangeToActive registered; left in place, the listener
    // would bring the hint back after the step is done.
    World().pawns->onSetupChanged.RemoveListener(this, &FTUE_StartBattleBase::OnSetupChanged);
}

bool FTUE_StartBattleBase::HasUnitOnField() const {
    return !World().pawns->FieldEmpty();
}
