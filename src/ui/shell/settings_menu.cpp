/*
 * Runs the settings drawer and its switches. A tap flips the option's flag, tells its animator and
 * calls an action that writes the player's setting; in the other direction, the menu refreshes the
 * options whenever it applies an open drawer. The menu state decides whether the panel is shown at
 * all, and the tutorial can hold the gear.
 */
#include "ui/shell/settings_menu.h"

#include "engine/animation/animator.h"
#include "framework/animation/animator_extension.h"
#include "game/audio/audio_service.h"
#include "game/player/player_game_settings.h"
#include "tutorial/tutorial_controller.h"
#include "ui/kit/smart_controls.h"
#include "ui/menu/bottom_ui.h"
#include "ui/shell/ui_controller.h"

void UI_SettingsPanelOption::Initialize(GameBehaviour& parent, std::function<void(bool)> action) {
    // Stored before the click listener is added, so the first tap already finds the action.
    toggleAction = std::move(action);
    GameBehaviour::Initialize(parent);
    button->onClick.AddListener(this, &UI_SettingsPanelOption::OnClick);
}

void UI_SettingsPanelOption::OnClick() {
    isOn = !isOn;
    AnimatorExtension::SetBool(animator, onBoolParameter, isOn);
    if (toggleAction) toggleAction(isOn);
}

void UI_SettingsPanelOption::UpdateState(bool on) {
    isOn = on;
    if (on) return;
    // The bool is cleared as well as the state played: with it still true, the off state's own
    // transition would lead back to on.
    AnimatorExtension::SetBool(animator, onBoolParameter, false);
    animator->Play(offStateParameter);
}

void UI_SettingsPanel::Initialize(UI_SettingsMenu& parent) {
    owner = parent;
    GameBehaviour::Initialize(parent);
}

void UI_SoundSettings::OnInitialize() {
    soundSettings->Initialize(*this, [this](bool on) { PlayerGameSettings().SoundEnabled.SetSetting(on); });
    musicSettings->Initialize(*this, [this](bool on) { PlayerGameSettings().MusicEnabled.SetSetting(on); });
}

void UI_SoundSettings::UpdateState() {
    // The switches take their state from the audio service, while their actions write to the
    // player settings.
    soundSettings->UpdateState(Audio().SamplesEnabled());
    musicSettings->UpdateState(Audio().MusicEnabled());
}

void UI_QualitySettings::OnInitialize() {
    batterySave->Initialize(*this, [this](bool on) {
        PlayerGameSettings().EnableLowFPSMode.SetSetting(on);
        // Reads the setting back, so isOn follows what is stored and not just the tap.
        UpdateState();
    });
}

void UI_QualitySettings::UpdateState() {
    batterySave->UpdateState(PlayerGameSettings().EnableLowFPSMode.Setting());
}

void UI_SettingsMenu::OnInitialize() {
    soundSettings->Initialize(*this);
    quality->Initialize(*this);
    toggleButton->onClick.AddListener(this, &UI_SettingsMenu::AnimatorToggleIsOpen);
    closeButton->onClick.AddListener(this, &UI_SettingsMenu::AnimatorCloseIsOpen);
    UI().MenuButtons().onMenuStateChanged.AddListener(this, &UI_SettingsMenu::OnMenuStateChanged);
    Tutorial().onTutorialChanged.AddListener(this, &UI_SettingsMenu::OnTutorialChanged);
    // Called once by hand, so the gear is right before the first change is announced.
    OnTutorialChanged();
}

// A gear that a lesson ignores looks as idle as the other controls that it holds back.
void UI_SettingsMenu::OnTutorialChanged() {
    toggleButton->SetInteractable(!Tutorial().IsTutorialBlockingElement(Element::SettingsButton));
}

void UI_SettingsMenu::OnMenuStateChanged(MenuState state) {
    // Neither branch touches isOpen, which is how OnShow can bring the drawer back as it was.
    if (state == MenuState::Stages || state == MenuState::Worlds) {
        Open();
    } else {
        Close();
    }
}

void UI_SettingsMenu::AnimatorToggleIsOpen() {
    // This method is public, so the block is tested here and not only through the button's
    // interactable state.
    if (Tutorial().IsTutorialBlockingElement(Element::SettingsButton)) return;
    isOpen = !isOpen;
    ApplyIsOpen();
}

void UI_SettingsMenu::AnimatorCloseIsOpen() {
    isOpen = false;
    ApplyIsOpen();
}

// The animator forgets its parameters while the panel is away, so it hears the drawer's state again.
void UI_SettingsMenu::OnShow() {
    UIAnimated::OnShow();
    ApplyIsOpen();
}

void UI_SettingsMenu::ApplyIsOpen() {
    AnimatorExtension::SetBool(animator, openBoolParameter, isOpen);
    // A shut drawer is not refreshed; its options catch up the next time it is applied open.
    if (isOpen) UpdateStates();
}

void UI_SettingsMenu::UpdateStates() {
    soundSettings->UpdateState();
    quality->UpdateState();
}
