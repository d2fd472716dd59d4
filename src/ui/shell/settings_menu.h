// The settings of the campaign menu: sound, music, battery saving and restoring purchases. The gear is there on the
// worlds and stages; the drawer under it opens and closes, and stays as it was when the gear comes back.
#pragma once

#include <functional>

#include "ui/menu/menu_base.h"

class SmartButton;
class UI_SettingsMenu;

// One switch of the drawer.
class UI_SettingsPanelOption : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    void Initialize(GameBehaviour& parent, std::function<void(bool)> action);

    // Off jumps straight to the off look; on leaves the look as it is.
    void UpdateState(bool on);
    bool IsOn() const { return isOn; }

    Ref<Animator> animator;
    Ref<SmartButton> button;
    AnimatorParameter offStateParameter = "OffState";
    AnimatorParameter onBoolParameter = "On";

private:
    void OnClick();

    bool isOn = true;
    std::function<void(bool)> toggleAction;
};

class UI_SettingsPanel : public GameBehaviour {
public:
    using GameBehaviour::Initialize;
    void Initialize(UI_SettingsMenu& parent);

    virtual void UpdateState() = 0;

protected:
    Ref<UI_SettingsMenu> owner;
};

class UI_SoundSettings : public UI_SettingsPanel {
public:
    void UpdateState() override;

    Ref<UI_SettingsPanelOption> soundSettings;
    Ref<UI_SettingsPanelOption> musicSettings;

private:
    void OnInitialize() override;
};

class UI_QualitySettings : public UI_SettingsPanel {
public:
    void UpdateState() override;

    Ref<UI_SettingsPanelOption> batterySave;

private:
    void OnInitialize() override;
};

class UI_SettingsMenu : public UIAnimated {
public:
    // Whether the drawer is open on screen.
    bool IsOpened() const { return IsRequestedOrVisible() && isOpen; }

    // The gear. Ignored while the tutorial holds it.
    void AnimatorToggleIsOpen();
    void AnimatorCloseIsOpen();

    Ref<SmartButton> toggleButton;
    Ref<SmartButton> closeButton;
    Ref<UI_SoundSettings> soundSettings;
    Ref<UI_QualitySettings> quality;
    AnimatorParameter openBoolParameter = "Open";

protected:
    void OnShow() override;

private:
    void OnInitialize() override;
    void OnMenuStateChanged(MenuState state);
    void OnTutorialChanged();
    void ApplyIsOpen();
    void UpdateStates();

    bool isOpen = false;
};

UI_SettingsMenu& BuildSettingsMenu(Node& node);
